// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGDELETION_H
#define KEYRINGDELETION_H

#include "keyring/keyringglib.h"
#include "keyring/tavrokeyring.h"

// Removes every item of a deleted connection, locked ones included. What
// stays locked is remembered, across sessions, and removed the next time the
// agent starts or a search or a store finds the keyring open, so that a
// deleted connection's secrets do not outlive it for good.
namespace KeyringDeletion {

// `attributes` name the connection's items, `uuid` the connection.
void start(const QString &uuid, AttributesPtr attributes, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::ClearDone done);

// Reads the deletions left for later by this or an earlier session.
void load();

// What names a connection's items.
using AttributesOf = AttributesPtr (*)(const QString &uuid);

// The keyring was just seen open, or the agent starts: tries the deletions
// left for later, without unlocking anything.
void retryLeft(AttributesOf attributesOf);

// A connection saved again is no longer deleted.
void forgetLeft(const QString &uuid);

} // namespace KeyringDeletion

#endif // KEYRINGDELETION_H
