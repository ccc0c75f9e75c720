// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGSERVICE_H
#define KEYRINGSERVICE_H

#include "keyring/keyringglib.h"

#include <functional>

// libsecret's service on the session bus with the session that secrets
// travel in. Once it is open, a request reaches the keyring without a pass of
// the event loop first, which secret_service_get() costs.
class KeyringService
{
public:
    // `service` is borrowed: a caller that keeps it takes a reference. It is
    // null exactly when `error` is set, a cancelled call's error included.
    using Ready = std::function<void(SecretService *service, const GError *error)>;

    // The service with an open session. When one is held, `ready` is called
    // before get() returns.
    static void get(GCancellable *cancellable, Ready ready);

    // How often one call may open a new session after renew(): kwalletd5
    // fails about one session in 150, each on its own.
    static constexpr int renewals = 3;

    // The session does not serve any more (a provider started anew knows
    // none, and kwalletd5 calls a session whose key it got wrong unknown):
    // drops it and opens a new one. `why` is the error that told.
    static void renew(const GError *why, GCancellable *cancellable, Ready ready);

    // Whether `error` says the provider no longer knows the session that
    // `service` holds.
    static bool sessionLost(const GError *error, SecretService *service);
};

#endif // KEYRINGSERVICE_H
