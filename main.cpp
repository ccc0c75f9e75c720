#include "tavroagent.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);

    QApplication a(argc, argv);

    // Lives until the process ends: NetworkManager's calls are served by it inside the event loop.
    auto *agent = new TavroAgent(nullptr);
    agent->startTavroAgent();

    QTranslator trans_global(nullptr);
    qDebug() << "QLocale " << QLocale();
    if (trans_global.load(QLocale(), QStringLiteral("tavro-keyring"), QStringLiteral("_"), QStringLiteral("/usr/share/tavro-keyring/"), QString())) {
        QCoreApplication::installTranslator(&trans_global);
        qDebug() << "Translations load success";
    } else {
        qWarning() << "Translations load fail";
    }

    return a.exec();
}
