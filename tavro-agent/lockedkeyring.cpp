// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lockedkeyring.h"

#include "agentlog.h"
#include "settings/settingvalues.h"
#include "tavrorequestqueue.h"
#include "vpn/vpnquestion.h"

#include <QPointer>

namespace {

// Decides from a request's flags and recorded state whether a keyring call may bring up the unlock
// prompt. forSearch() notes in unlockTried that prompting was allowed, searched() then notes in
// keyringLocked what stayed locked, and offersUnlock() and stayedLocked() combine the two, so they
// are meaningful only after a search has reported.
constexpr uint AllowInteraction = NetworkManager::SecretAgent::AllowInteraction;
constexpr uint UserRequested = NetworkManager::SecretAgent::UserRequested;

TavroKeyring::PromptWaits promptWaits(SecretRequest *request, TavroRequestQueue *queue)
{
    // Held weakly because the prompt is answered asynchronously: a call arriving after either
    // object is gone does nothing.
    const QPointer<SecretRequest> alive(request);
    const QPointer<TavroRequestQueue> requests(queue);
    return [alive, requests](bool waiting) {
        if (alive && requests) {
            requests->keyringPromptWaits(alive, waiting);
        }
    };
}

QString connectionName(const SecretRequest *request)
{
    return settingvalues::connectionText(request->connection, QStringLiteral("id"));
}

} // namespace

TavroKeyring::Unlocking LockedKeyring::forSearch(SecretRequest *request, TavroRequestQueue *queue)
{
    // AllowInteraction is required, plus one of the other three. With that flag alone, a first
    // search gets false; repeated once unlockTried is set, it gets true.
    const bool expected = (request->flags & AllowInteraction) &&
        ((request->flags & UserRequested) || request->unlockTried || VpnQuestion::of(request->settingName, request->hints));
    // Set before the search runs and never reset here, so it records permission to prompt, not
    // that a prompt appeared.
    request->unlockTried = request->unlockTried || expected;
    return { expected, promptWaits(request, queue) };
}

TavroKeyring::Unlocking LockedKeyring::forWrite(SecretRequest *request, TavroRequestQueue *queue)
{
    // One refusal is the user's answer for the whole request.
    return { !request->storeFailed, promptWaits(request, queue) };
}

void LockedKeyring::searched(SecretRequest *request, const KeyringSearch &found)
{
    // Each search overwrites this, so a later one that finds everything open ends both locked
    // states below.
    request->keyringLocked = found.locked;
    if (found.locked && !(request->flags & AllowInteraction)) {
        agentWarning() << "the keyring is locked: the secrets it holds for" << connectionName(request) << "are not in the answer";
    } else if (stayedLocked(request)) {
        agentWarning() << "the keyring stayed locked: the secrets it holds for" << connectionName(request) << "could not be read";
    }
}

bool LockedKeyring::offersUnlock(const SecretRequest *request)
{
    return request->keyringLocked && !request->unlockTried && !(request->flags & UserRequested);
}

bool LockedKeyring::stayedLocked(const SecretRequest *request)
{
    return request->keyringLocked && request->unlockTried;
}

QString LockedKeyring::saveError()
{
    return tr("The keyring is locked and was not unlocked: nothing was saved");
}
