// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SETTINGVALUES_H
#define SETTINGVALUES_H

#include <NetworkManagerQt/GenericTypes>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Readers for the values of a connection map as they come off the wire. A
// value of the D-Bus type that NetworkManager sends is read; a value of any
// other type reads as absent. Nothing here converts between types: a peer
// that sends a number as text, or a dictionary of the wrong kind, gets the
// same answer as one that left the key out.
namespace settingvalues {

// An a{ss}: an NMStringMap, or a QDBusArgument whose signature is a{ss}.
std::optional<NMStringMap> stringMap(const QVariant &value);

// An aa{sv}: an NMVariantMapList, or a QDBusArgument whose signature is
// aa{sv} (WireGuard's "peers").
std::optional<NMVariantMapList> mapList(const QVariant &value);

// A D-Bus string; empty for anything else.
QString text(const QVariant &value);

// A setting's value of this key as text().
inline QString textOf(const QVariantMap &setting, const QString &key)
{
    return text(setting.value(key));
}

// Whether the setting's value of this key is a D-Bus string.
inline bool hasText(const QVariantMap &setting, const QString &key)
{
    return setting.value(key).userType() == QMetaType::QString;
}

// A value of the profile's "connection" setting: "uuid", "id" or "type".
inline QString connectionText(const NMVariantMapMap &connection, const QString &key)
{
    return textOf(connection.value(QStringLiteral("connection")), key);
}

// An unsigned D-Bus integer, or a signed one that is not negative, that fits
// into a uint.
std::optional<uint> number(const QVariant &value);
// number(), with 0 for a missing value or one of another type.
uint numberOr0(const QVariant &value);

// A D-Bus string array, or one string as a list of one.
QStringList stringList(const QVariant &value);

// The VPN setting's "data" in either of its forms, as key and value: the
// a{ss} NetworkManager sends, or the text "key=value,key=value". In the text
// the first item with a key wins, an item's value ends at its second "=",
// and an item without "=" has an empty value.
NMStringMap vpnDataItems(const QVariant &data);

// Every secret of the VPN setting's "secrets", in either of its forms: the
// a{ss} whole, or the text "key=value" as one entry whose key ends at the
// first "=" (the value may hold "=" itself).
NMStringMap vpnSecrets(const QVariant &secrets);

// The one secret of the VPN setting's "secrets", in either of its forms: from
// the a{ss}, the entry "password" or else the first; from the text
// "key=value", the key up to the first "=" and the value after it.
struct VpnSecret
{
    QString key;
    QString value;
};
std::optional<VpnSecret> vpnSecret(const QVariant &secrets);

} // namespace settingvalues

#endif // SETTINGVALUES_H
