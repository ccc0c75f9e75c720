// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STOREDVPNKEYS_H
#define STOREDVPNKEYS_H

#include <QString>
#include <QVariantMap>

#include <functional>

class SecretRequest;
class TavroRequestQueue;

// A VPN profile's secret without a flags item of its own is guarded by
// "password-flags" alone, and a save that does not carry it must not lose
// it: what the keyring holds tells those secrets apart.
namespace StoredVpnKeys {

// `error` is empty once the secrets kept that way are in the request's kept
// items; otherwise the keyring could not be read, and the save must change
// nothing rather than lose one.
using Done = std::function<void(const QString &error)>;

// Reads which keys the keyring holds for the save's VPN setting, where the
// profile's flags make it matter; `done` is called once, unless the request
// goes first.
void keepUnnamed(SecretRequest *request, TavroRequestQueue *queue, const QVariantMap &vpnSetting, const Done &done);

} // namespace StoredVpnKeys

#endif // STOREDVPNKEYS_H
