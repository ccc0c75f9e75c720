// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VPNSECRETS_H
#define VPNSECRETS_H

#include <NetworkManagerQt/GenericTypes>

#include <QString>
#include <QStringList>

#include <optional>

// Whose each of a VPN's secrets is, as its "data" tells by "<key>-flags":
// what a save keeps, what the keyring may answer, and what is still to be
// asked before the connection starts. The maps are the VPN setting's "data"
// and secrets as key and value (settingvalues::vpnDataItems, vpnSecrets).
namespace vpnsecrets {

// The number "<key>-flags" holds in the data, when it holds one.
std::optional<uint> flagsOf(const NMStringMap &data, const QString &key);

// The flags item that decides whether a saved secret is the agent's: its
// own, or for a lone secret without one, "password-flags", which guarded the
// one VPN secret kept before. Empty: the secret is not stored.
QString storeGuard(const NMStringMap &data, const QString &key, int secretCount);

// The agent-owned keys (flags exactly 1) that the secrets do not carry: a
// save keeps their items. NetworkManager sends only the agent-owned secrets
// it holds, and after a restart it holds none.
QStringList keptKeys(const NMStringMap &data, const NMStringMap &secrets);

// Whether a save may keep an item that storeGuard() let a lone secret store
// under "password-flags": its key is named nowhere but in the keyring, so the
// save has to read the stored keys first.
bool keepsUnnamedKeys(const NMStringMap &data);

// Of the stored keys, those kept under the "password-flags" fallback: no
// flags item of their own, and not carried by the secrets.
QStringList keptUnnamedKeys(const NMStringMap &data, const NMStringMap &secrets, const QStringList &storedKeys);

// The stored secrets that may answer: an "always ask" secret never comes
// from the keyring, whatever an earlier profile left there.
NMStringMap usableStored(const NMStringMap &data, const NMStringMap &stored);

// What is known of the secrets: the profile's own, and over them the stored
// ones that may answer.
NMStringMap known(const NMStringMap &data, const NMStringMap &own, const NMStringMap &stored);

// The keys our own form asks when no plugin describes them: the "always ask"
// ones and the agent-owned ones without a stored item (every one of them on a
// request for new secrets). A VPN whose data marks none of them asks for the
// secret it knows by name, or "password", the same way. `stored` is what the
// keyring gave, `known` that and the profile's own secrets.
QStringList keysToAsk(const NMStringMap &data, const NMStringMap &stored, const NMStringMap &known, bool requestNew);

// Whether a secret the plugin's auth dialog would ask is missing: it has no
// value, is "always ask", or the last one was refused.
bool isMissing(const NMStringMap &data, const QString &key, const QString &value, bool requestNew);

// The label of a VPN secret's keyring item.
QString itemLabel(const QString &key, const QString &connectId, const QString &service);

} // namespace vpnsecrets

#endif // VPNSECRETS_H
