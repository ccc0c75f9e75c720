// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KWALLETOPEN_H
#define KWALLETOPEN_H

#include "keyring/keyringglib.h"

#include <functional>

// kwalletd5 calls its wallet's collection and items locked until a client
// has written to it, also when the login opened the wallet: an unlock then
// shows no window and answers at once. Whether that is the case here.
namespace KWalletOpen {

// True when `service` is kwalletd5 and its network wallet is open. A
// cancelled check calls nothing back.
void check(SecretService *service, GCancellable *cancellable, std::function<void(bool open)> done);

} // namespace KWalletOpen

#endif // KWALLETOPEN_H
