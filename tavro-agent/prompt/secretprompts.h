// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SECRETPROMPTS_H
#define SECRETPROMPTS_H

#include "prompt/dialogform.h"
#include "settings/eapsecrets.h"
#include "settings/secretsettings.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVariantMap>

class VpnQuestion;

// The forms that ask for the secrets of the table's form settings, and the
// notices any prompt may carry. Knows nothing of D-Bus or the keyring.
class SecretPrompts
{
    Q_DECLARE_TR_FUNCTIONS(SecretPrompts)
public:
    // The keys a request asks for: those its hints name, or else the
    // setting's first key.
    static QList<secretsettings::SettingKey> keysToAsk(const SecretSetting &row, const QStringList &hints);

    // `setting` is the connection's setting, `prefill` the known secrets
    // under their flat key names.
    static DialogForm form(const SecretSetting &row,
                           const QList<secretsettings::SettingKey> &keys,
                           const QString &connectionName,
                           const QVariantMap &setting,
                           const QVariantMap &prefill);

    // A VPN plugin's question during the connection, where no auth dialog
    // describes a form: the message above a field for each key it hinted.
    static DialogForm vpnQuestionForm(const VpnQuestion &question, const QString &connectionName);

    // An 802.1X request's secrets: one field for each group of keys that one
    // answer fills (the keys on one token), under the group's first key.
    static DialogForm eapForm(const QList<QList<eapsecrets::Need>> &groups, const QString &connectionName, bool wired, const QVariantMap &prefill);
    static QString keyPasswordLabel();
    static QString keyPasswordText(const QString &connectionName, const QString &keyFile);

    // NetworkManager asks again because the secret it was given was refused.
    static QString refusedNotice(const QString &connectionName);
    // The access point runs WPS push-button configuration.
    static QString wpsNotice();
    // The keyring stayed locked: the stored secret could not be read, and
    // the answer is not kept.
    static QString lockedKeyringNotice();
};

#endif // SECRETPROMPTS_H
