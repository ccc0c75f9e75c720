// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedvpnkeys.h"

#include "keyring/tavrokeyring.h"
#include "lockedkeyring.h"
#include "settings/settingvalues.h"
#include "tavrorequestqueue.h"
#include "vpn/vpnsecrets.h"

#include <QPointer>

// Finds the VPN secrets that a save must not drop and records them in the request's kept items,
// ending with a call of `done`. Profiles whose data needs no such check finish at once; the others
// go through a keyring search whose callback compares the stored keys with the saved ones.
void StoredVpnKeys::keepUnnamed(SecretRequest *request, TavroRequestQueue *queue, const QVariantMap &vpnSetting, const Done &done)
{
    const NMStringMap data = settingvalues::vpnDataItems(vpnSetting.value(QStringLiteral("data")));
    if (!vpnsecrets::keepsUnnamedKeys(data)) {
        done(QString());
        return;
    }
    const NMStringMap secrets = settingvalues::vpnSecrets(vpnSetting.value(QStringLiteral("secrets")));
    const QString uuid = settingvalues::connectionText(request->connection, QStringLiteral("uuid"));
    const QString settingName = QStringLiteral("vpn");
    // The callback captures this guarded pointer and its own copies of the maps, so it does not
    // depend on the request or the caller's setting outliving the search.
    const QPointer<SecretRequest> alive(request);
    // The user saved the profile: reading what is stored may unlock, as the store would.
    const TavroKeyring::Unlocking unlocking = LockedKeyring::forWrite(request, queue);
    const bool started =
        TavroKeyring::search(uuid, settingName, unlocking, request->cancellable(), [alive, data, secrets, settingName, done](const KeyringSearch &found) {
            if (!alive) {
                return;
            }
            if (!found.error.isEmpty()) {
                done(QStringLiteral("read secret from keyring error msg: (") + found.error + QLatin1Char(')'));
                return;
            }
            QStringList storedKeys;
            for (const KeyringSecret &stored : found.secrets) {
                storedKeys.append(stored.key);
            }
            // The kept items are filled before `done` runs, so its receiver can already rely on
            // them.
            for (const QString &key : vpnsecrets::keptUnnamedKeys(data, secrets, storedKeys)) {
                alive->kept.insert({ settingName, key });
            }
            done(QString());
        });
    // A search that did not start counts as nothing to keep, not as an error.
    if (!started) {
        done(QString());
    }
}
