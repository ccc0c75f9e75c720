// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secretsettings.h"

#include "settings/settingvalues.h"

#include <QtGlobal>

namespace {

// In a flat map a peer's secret stands under "peers.<public key>.preshared-key"; in the setting
// itself it is inside an entry of the "peers" list.
const char *const peersKey = "peers";
const char *const peerPrefix = "peers.";
const char *const publicKey = "public-key";

// WireGuard keys are 32 bytes, written in base64: 43 characters and "=",
// the last of them carrying only four bits.
const char *const wireGuardKeyPattern = "[A-Za-z0-9+/]{42}[AEIMQUYcgkosw048]=";

// QT_TRANSLATE_NOOP only marks a text for the translators and leaves it as it is. Whoever shows it
// must translate it with the same "SecretPrompts" context and then fill in %1.
const char *const mobileTitle = QT_TRANSLATE_NOOP("SecretPrompts", "Mobile broadband authentication required");
const char *const mobileDescription = QT_TRANSLATE_NOOP("SecretPrompts", "Mobile broadband network %1 needs password");
const char *const passwordLabel = QT_TRANSLATE_NOOP("SecretPrompts", "Password");
const char *const dslTitle = QT_TRANSLATE_NOOP("SecretPrompts", "DSL authentication required");
const char *const dslDescription = QT_TRANSLATE_NOOP("SecretPrompts", "DSL connection %1 needs password");
//: %2 is the user name the DSL provider gave
const char *const dslUserDescription = QT_TRANSLATE_NOOP("SecretPrompts", "DSL connection %1 needs the password of user %2");
const char *const wireGuardTitle = QT_TRANSLATE_NOOP("SecretPrompts", "WireGuard authentication required");

// These two are copied into several rows of the table, so they must be defined before it: objects
// in one source file are initialised in the order they are written.
const SecretKey mobilePassword { "password", "password-flags", mobileTitle, mobileDescription, nullptr, passwordLabel, nullptr };
const SecretKey dslPassword { "password", "password-flags", dslTitle, dslDescription, dslUserDescription, passwordLabel, nullptr };

// One row for each setting with secrets. The order of a row's keys is the order keysOf() returns
// them in. An empty peer key leaves its name null, which is how the functions below see that a
// setting has no peers; only "wireguard" has one. SettingKey objects point into these rows, so the
// table must stay constant.
const QVector<SecretSetting> secretSettings {
    { "802-11-wireless-security",
      SecretPrompt::Wireless,
      SaveWalk::FirstFlagsKeyThenWep,
      { { "leap-password", "leap-password-flags" }, { "psk", "psk-flags" } },
      {},
      nullptr,
      "802-1x" },
    { "802-1x",
      SecretPrompt::Enterprise,
      SaveWalk::EveryKey,
      { { "ca-cert-password", "ca-cert-password-flags" },
        { "client-cert-password", "client-cert-password-flags" },
        { "password", "password-flags" },
        { "phase2-ca-cert-password", "phase2-ca-cert-password-flags" },
        { "phase2-client-cert-password", "phase2-client-cert-password-flags" },
        { "phase2-private-key-password", "phase2-private-key-password-flags" },
        { "pin", "pin-flags" },
        { "private-key-password", "private-key-password-flags" } },
      {},
      nullptr,
      nullptr },
    { "gsm",
      SecretPrompt::Form,
      SaveWalk::EveryKey,
      { mobilePassword,
        { "pin",
          "pin-flags",
          QT_TRANSLATE_NOOP("SecretPrompts", "SIM PIN required"),
          QT_TRANSLATE_NOOP("SecretPrompts", "The SIM card of mobile broadband network %1 needs its PIN"),
          nullptr,
          QT_TRANSLATE_NOOP("SecretPrompts", "PIN"),
          "[0-9]{4,8}" } },
      {},
      nullptr,
      nullptr },
    { "cdma", SecretPrompt::Form, SaveWalk::EveryKey, { mobilePassword }, {}, nullptr, nullptr },
    { "pppoe", SecretPrompt::Form, SaveWalk::EveryKey, { dslPassword }, {}, "username", nullptr },
    { "adsl", SecretPrompt::Form, SaveWalk::EveryKey, { dslPassword }, {}, "username", nullptr },
    { "wireguard",
      SecretPrompt::Form,
      SaveWalk::EveryKey,
      { { "private-key",
          "private-key-flags",
          wireGuardTitle,
          QT_TRANSLATE_NOOP("SecretPrompts", "WireGuard connection %1 needs its private key"),
          nullptr,
          QT_TRANSLATE_NOOP("SecretPrompts", "Private key"),
          wireGuardKeyPattern } },
      { "preshared-key",
        "preshared-key-flags",
        wireGuardTitle,
        QT_TRANSLATE_NOOP("SecretPrompts", "WireGuard connection %1 needs the preshared key of a peer"),
        nullptr,
        //: %1 is the start of the peer's public key
        QT_TRANSLATE_NOOP("SecretPrompts", "Peer %1"),
        wireGuardKeyPattern },
      nullptr,
      nullptr },
    { "macsec",
      SecretPrompt::Form,
      SaveWalk::EveryKey,
      { { "mka-cak",
          "mka-cak-flags",
          QT_TRANSLATE_NOOP("SecretPrompts", "MACsec authentication required"),
          QT_TRANSLATE_NOOP("SecretPrompts", "MACsec connection %1 needs its pre-shared key (CAK)"),
          nullptr,
          QT_TRANSLATE_NOOP("SecretPrompts", "CAK"),
          // NetworkManager takes exactly 32 hexadecimal digits.
          "[0-9A-Fa-f]{32}" } },
      {},
      nullptr,
      nullptr },
};

// For WireGuard this is ".preshared-key", the end of every flat peer secret's name.
QString peerSecretSuffix(const SecretSetting &row)
{
    return QLatin1Char('.') + QLatin1String(row.peerKey.key);
}

// The public key a flat key names, when it is a peer's key (not its flags).
std::optional<QString> peerOf(const SecretSetting &row, const QString &flatKey)
{
    const QString prefix = QLatin1String(peerPrefix);
    const QString suffix = peerSecretSuffix(row);
    // The length check keeps the prefix and the suffix from sharing a dot: "peers.preshared-key"
    // has 19 characters, fewer than the 6 and 14 of the two, yet it passes both other tests. It
    // also rejects an empty public key, so a returned peer is never empty.
    if (!row.peerKey.key || !flatKey.startsWith(prefix) || !flatKey.endsWith(suffix) || flatKey.size() <= prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    // With a public key of 44 characters the flat key has 64, and the 44 after "peers." are
    // returned.
    return flatKey.mid(prefix.size(), flatKey.size() - prefix.size() - suffix.size());
}

// Keeps the address of the key, so it must be given an element of a row, not a temporary copy.
secretsettings::SettingKey ownKey(const SecretKey &key)
{
    return { QLatin1String(key.key), QLatin1String(key.flagsKey), &key, QString() };
}

// The flags name is the whole flat key with "-flags" added, so in a sorted map it comes after the
// secret's own name.
secretsettings::SettingKey peerSettingKey(const SecretSetting &row, const QString &peer)
{
    const QString key = secretsettings::peerKey(peer, row);
    return { key, key + QStringLiteral("-flags"), &row.peerKey, peer };
}

} // namespace

namespace secretsettings {

const QVector<SecretSetting> &all()
{
    return secretSettings;
}

// The pointer leads into the constant table and stays valid while the program runs. A setting with
// no row gives null, which toReply() accepts.
const SecretSetting *find(const QString &settingName)
{
    for (const SecretSetting &row : secretSettings) {
        if (settingName == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

// The inverse of peerOf(). The parameter hides the constant of the same name: here it is the
// peer's key itself, not the "public-key" field name. The row must have a peer key.
QString peerKey(const QString &publicKey, const SecretSetting &row)
{
    return QLatin1String(peerPrefix) + publicKey + peerSecretSuffix(row);
}

// The row's own keys are listed whether or not the map holds them; peers are listed only as far as
// the map names them, so it must have gone through flattened() first.
QList<SettingKey> keysOf(const SecretSetting &row, const QVariantMap &flat)
{
    QList<SettingKey> keys;
    for (const SecretKey &key : row.keys) {
        keys.append(ownKey(key));
    }
    const QString flagsSuffix = QStringLiteral("-flags");
    QString lastPeer;
    // A peer's flags sort right after its secret: one key for both.
    for (auto it = flat.cbegin(); it != flat.cend(); ++it) {
        const QString &name = it.key();
        // The ending is cut off because peerOf() knows only secrets. A peer that has flags but no
        // stored secret is found this way too.
        const auto peer = peerOf(row, name.endsWith(flagsSuffix) ? name.chopped(flagsSuffix.size()) : name);
        // One remembered peer is enough because QMap iterates in key order. It starts out empty,
        // which no peer equals, so the first one is always added.
        if (peer && *peer != lastPeer) {
            keys.append(peerSettingKey(row, *peer));
            lastPeer = *peer;
        }
    }
    return keys;
}

// Accepts names of secrets only; a flags name gives nothing. A peer's key is recognised by its
// form, without a check that the connection has such a peer.
std::optional<SettingKey> keyNamed(const SecretSetting &row, const QString &name)
{
    for (const SecretKey &key : row.keys) {
        if (name == QLatin1String(key.key)) {
            return ownKey(key);
        }
    }
    if (const auto peer = peerOf(row, name)) {
        return peerSettingKey(row, *peer);
    }
    return std::nullopt;
}

QVariantMap flattened(const SecretSetting &row, const QVariantMap &setting)
{
    // A setting without peers is flat already.
    if (!row.peerKey.key) {
        return setting;
    }
    QVariantMap flat = setting;
    // The nested list is taken out even if it cannot be read as a list of maps; the result then
    // simply has no peer keys.
    flat.remove(QLatin1String(peersKey));
    const NMVariantMapList peers = settingvalues::mapList(setting.value(QLatin1String(peersKey))).value_or(NMVariantMapList());
    const QString secretKey = QLatin1String(row.peerKey.key);
    const QString flagsKey = QLatin1String(row.peerKey.flagsKey);
    for (const QVariantMap &peer : peers) {
        const QString peerPublicKey = settingvalues::text(peer.value(QLatin1String(publicKey)));
        // The public key is part of the flat name, so a peer without one cannot be represented and
        // is left out.
        if (peerPublicKey.isEmpty()) {
            continue;
        }
        const SettingKey key = peerSettingKey(row, peerPublicKey);
        // The secret and its flags are copied independently, and a missing one is not made up: a
        // peer with flags alone still reaches keysOf(). The peer's other fields are dropped. If a
        // public key occurs twice, the later entry's values replace the earlier ones.
        if (peer.contains(secretKey)) {
            flat.insert(key.key, peer.value(secretKey));
        }
        if (peer.contains(flagsKey)) {
            flat.insert(key.flagsKey, peer.value(flagsKey));
        }
    }
    return flat;
}

// Turns flat peer secrets back into the nested list. With "private-key" and
// "peers.K.preshared-key" in the map, the reply has "private-key" and a "peers" list of one entry,
// whose "public-key" is K.
QVariantMap toReply(const SecretSetting *row, const QVariantMap &flat)
{
    if (!row || !row->peerKey.key) {
        return flat;
    }
    QVariantMap reply;
    NMVariantMapList peers;
    for (auto it = flat.cbegin(); it != flat.cend(); ++it) {
        const auto peer = peerOf(*row, it.key());
        if (!peer) {
            reply.insert(it.key(), it.value());
            continue;
        }
        // The public key goes along with the secret, as the list itself does not say which peer an
        // entry belongs to.
        peers.append({ { QLatin1String(publicKey), *peer }, { QLatin1String(row->peerKey.key), it.value() } });
    }
    // Without peer secrets the reply has no "peers" entry at all, rather than an empty list.
    // fromValue() keeps the list's own type inside the variant.
    if (!peers.isEmpty()) {
        reply.insert(QLatin1String(peersKey), QVariant::fromValue(peers));
    }
    return reply;
}

// WEP has four key slots, numbered from 0: index 2 gives "wep-key2", while 4 gives an empty string
// that the caller must check for.
QString wepKeyName(uint index)
{
    constexpr uint lastIndex = 3;
    return index <= lastIndex ? QStringLiteral("wep-key%1").arg(index) : QString();
}

} // namespace secretsettings
