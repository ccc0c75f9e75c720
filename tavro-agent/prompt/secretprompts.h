// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SECRETPROMPTS_H
#define SECRETPROMPTS_H

#include "dialogform.h"
#include "secretsettings.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVariantMap>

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

    // NetworkManager asks again because the secret it was given was refused.
    static QString refusedNotice(const QString &connectionName);
    // The access point runs WPS push-button configuration.
    static QString wpsNotice();
};

#endif // SECRETPROMPTS_H
