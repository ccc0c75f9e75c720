// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

bool loadTranslations(QTranslator &translator)
{
    return translator.load(QLocale(), QStringLiteral("tavro-keyring"), QStringLiteral("_"), QStringLiteral("/usr/share/tavro-keyring/"), QString());
}

bool installTranslations(QTranslator &translator)
{
    qDebug() << "QLocale " << QLocale();
    if (loadTranslations(translator)) {
        QCoreApplication::installTranslator(&translator);
        qDebug() << "Translations load success";
        return true;
    }
    qWarning() << "Translations load fail";
    return false;
}
