// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SECRETSETTINGS_H
#define SECRETSETTINGS_H

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

// The settings of a connection profile that hold secrets, in one table that
// retrieval, saving and prompting all read: adding a setting is one row.

// Which prompt asks for a setting's secrets.
enum class SecretPrompt {
    Wireless, // the Wi-Fi key prompts (PSK, WEP, LEAP)
    Enterprise, // the 802.1X identity and password, or key password
    Form, // a form built from the keys' prompt texts below
};

// How a save walks a setting's keys.
enum class SaveWalk {
    // Every key whose flags are exactly agent-owned is stored.
    EveryKey,
    // Wi-Fi security: the first flags key present decides alone; when none
    // is, "wep-key-flags" guards the WEP key "wep-tx-keyidx" selects.
    FirstFlagsKeyThenWep,
};

// One secret of a setting. The texts are source texts of the
// "SecretPrompts" context; a key without a title is asked for by the
// setting's own prompt (Wi-Fi, 802.1X).
struct SecretKey
{
    const char *key = nullptr;
    const char *flagsKey = nullptr;
    const char *title = nullptr;
    // %1 is the connection's name.
    const char *description = nullptr;
    // The same with %2, the user name of the setting's `userKey`, when it has one.
    const char *userDescription = nullptr;
    // A peer's key takes %1, the start of the peer's public key.
    const char *label = nullptr;
    // What a typed value must match as a whole (QRegularExpression); null: any text.
    const char *pattern = nullptr;
};

struct SecretSetting
{
    const char *name = nullptr;
    SecretPrompt prompt = SecretPrompt::Form;
    SaveWalk walk = SaveWalk::EveryKey;
    // In the order they are stored.
    QVector<SecretKey> keys;
    // Each entry of the setting's "peers" list has this key of its own.
    SecretKey peerKey;
    // The non-secret key that names whose secret is asked for.
    const char *userKey = nullptr;
    // Not saved while the connection holds this setting non-empty.
    const char *yieldsTo = nullptr;
};

namespace secretsettings {

const QVector<SecretSetting> &all();
const SecretSetting *find(const QString &settingName);

// A key as the keyring and the hints name it: one of the row's own, or a
// peer's, "peers.<public-key>.preshared-key".
struct SettingKey
{
    QString key;
    QString flagsKey;
    const SecretKey *about = nullptr;
    // The peer's public key; empty for the row's own keys.
    QString peer;
};

QString peerKey(const QString &publicKey, const SecretSetting &row);

// The row's own keys, then each peer's key that the flattened setting holds
// (its secret or its flags).
QList<SettingKey> keysOf(const SecretSetting &row, const QVariantMap &flat);
// The key `name` names, when it is one of the row's own or a peer's.
std::optional<SettingKey> keyNamed(const SecretSetting &row, const QString &name);

// The setting with every peer's secret and flags under the peer's key names
// (and their "-flags"), as the keyring keeps them; "peers" itself removed.
QVariantMap flattened(const SecretSetting &row, const QVariantMap &setting);
// Flat secrets in NetworkManager's shape: peers' keys go back as "peers", a
// list of {"public-key", "preshared-key"} dictionaries (aa{sv}).
QVariantMap toReply(const SecretSetting *row, const QVariantMap &flat);

// "wep-key0" to "wep-key3" for the WEP key index 0 to 3; empty for any other.
QString wepKeyName(uint index);

} // namespace secretsettings

#endif // SECRETSETTINGS_H
