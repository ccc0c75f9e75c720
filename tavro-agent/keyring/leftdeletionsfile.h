// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LEFTDELETIONSFILE_H
#define LEFTDELETIONSFILE_H

#include <QSet>
#include <QString>

// The deleted connections whose locked items are still to be removed, kept in
// the user's state directory so that a new session removes them too. It holds
// connection UUIDs only, one a line: never a secret, never a name.
namespace LeftDeletionsFile {

// $XDG_STATE_HOME/tavro-agent/deletions-left, or under ~/.local/state.
QString path();

// What the file lists; a damaged or unreadable file is logged and counts as
// empty, or as its sound lines.
QSet<QString> read();

// Replaces the file at once (a new file moved into place, mode 0600); an
// empty list removes it. False, with a log line, when it could not be written.
bool write(const QSet<QString> &uuids);

// Whether `uuid` can be kept as a line of the file.
bool fits(const QString &uuid);

} // namespace LeftDeletionsFile

#endif // LEFTDELETIONSFILE_H
