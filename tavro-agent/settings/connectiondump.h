// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CONNECTIONDUMP_H
#define CONNECTIONDUMP_H

#include <NetworkManagerQt/GenericTypes>

#include <QString>
#include <QVariantMap>

// Copies of connection maps for the debug log. Only the keys known to hold no
// secret keep their values (names, types, key management, EAP methods,
// identities, domains, every "-flags" value, the VPN "data" items that name no
// secret); every other value, and any value of an unexpected D-Bus type,
// reads hiddenValue(). A key unknown today is hidden, so a setting that gains
// a secret tomorrow does not leak it.
namespace connectiondump {

QString hiddenValue(); // "<hidden>"

// Whether the value of this key of a setting may go to the log.
bool isShownKey(const QString &key);
// Whether an item of the VPN "data" with this key may show its value.
bool isShownVpnDataKey(const QString &key);

QVariantMap loggable(const QVariantMap &setting);
NMVariantMapMap loggable(const NMVariantMapMap &connection);

} // namespace connectiondump

#endif // CONNECTIONDUMP_H
