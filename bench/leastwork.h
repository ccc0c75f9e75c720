// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LEASTWORK_H
#define LEASTWORK_H

#include <QByteArray>
#include <QString>

#include <optional>

typedef struct _GDBusConnection GDBusConnection;

// The least work a stored secret's answer needs from the keyring: the
// three calls SearchItems, GetSecrets and the item's Attributes, one after
// another as plain synchronous calls on one warm connection and one Secret
// Service session opened once ("plain": nothing to decrypt). No proxy, no
// event loop, no thread hop of our own.
class LeastWork
{
public:
    LeastWork(const QString &connectionUuid, const QString &settingName, const QString &settingKey);
    ~LeastWork();
    LeastWork(const LeastWork &) = delete;
    LeastWork &operator=(const LeastWork &) = delete;

    // The secret of the first item found whose "setting-key" is the one
    // asked for, or nothing (a failure is printed).
    std::optional<QString> find() const;
    // Its connection's unique name on the session bus.
    QString uniqueName() const;

private:
    GDBusConnection *m_bus = nullptr;
    QByteArray m_session;
    const QByteArray m_uuid;
    const QByteArray m_setting;
    const QByteArray m_key;
};

#endif // LEASTWORK_H
