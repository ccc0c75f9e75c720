// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGUNLOCK_H
#define KEYRINGUNLOCK_H

#include "keyring/keyringglib.h"
#include "keyring/tavrokeyring.h"

#include <functional>
#include <vector>

// Unlocks items or collections of the Secret Service: Unlock, and when the
// service answers with a prompt, that prompt, which shows the keyring's own
// password window and waits for the user.
namespace KeyringUnlock {

// The paths that are unlocked now: none when the unlock was refused (the
// prompt was dismissed) or failed.
using Done = std::function<void(const std::vector<QByteArray> &unlocked)>;

// `waits` hears when the keyring's prompt starts and stops waiting on the
// user; a cancelled unlock calls neither it nor `done` again.
void start(SecretService *service, const std::vector<QByteArray> &paths, GCancellable *cancellable, const TavroKeyring::PromptWaits &waits, Done done);

// What became of the default collection's lock.
enum class CollectionState {
    Open, // it was not locked, or there is none
    Unlocked, // it was locked, and is unlocked now
    Locked, // it stays locked: no leave to unlock, or the unlock was refused
};
using CollectionDone = std::function<void(CollectionState state)>;

// Whether an unlock may go ahead: with leave to unlock, or where it shows no
// window at all (kwalletd5's wallet, open since the login, yet calling itself
// locked). A cancelled check calls nothing back.
void mayUnlock(SecretService *service, GCancellable *cancellable, const TavroKeyring::Unlocking &unlocking, std::function<void(bool may)> done);

// Whether the default collection is locked; unlocks it when mayUnlock()
// says so. Some providers (KeePassXC with its database locked) show no
// locked items at all: only the collection tells.
void defaultCollection(SecretService *service, GCancellable *cancellable, const TavroKeyring::Unlocking &unlocking, CollectionDone done);

// Whether `path` (an item) is among `unlocked` or in a collection there: a
// service may unlock the whole collection for an item.
bool covers(const std::vector<QByteArray> &unlocked, const QByteArray &path);

} // namespace KeyringUnlock

#endif // KEYRINGUNLOCK_H
