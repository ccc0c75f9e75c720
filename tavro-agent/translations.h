// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

class QTranslator;

// Loads the catalogue of the user's language from /usr/share/tavro-keyring/
// into `translator`, without a log line; true when there was one.
bool loadTranslations(QTranslator &translator);

// Loads Qt's own catalogue (qtbase) of the user's language into `translator`
// and installs it: Qt's standard texts and the window direction. Install it
// before ours, so that our texts win where both have one.
bool installQtTranslations(QTranslator &translator);

// Loads the catalogue of the user's language from /usr/share/tavro-keyring/
// into `translator` and installs it; true when there was one. Logs either way.
bool installTranslations(QTranslator &translator);

#endif // TRANSLATIONS_H
