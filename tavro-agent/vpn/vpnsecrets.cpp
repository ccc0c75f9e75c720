// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vpnsecrets.h"

#include "agentutils.h"

namespace vpnsecrets {

namespace {

const QString flagsSuffix = QStringLiteral("-flags");
const QString passwordKey = QStringLiteral("password");

bool isAlwaysAsk(const NMStringMap &data, const QString &key)
{
    const std::optional<uint> flags = flagsOf(data, key);
    return flags && (*flags & POLICY_NOT_SAVED);
}

// An item named just "-flags" does not count: chopping the suffix would leave an empty key.
bool isFlagsItem(const QString &item)
{
    return item.endsWith(flagsSuffix) && item.size() > flagsSuffix.size();
}

// Secrets the user gives, agent-owned or "always ask", and needed.
QStringList userKeys(const NMStringMap &data)
{
    QStringList keys;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (!isFlagsItem(it.key())) {
            continue;
        }
        const QString key = it.key().chopped(flagsSuffix.size());
        const std::optional<uint> flags = flagsOf(data, key);
        // The flags are tested bit by bit here, so an agent-owned secret that is also marked as
        // not required is left out.
        if (flags && (*flags & (POLICY_AGENT_OWNED | POLICY_NOT_SAVED)) && !(*flags & POLICY_NOT_REQUIRED)) {
            keys.append(key);
        }
    }
    return keys;
}

} // namespace

// A missing item and one that is no decimal number both give nothing, which differs from a stored
// "0": that gives the number 0.
std::optional<uint> flagsOf(const NMStringMap &data, const QString &key)
{
    const auto item = data.constFind(key + flagsSuffix);
    if (item == data.cend()) {
        return std::nullopt;
    }
    bool isNumber = false;
    const uint flags = item.value().toUInt(&isNumber);
    return isNumber ? std::optional<uint>(flags) : std::nullopt;
}

// The secret's own item wins by being there, whatever its value. Without one, a lone secret "pin"
// gets "password-flags", but with two secrets "pin" gets an empty guard.
QString storeGuard(const NMStringMap &data, const QString &key, int secretCount)
{
    const QString own = key + flagsSuffix;
    if (data.contains(own)) {
        return own;
    }
    return secretCount == 1 ? passwordKey + flagsSuffix : QString();
}

QStringList keptKeys(const NMStringMap &data, const NMStringMap &secrets)
{
    QStringList kept;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (!isFlagsItem(it.key())) {
            continue;
        }
        const QString key = it.key().chopped(flagsSuffix.size());
        // Compares the whole number, not a bit: a key that is agent-owned and "always ask" at once
        // is not kept, nor is one whose flags cannot be read.
        if (flagsOf(data, key) == uint(POLICY_AGENT_OWNED) && !secrets.contains(key)) {
            kept.append(key);
        }
    }
    return kept;
}

bool keepsUnnamedKeys(const NMStringMap &data)
{
    return flagsOf(data, passwordKey) == uint(POLICY_AGENT_OWNED);
}

QStringList keptUnnamedKeys(const NMStringMap &data, const NMStringMap &secrets, const QStringList &storedKeys)
{
    QStringList kept;
    if (!keepsUnnamedKeys(data)) {
        return kept;
    }
    for (const QString &key : storedKeys) {
        // Keys with a flags item are left to keptKeys(), and "password" is the key that
        // "password-flags" itself names. The last test drops repeated stored keys.
        if (key != passwordKey && !data.contains(key + flagsSuffix) && !secrets.contains(key) && !kept.contains(key)) {
            kept.append(key);
        }
    }
    return kept;
}

NMStringMap usableStored(const NMStringMap &data, const NMStringMap &stored)
{
    NMStringMap usable;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // A stored key without readable flags passes, since only a set "always ask" bit holds it
        // back.
        if (!isAlwaysAsk(data, it.key())) {
            usable.insert(it.key(), it.value());
        }
    }
    return usable;
}

NMStringMap known(const NMStringMap &data, const NMStringMap &own, const NMStringMap &stored)
{
    NMStringMap known = own;
    const NMStringMap usable = usableStored(data, stored);
    for (auto it = usable.cbegin(); it != usable.cend(); ++it) {
        // Replaces the profile's value when both maps have the key.
        known.insert(it.key(), it.value());
    }
    return known;
}

QStringList keysToAsk(const NMStringMap &data, const NMStringMap &stored, const NMStringMap &known, bool requestNew)
{
    QStringList marked = userKeys(data);
    if (marked.isEmpty()) {
        // The emptiness test must come before firstKey(), which needs a map with an entry. Known
        // "otp" and "pin" without "password" give "otp", the first in key order.
        marked.append(known.contains(passwordKey) || known.isEmpty() ? passwordKey : known.firstKey());
    }
    QStringList keys;
    for (const QString &key : qAsConst(marked)) {
        // Checks the stored secrets, not the known ones: a value that only the profile holds does
        // not stop its key from being asked. The result is empty when the keyring covers every
        // marked key.
        if (requestNew || !stored.contains(key) || isAlwaysAsk(data, key)) {
            keys.append(key);
        }
    }
    return keys;
}

// Judges the value itself, so an empty one is missing, whereas keysToAsk() only looks for the key
// among the stored ones.
bool isMissing(const NMStringMap &data, const QString &key, const QString &value, bool requestNew)
{
    return requestNew || value.isEmpty() || isAlwaysAsk(data, key);
}

// The parts are joined without separators: "pin", "Office" and "svc" give "VPNpinsecret
// forOfficesvc/vpn".
QString itemLabel(const QString &key, const QString &connectId, const QString &service)
{
    return QStringLiteral("VPN") + key + QStringLiteral("secret for") + connectId + service + QStringLiteral("/vpn");
}

} // namespace vpnsecrets
