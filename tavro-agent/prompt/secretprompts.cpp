// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secretprompts.h"

#include "settings/settingvalues.h"
#include "vpn/vpnquestion.h"

#include <algorithm>

namespace {
// Enough of a public key to tell the peers of one connection apart.
constexpr int peerNameLength = 8;
} // namespace

// Walks the hints in order, so the form's fields later stand in the order they were hinted. A hint
// falls away when the row has no such key, when the key has no title, or when it was taken before:
// hints "a", "x", "a" with "x" unknown give just "a". The result is empty only when no hint fits
// and the row itself has no keys.
QList<secretsettings::SettingKey> SecretPrompts::keysToAsk(const SecretSetting &row, const QStringList &hints)
{
    QList<secretsettings::SettingKey> keys;
    for (const QString &hint : hints) {
        const auto key = secretsettings::keyNamed(row, hint);
        // A repeated hint would make two fields under one key, and
        // TavroPasswordDialog::fieldValues() keeps a single text per key, that of the later field.
        const bool known = std::any_of(keys.cbegin(), keys.cend(), [&hint](const secretsettings::SettingKey &asked) { return asked.key == hint; });
        // form() takes its title from the first key, so a key without one cannot be allowed to
        // lead.
        if (key && key->about->title && !known) {
            keys.append(*key);
        }
    }
    if (keys.isEmpty() && !row.keys.isEmpty()) {
        // The dereference relies on keyNamed() finding a key that the row itself lists.
        keys.append(*secretsettings::keyNamed(row, QLatin1String(row.keys.constFirst().key)));
    }
    return keys;
}

// Title and description come from the first key alone, while every key gets a field. `setting`
// serves only to find the user's name; the fields' values come from `prefill`.
DialogForm SecretPrompts::form(const SecretSetting &row,
                               const QList<secretsettings::SettingKey> &keys,
                               const QString &connectionName,
                               const QVariantMap &setting,
                               const QVariantMap &prefill)
{
    DialogForm form;
    if (keys.isEmpty()) {
        return form;
    }
    // The first key asked for speaks for the form.
    const SecretKey &first = *keys.constFirst().about;
    form.title = tr(first.title);
    const QString user = row.userKey ? settingvalues::text(setting.value(QLatin1String(row.userKey))) : QString();
    if (first.userDescription && !user.isEmpty()) {
        // Both names go in with one arg() call: a connection name that contains "%2" is then not
        // filled in a second time.
        form.description = tr(first.userDescription).arg(connectionName, user);
    } else {
        form.description = tr(first.description).arg(connectionName);
    }
    for (const secretsettings::SettingKey &key : keys) {
        DialogField field;
        field.key = key.key;
        // A peer's label needs a %1 for the shortened public key: "AbCdEfGhIjKl" shows as
        // "AbCdEfGh" and an ellipsis.
        field.label = key.peer.isEmpty() ? tr(key.about->label) : tr(key.about->label).arg(key.peer.left(peerNameLength) + QChar(0x2026));
        field.value = settingvalues::text(prefill.value(key.key));
        // An empty pattern lets the dialog accept any text without control characters; a given one
        // must match the whole text.
        field.pattern = key.about->pattern ? QLatin1String(key.about->pattern) : QString();
        form.fields.append(field);
    }
    return form;
}

DialogForm SecretPrompts::vpnQuestionForm(const VpnQuestion &question, const QString &connectionName)
{
    // The dialog's own words for a VPN, where the plugin gave none.
    DialogForm form { QCoreApplication::translate("TavroPasswordDialog", "VPN authentication required"), question.message(), {} };
    if (form.description.isEmpty()) {
        form.description = QCoreApplication::translate("TavroPasswordDialog", "VPN connection %1 needs password").arg(connectionName);
    }
    for (const VpnQuestion::Field &asked : question.fields()) {
        // The label starts as the raw key and stays so when there is neither a challenge nor a
        // known word for it: "otp" alone is shown as "otp". A field whose echo is off becomes a
        // secret one.
        DialogField field { asked.key, asked.key, QString(), !asked.echo, QString() };
        if (!asked.challenge.isEmpty()) {
            field.label = asked.challenge;
        } else if (asked.key == QLatin1String("password")) {
            // The word the password dialog shows for it, in the user's language.
            field.label = QCoreApplication::translate("TavroPasswordDialog", "password");
        }
        form.fields.append(field);
    }
    return form;
}

