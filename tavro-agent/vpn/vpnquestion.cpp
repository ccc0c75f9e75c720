// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vpnquestion.h"

#include <QCoreApplication>

namespace {
const QString messagePrefix = QStringLiteral("x-vpn-message:");
const QString challengePrefix = QStringLiteral("x-dynamic-challenge:");
const QString echoChallengePrefix = QStringLiteral("x-dynamic-challenge-echo:");
const QString passwordKey = QStringLiteral("password");

bool isChallenge(const QString &hint)
{
    return hint.startsWith(challengePrefix) || hint.startsWith(echoChallengePrefix);
}
} // namespace

std::optional<VpnQuestion> VpnQuestion::of(const QString &settingName, const QStringList &hints)
{
    if (settingName != QLatin1String("vpn")) {
        return std::nullopt;
    }
    VpnQuestion question;
    bool asked = false;
    for (const QString &hint : hints) {
        if (hint.startsWith(messagePrefix)) {
            question.m_message = hint.mid(messagePrefix.size());
            asked = true;
        } else {
            asked = asked || isChallenge(hint);
            if (!hint.isEmpty() && !question.m_keys.contains(hint)) {
                question.m_keys.append(hint);
            }
        }
    }
    if (!asked) {
        return std::nullopt;
    }
    // A message alone asks for NetworkManager's usual VPN password key.
    if (question.m_keys.isEmpty()) {
        question.m_keys.append(passwordKey);
    }
    return question;
}

DialogForm VpnQuestion::form(const QString &connectionName) const
{
    // The dialog's own words for a VPN, where the plugin gave none.
    DialogForm form { QCoreApplication::translate("TavroPasswordDialog", "VPN authentication required"), m_message, {} };
    if (form.description.isEmpty()) {
        form.description = QCoreApplication::translate("TavroPasswordDialog", "VPN connection %1 needs password").arg(connectionName);
    }
    for (const QString &key : m_keys) {
        DialogField field { key, key, QString(), true, QString() };
        if (key.startsWith(echoChallengePrefix)) {
            field.label = key.mid(echoChallengePrefix.size());
            field.isSecret = false;
        } else if (key.startsWith(challengePrefix)) {
            field.label = key.mid(challengePrefix.size());
        } else if (key == passwordKey) {
            // The word the password dialog shows for it, in the user's language.
            field.label = QCoreApplication::translate("TavroPasswordDialog", "password");
        }
        form.fields.append(field);
    }
    return form;
}
