// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef NETWORKMANAGERWATCHER_H
#define NETWORKMANAGERWATCHER_H

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>

#include <optional>

// Who NetworkManager is on the system bus: the unique name that owns
// "org.freedesktop.NetworkManager" and the Unix user of that connection. Both
// are kept from the name's owner changes, so that checking a caller costs no
// call to the bus. Only root may own the name on a real system bus; checking
// the user as well keeps the agent safe on a bus whose policy is looser.
class NetworkManagerWatcher : public QObject
{
    Q_OBJECT
public:
    // Asks the bus for the current owner and its user before it returns, so
    // that a call arriving at once is judged on facts.
    explicit NetworkManagerWatcher(const QDBusConnection &bus, QObject *parent = nullptr);
    ~NetworkManagerWatcher() override;

    // The sender owns NetworkManager's name and its connection's user is 0.
    bool isNetworkManager(const QString &sender) const;

    QString owner() const;
    // Empty while unknown: no owner, or the bus has not answered yet.
    std::optional<uint> ownerUid() const;

Q_SIGNALS:
    // The owner and its user are known (or the name has no owner).
    void ownerKnown(const QString &owner);
    // The name has moved from `former` to `current`, either of them empty
    // when there was or is no owner. What `former` asked for is asked by
    // nobody from now on; `current` knows nothing of this agent yet.
    void ownerChanged(const QString &former, const QString &current);

private:
    void follow(const QString &newOwner);
    void takeUid() const;

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    QString m_owner;
    // The bus's answer to the user of m_owner, until takeUid() reads it.
    mutable QDBusPendingCall m_uidQuery = QDBusPendingCall::fromCompletedCall(QDBusMessage());
    mutable bool m_uidPending = false;
    mutable std::optional<uint> m_uid;
};

#endif // NETWORKMANAGERWATCHER_H
