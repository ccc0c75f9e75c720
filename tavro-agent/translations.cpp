// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Qt reads the window direction from this text. Our catalogues say it as well,
// so that an Arabic prompt is mirrored even where Qt's own catalogues are not installed.
[[maybe_unused]] const char *const layoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
} // namespace

bool loadTranslations(QTranslator &translator)
{
    return translator.load(QLocale(), QStringLiteral("tavro-keyring"), QStringLiteral("_"), QStringLiteral("/usr/share/tavro-keyring/"), QString());
}

bool installQtTranslations(QTranslator &translator)
{
    if (!translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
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
