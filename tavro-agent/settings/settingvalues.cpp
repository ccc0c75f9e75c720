// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingvalues.h"

#include <QDBusArgument>

#include <limits>

namespace settingvalues {

// Turns the loosely typed QVariants of a connection map into typed values by testing the stored
// type id before each read, so a mismatch gives nullopt or an empty value. stringMap() and
// mapList() take a value that is already demarshalled as well as a raw QDBusArgument, whose
// signature is compared first. The VPN readers build on them: vpnDataItems() and vpnSecrets() try
// the map form and then fall back to text(), and vpnSecret() picks one entry from what
// vpnSecrets() returns.
std::optional<NMStringMap> stringMap(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<NMStringMap>()) {
        return value.value<NMStringMap>();
    }
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        return std::nullopt;
    }
    // qdbus_cast trusts the signature: reading a{ss} out of anything else
    // makes Qt D-Bus follow an invalid iterator.
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{ss}")) {
        return std::nullopt;
    }
    return qdbus_cast<NMStringMap>(argument);
}

std::optional<NMVariantMapList> mapList(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<NMVariantMapList>()) {
        return value.value<NMVariantMapList>();
    }
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("aa{sv}")) {
        return std::nullopt;
    }
    return qdbus_cast<NMVariantMapList>(argument);
}

QString text(const QVariant &value)
{
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

std::optional<uint> number(const QVariant &value)
{
    constexpr auto largest = std::numeric_limits<uint>::max();
    switch (value.userType()) {
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return value.toUInt();
    case QMetaType::ULongLong: {
        const qulonglong wide = value.toULongLong();
        // With a 32-bit uint, 4294967295 passes and 4294967296 gives nullopt, where a bare cast
        // would wrap it to 0.
        return wide <= largest ? std::optional<uint>(uint(wide)) : std::nullopt;
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong: {
        const qlonglong wide = value.toLongLong();
        return wide >= 0 && qulonglong(wide) <= largest ? std::optional<uint>(uint(wide)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

uint numberOr0(const QVariant &value)
{
    return number(value).value_or(0);
}

QStringList stringList(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList) {
        return value.toStringList();
    }
    if (value.userType() == QMetaType::QString) {
        return { value.toString() };
    }
    return {};
}

NMStringMap vpnDataItems(const QVariant &data)
{
    // A map that is present but empty is returned as it is; the text form is tried only when the
    // value is no a{ss} at all.
    if (const auto map = stringMap(data)) {
        return *map;
    }
    NMStringMap items;
    const QString list = text(data);
    if (list.isEmpty()) {
        return items;
    }
    for (const QString &item : list.split(QLatin1Char(','))) {
        const QStringList parts = item.split(QLatin1Char('='));
        // split() returns at least one part, so at(0) is in range, and value(1) is empty when
        // there is no "=". "a=1=2,b,a=3" gives a as "1" and b as empty; the later a is skipped.
        if (!items.contains(parts.at(0))) {
            items.insert(parts.at(0), parts.value(1));
        }
    }
    return items;
}

NMStringMap vpnSecrets(const QVariant &secrets)
{
    if (const auto map = stringMap(secrets)) {
        return *map;
    }
    const QString secret = text(secrets);
    const int separator = secret.indexOf(QLatin1Char('='));
    if (separator < 0) {
        return {};
    }
    return { { secret.left(separator), secret.mid(separator + 1) } };
}

std::optional<VpnSecret> vpnSecret(const QVariant &secrets)
{
    const NMStringMap all = vpnSecrets(secrets);
    if (all.isEmpty()) {
        return std::nullopt;
    }
    // The map is known to hold an entry here, so cbegin() can be read. Its entries are sorted by
    // key: without "password", "cert" is taken before "token", whatever order they were sent in.
    const auto entry = all.contains(QStringLiteral("password")) ? all.find(QStringLiteral("password")) : all.cbegin();
    return VpnSecret { entry.key(), entry.value() };
}

} // namespace settingvalues
