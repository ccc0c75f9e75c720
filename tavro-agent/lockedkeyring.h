// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LOCKEDKEYRING_H
#define LOCKEDKEYRING_H

#include "keyring/tavrokeyring.h"

#include <QCoreApplication>

class SecretRequest;
class TavroRequestQueue;

// When a request may unlock the keyring, which shows the keyring's own
// password window, and what a keyring that stays locked changes.
class LockedKeyring
{
    Q_DECLARE_TR_FUNCTIONS(LockedKeyring)
public:
    // A search unlocks only where the user expects a window: a request the
    // user started, a VPN plugin's question, or the user's "Unlock" in the
    // notification. While the keyring's prompt waits, the queue serves
    // other connections.
    static TavroKeyring::Unlocking forSearch(SecretRequest *request, TavroRequestQueue *queue);
    // Saves and removals come from the user's own edits: they may unlock.
    static TavroKeyring::Unlocking forWrite(SecretRequest *request, TavroRequestQueue *queue);

    // Takes what the search left locked into the request; a request that
    // may not ask is answered without those items, and the log says why.
    static void searched(SecretRequest *request, const KeyringSearch &found);
    // The request's prompt is to offer the unlock first: items are locked,
    // no unlock was tried, and the user did not start the request.
    static bool offersUnlock(const SecretRequest *request);
    // An unlock was tried and refused: what the user answers is not stored.
    static bool stayedLocked(const SecretRequest *request);

    // The error a save answers when the collection stayed locked.
    static QString saveError();
};

#endif // LOCKEDKEYRING_H