// Starts from a description of the network in general, which the first named token or key file
// then replaces. No group may be empty, since its first need is read unchecked.
DialogForm SecretPrompts::eapForm(const QList<QList<eapsecrets::Need>> &groups, const QString &connectionName, bool wired, const QVariantMap &prefill)
{
    // The dialog's own words for the kind of network, where no token or key file has a name.
    DialogForm form;
    if (wired) {
        // tr() would look in this class's own context and miss the dialog's translations, hence
        // the context by name.
        form.title = QCoreApplication::translate("TavroPasswordDialog", "Wired authentication required");
        form.description = QCoreApplication::translate("TavroPasswordDialog", "Wired network %1 needs password").arg(connectionName);
    } else {
        form.title = QCoreApplication::translate("TavroPasswordDialog", "Wi-Fi authentication required");
        form.description = QCoreApplication::translate("TavroPasswordDialog", "Access wireless networks") + QLatin1Char(' ') + connectionName +
            QLatin1Char(' ') + QCoreApplication::translate("TavroPasswordDialog", "needs password or encryption key");
    }
    // Tokens are named in the labels only when there are several: "A" and "B" give "PIN of A" and
    // "PIN of B", while a single token has just "PIN" and is named in the description.
    const int tokens =
        std::count_if(groups.cbegin(), groups.cend(), [](const QList<eapsecrets::Need> &group) { return group.constFirst().kind == eapsecrets::Kind::Pin; });
    bool described = false;
    for (const QList<eapsecrets::Need> &group : groups) {
        const eapsecrets::Need &need = group.constFirst();
        DialogField field;
        field.key = need.key;
        field.value = settingvalues::text(prefill.value(need.key));
        switch (need.kind) {
        case eapsecrets::Kind::Pin:
            //: %1 is the name of the smart card or token
            field.label = tokens > 1 && !need.name.isEmpty() ? tr("PIN of %1").arg(need.name) : tr("PIN");
            // The first name wins: with token "A" before token "B", the description keeps naming
            // "A".
            if (!described && !need.name.isEmpty()) {
                //: %1 is the name of the connection, %2 the name of the smart card or token
                form.description = tr("Network %1 needs the PIN of token %2").arg(connectionName, need.name);
                described = true;
            }
            break;
        case eapsecrets::Kind::KeyPassword:
            field.label = keyPasswordLabel();
            if (!described && !need.name.isEmpty()) {
                form.description = keyPasswordText(connectionName, need.name);
                described = true;
            }
            break;
        case eapsecrets::Kind::SimPin:
            field.label = tr("PIN");
            break;
        case eapsecrets::Kind::Password:
            field.label = QCoreApplication::translate("TavroPasswordDialog", "password");
            break;
        }
        form.fields.append(field);
    }
    return form;
}

QString SecretPrompts::keyPasswordLabel()
{
    return tr("Private key password");
}

// Expects a file name, as the sentence ends with it; eapForm() keeps its general description when
// there is none.
QString SecretPrompts::keyPasswordText(const QString &connectionName, const QString &keyFile)
{
    //: %1 is the name of the connection, %2 the file name of the private key
    return tr("Network %1 needs the password of private key %2").arg(connectionName, keyFile);
}

QString SecretPrompts::refusedNotice(const QString &connectionName)
{
    // The name goes in unescaped, which suits a label of plain text such as
    // TavroPasswordDialog::addNotice() makes.
    return tr("The password for %1 was not accepted").arg(connectionName);
}

QString SecretPrompts::wpsNotice()
{
    return tr("Pressing the push button on the router connects as well");
}

QString SecretPrompts::lockedKeyringNotice()
{
    return tr("The keyring stayed locked: enter the password, it is used this time only");
}
