// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DIALOGFORM_H
#define DIALOGFORM_H

#include <QList>
#include <QString>

// One field of a password dialog's form: plain data, so that whoever knows
// which secrets to ask for (a setting table, a VPN plugin) describes the
// form, and the dialog only shows it.
struct DialogField
{
    // Names the answer; the dialog does not read it.
    QString key;
    QString label;
    // Pre-filled text.
    QString value;
    // A masked field with the eye toggle; otherwise plain text (a user name).
    bool isSecret = true;
    // The whole text must match before "Connect" is enabled; typing that
    // cannot become a match is refused. Empty: any text without control
    // characters.
    QString pattern;
};

// What a form-built dialog shows: a heading, the text under it, and the
// fields in the order given.
struct DialogForm
{
    QString title;
    QString description;
    QList<DialogField> fields;
};

#endif // DIALOGFORM_H
