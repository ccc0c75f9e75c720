// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGITEMCACHE_H
#define KEYRINGITEMCACHE_H

#include <QByteArray>

#include <optional>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;

// The object paths of the items that a connection's setting had at its last
// reading, in the service's order: with them a search reads the items while
// it asks the service for them. No secret and no attribute is held.
//
// Any sign of a change forgets them: the service's signal that a collection
// or an item was created, deleted or changed, another process taking the
// service's name, or the agent writing or removing items itself. The signals
// are counted as GDBus reads them, before anything that the service sent
// later is handed on; so a search whose answer came with the count unchanged
// since it began knows that the service signalled no change before answering.
class KeyringItemCache
{
public:
    using Paths = std::vector<QByteArray>;

    // Listens on `connection` for the service's signals, once. Called before
    // anything is asked of the service there, so that no later change goes
    // unseen.
    static void watch(GDBusConnection *connection);

    // Counts the changes seen so far.
    static quint64 generation();

    // The items of one setting, or nothing.
    static std::optional<Paths> find(const QByteArray &setting);

    // Keeps what a reading found, unless anything changed since `generation`.
    static void remember(const QByteArray &setting, const Paths &paths, quint64 generation);

    // Counts a change of the agent's own.
    static void forget();
};

#endif // KEYRINGITEMCACHE_H
