// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every reader of connection-map values on every value of a received
// connection, whatever its D-Bus type; and the secret settings' table on every
// setting, as if it were each of the table's.
#include "fuzzinput.h"
#include "settings/secretsettings.h"
#include "settings/settingvalues.h"

#include <QDBusArgument>

using namespace settingvalues;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto connection = fuzz::receivedConnection(data, size);
    if (!connection) {
        return 0;
    }
    for (const QVariantMap &setting : *connection) {
        for (const SecretSetting &row : secretsettings::all()) {
            const QVariantMap flat = secretsettings::flattened(row, setting);
            for (const secretsettings::SettingKey &key : secretsettings::keysOf(row, flat)) {
                if (!secretsettings::keyNamed(row, key.key)) {
                    fuzz::fail("a key of the setting the table does not know by its name");
                }
            }
            // What goes back to NetworkManager names the same secrets as the keyring does.
            // A received dictionary may repeat a key, which a reply names once.
            if (secretsettings::flattened(row, secretsettings::toReply(&row, flat)).uniqueKeys() != flat.uniqueKeys()) {
                fuzz::fail("peers' keys changed on their way into a reply");
            }
        }
        for (auto it = setting.cbegin(); it != setting.cend(); ++it) {
            const QVariant &value = it.value();
            const auto map = stringMap(value);
            if (map && value.userType() == qMetaTypeId<QDBusArgument>() && value.value<QDBusArgument>().currentSignature() != QLatin1String("a{ss}")) {
                fuzz::fail("a string map read from another type");
            }
            const QString string = text(value);
            if (!string.isEmpty() && value.userType() != QMetaType::QString) {
                fuzz::fail("text read from another type");
            }
            if (number(value) && value.userType() == QMetaType::QString) {
                fuzz::fail("a number read from text");
            }
            stringList(value);
            mapList(value);
            vpnDataItems(value);
            if (const auto secret = vpnSecret(value); secret && !map && secret->key + QLatin1Char('=') + secret->value != string) {
                fuzz::fail("the VPN secret text split wrongly");
            }
        }
    }
    return 0;
}
