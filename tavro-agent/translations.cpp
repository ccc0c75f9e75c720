#include "translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

bool installTranslations(QTranslator &translator)
{
    qDebug() << "QLocale " << QLocale();
    if (translator.load(QLocale(), QStringLiteral("tavro-keyring"), QStringLiteral("_"), QStringLiteral("/usr/share/tavro-keyring/"), QString())) {
        QCoreApplication::installTranslator(&translator);
        qDebug() << "Translations load success";
        return true;
    }
    qWarning() << "Translations load fail";
    return false;
}
