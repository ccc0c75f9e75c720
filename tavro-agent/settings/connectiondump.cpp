// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connectiondump.h"

#include "settings/settingvalues.h"

#include <QSet>
#include <QStringList>

namespace connectiondump {

namespace {

// Keys whose values are descriptions of a connection, never its secrets.
const QSet<QString> &shownKeys()
{
    // Built once, on the first call, then shared. The lookup goes by key name alone and the
    // setting names below only group the list, so a name belongs here only if it holds no secret
    // in any setting.
    static const QSet<QString> keys = {
        // connection
        QStringLiteral("id"),
        QStringLiteral("uuid"),
        QStringLiteral("type"),
        QStringLiteral("interface-name"),
        QStringLiteral("autoconnect"),
        QStringLiteral("master"),
        QStringLiteral("slave-type"),
        QStringLiteral("zone"),
        QStringLiteral("timestamp"),
        // 802-11-wireless, ipv4, ipv6
        QStringLiteral("ssid"),
        QStringLiteral("mode"),
        QStringLiteral("band"),
        QStringLiteral("hidden"),
        QStringLiteral("security"),
        QStringLiteral("method"),
        // 802-11-wireless-security
        QStringLiteral("key-mgmt"),
        QStringLiteral("auth-alg"),
        QStringLiteral("proto"),
        QStringLiteral("pairwise"),
        QStringLiteral("group"),
        QStringLiteral("pmf"),
        QStringLiteral("wep-tx-keyidx"),
        QStringLiteral("wep-key-type"),
        QStringLiteral("leap-username"),
        // 802-1x
        QStringLiteral("eap"),
        QStringLiteral("phase1-peapver"),
        QStringLiteral("phase1-peaplabel"),
        QStringLiteral("phase1-fast-provisioning"),
        QStringLiteral("phase2-auth"),
        QStringLiteral("phase2-autheap"),
        QStringLiteral("identity"),
        QStringLiteral("anonymous-identity"),
        QStringLiteral("domain-suffix-match"),
        QStringLiteral("domain-match"),
        QStringLiteral("phase2-domain-suffix-match"),
        QStringLiteral("phase2-domain-match"),
        QStringLiteral("subject-match"),
        QStringLiteral("phase2-subject-match"),
        QStringLiteral("system-ca-certs"),
        QStringLiteral("auth-timeout"),
        QStringLiteral("optional"),
        // vpn, gsm, cdma, pppoe
        QStringLiteral("service-type"),
        QStringLiteral("user-name"),
        QStringLiteral("username"),
        QStringLiteral("persistent"),
        QStringLiteral("timeout"),
        QStringLiteral("apn"),
        QStringLiteral("number"),
        // wireguard
        QStringLiteral("listen-port"),
        QStringLiteral("fwmark"),
        QStringLiteral("mtu"),
    };
    return keys;
}

// Parts of key names that mark a secret inside the VPN "data", whose keys
// each plug-in chooses for itself.
const QStringList &secretWords()
{
    // Each word is looked for anywhere in a lower-cased key name, so a new one must be written in
    // lower case. A chance match only hides more: "ping-interval" contains "pin" and is masked.
    static const QStringList words = {
        QStringLiteral("pass"), QStringLiteral("secret"), QStringLiteral("psk"), QStringLiteral("pin"),
        QStringLiteral("key"),  QStringLiteral("token"),  QStringLiteral("otp"), QStringLiteral("cookie"),
    };
    return words;
}

// Such a value says how a secret is kept or whether it is required, not what it is. The hyphen is
// part of the test, so a key named just "flags" does not match.
bool isFlagsKey(const QString &key)
{
    return key.endsWith(QLatin1String("-flags"));
}

// Only plain values are shown: a container of an unexpected type could hold
// anything, and printing it would mean reading it.
QVariant plainValue(const QVariant &value)
{
    // userType() is the stored type, so nothing is converted to find out. An invalid QVariant also
    // ends in the default branch and reads as hidden.
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Double:
        return value;
    default:
        return hiddenValue();
    }
}

// Handles the VPN items as a string map or as one text; data of any other type is replaced whole,
// as there are no item names to judge it by.
QVariant loggableVpnData(const QVariant &data)
{
    if (const auto map = settingvalues::stringMap(data)) {
        QVariantMap shown;
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            shown.insert(it.key(), isShownVpnDataKey(it.key()) ? it.value() : hiddenValue());
        }
        return shown;
    }
    if (data.userType() != QMetaType::QString) {
        return hiddenValue();
    }
    // The text form "key=value,key=value": every item is masked on its own.
    QStringList items = data.toString().split(QLatin1Char(','));
    // Only the part after the first "=" is replaced, so the names stay readable:
    // "password=abc,gateway=host" becomes "password=<hidden>,gateway=host".
    for (QString &item : items) {
        const int separator = item.indexOf(QLatin1Char('='));
        if (separator >= 0 && !isShownVpnDataKey(item.left(separator))) {
            item = item.left(separator + 1) + hiddenValue();
        }
    }
    return items.join(QLatin1Char(','));
}

} // namespace

QString hiddenValue()
{
    return QStringLiteral("<hidden>");
}

// Works as an allow-list with exact, case-sensitive names. "psk" is not listed and stays hidden,
// while "psk-flags" passes by its ending.
bool isShownKey(const QString &key)
{
    return isFlagsKey(key) || shownKeys().contains(key);
}

// The reverse of isShownKey(): a plug-in's key names cannot be listed beforehand, so an item is
// shown unless its name contains one of the secret words.
bool isShownVpnDataKey(const QString &key)
{
    // Must come before the word search: "password-flags" contains "pass" and would otherwise be
    // hidden.
    if (isFlagsKey(key)) {
        return true;
    }
    const QString lower = key.toLower();
    for (const QString &word : secretWords()) {
        if (lower.contains(word)) {
            return false;
        }
    }
    return true;
}

// Masks one setting. Every key stays in the result, so the log still tells which values were
// present; the caller's map is not changed, because writing to the copy detaches it.
QVariantMap loggable(const QVariantMap &setting)
{
    // Values are replaced in place: a map read off the wire may hold a key twice.
    QVariantMap copy = setting;
    for (auto it = copy.begin(); it != copy.end(); ++it) {
        // "data" is not among the shown keys; without this branch the whole VPN map would read as
        // hidden instead of being masked item by item.
        if (it.key() == QLatin1String("data")) {
            it.value() = loggableVpnData(it.value());
        } else {
            // A value passes two tests: its key must be listed, and its type must be a plain one.
            it.value() = isShownKey(it.key()) ? plainValue(it.value()) : hiddenValue();
        }
    }
    return copy;
}

// Applies the per-setting overload to each setting of the connection; the setting names themselves
// stay visible.
NMVariantMapMap loggable(const NMVariantMapMap &connection)
{
    NMVariantMapMap copy = connection;
    for (auto it = copy.begin(); it != copy.end(); ++it) {
        it.value() = loggable(it.value());
    }
    return copy;
}

} // namespace connectiondump
