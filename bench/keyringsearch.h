// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGSEARCH_H
#define KEYRINGSEARCH_H

#include <QString>

#include <optional>

typedef struct _GHashTable GHashTable;

// The keyring's half of an answer, done directly: the search the agent makes
// for one connection's setting, with the agent's schema and flags.
class KeyringSearch
{
public:
    KeyringSearch(const QString &connectionUuid, const QString &settingName);

    // The secret of the first item found, or nothing (a failure is printed).
    std::optional<QString> find() const;
    // The same search made as the agent makes it: asynchronously, its steps
    // answered through GLib's default main context in a Qt event loop.
    std::optional<QString> findInEventLoop() const;

    // Stores a made-up psk item for each of count made-up connections.
    static bool fill(int count);

private:
    GHashTable *attributes() const;

    const QByteArray m_uuid;
    const QByteArray m_setting;
};

#endif // KEYRINGSEARCH_H
