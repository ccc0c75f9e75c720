// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGDELETION_H
#define KEYRINGDELETION_H

#include "keyring/keyringglib.h"
#include "keyring/tavrokeyring.h"

// Removes every item of a deleted connection, locked ones included. What
// stays locked is remembered for the life of the agent and removed the next
// time a search or a store finds the keyring open, so that a deleted
// connection's secrets do not outlive it for good.
namespace KeyringDeletion {

// `attributes` name the connection's items, `uuid` the connection.
void start(const QString &uuid, AttributesPtr attributes, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::ClearDone done);

// The keyring was just seen open: tries the deletions left for later,
// without unlocking anything.
void retryLeft();

// A connection saved again is no longer deleted.
void forgetLeft(const QString &uuid);

} // namespace KeyringDeletion

#endif // KEYRINGDELETION_H
