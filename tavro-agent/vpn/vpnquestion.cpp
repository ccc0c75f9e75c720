// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vpnquestion.h"

namespace {
const QString messagePrefix = QStringLiteral("x-vpn-message:");
const QString challengePrefix = QStringLiteral("x-dynamic-challenge:");
const QString echoChallengePrefix = QStringLiteral("x-dynamic-challenge-echo:");
const QString passwordKey = QStringLiteral("password");

// The echo prefix has "-" where the plain one has ":", so neither is a prefix of the other and
// both need a test.
bool isChallenge(const QString &hint)
{
    return hint.startsWith(challengePrefix) || hint.startsWith(echoChallengePrefix);
}
} // namespace

// Reads the hints in one pass: a message or a challenge makes the request a question, a bare key
// alone does not. The hints "x-vpn-message:Code?" and "otp" give the message "Code?" and the key
// "otp"; "otp" alone gives nothing. Of several messages the last one stays.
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
            // A challenge hint joins the keys whole, prefix included: fields() tells its kind by
            // that prefix.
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

QList<VpnQuestion::Field> VpnQuestion::fields() const
{
    QList<Field> fields;
    for (const QString &key : m_keys) {
        if (key.startsWith(echoChallengePrefix)) {
            // "x-dynamic-challenge-echo:PIN" becomes the challenge "PIN" with echo on, while the
            // key stays the full hint.
            fields.append({ key, key.mid(echoChallengePrefix.size()), true });
        } else if (key.startsWith(challengePrefix)) {
            fields.append({ key, key.mid(challengePrefix.size()), false });
        } else {
            fields.append({ key, QString(), false });
        }
    }
    return fields;
}
