#include "tavroagent.h"
#include "translations.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);

    QApplication a(argc, argv);

    // Lives until the process ends: NetworkManager's calls are served by it inside the event loop.
    TavroAgent agent(nullptr);
    agent.startTavroAgent();

    QTranslator trans_global(nullptr);
    installTranslations(trans_global);

    return a.exec();
}
