// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkmanagerwatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace {
const QString networkManagerService = QStringLiteral("org.freedesktop.NetworkManager");

QDBusMessage busCall(const QString &method, const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), method);
    call << name;
    return call;
}
} // namespace

NetworkManagerWatcher::NetworkManagerWatcher(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_watcher(networkManagerService, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(
        &m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this](const QString &, const QString &, const QString &newOwner) { follow(newOwner); });
    // Watching first: an owner change from here on is seen, and the answer
    // below is at least as new as the last change before it.
    const QDBusReply<QString> owner = m_bus.call(busCall(QStringLiteral("GetNameOwner"), networkManagerService));
    if (owner.isValid()) {
        follow(owner.value());
        takeUid();
    }
}

NetworkManagerWatcher::~NetworkManagerWatcher() = default;

void NetworkManagerWatcher::follow(const QString &newOwner)
{
    const QString former = m_owner;
    m_owner = newOwner;
    m_uid.reset();
    m_uidPending = false;
    if (former != m_owner) {
        Q_EMIT ownerChanged(former, m_owner);
    }
    if (m_owner.isEmpty()) {
        Q_EMIT ownerKnown(m_owner);
        return;
    }
    m_uidQuery = m_bus.asyncCall(busCall(QStringLiteral("GetConnectionUnixUser"), m_owner));
    m_uidPending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_uidQuery, this);
    const QString queried = m_owner;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, queried] {
        watcher->deleteLater();
        // An answer for an owner that has gone since is of no use.
        if (queried == m_owner && m_uidPending) {
            takeUid();
            Q_EMIT ownerKnown(m_owner);
        }
    });
}

void NetworkManagerWatcher::takeUid() const
{
    if (!m_uidPending) {
        return;
    }
    QDBusPendingReply<uint> reply = m_uidQuery;
    reply.waitForFinished();
    m_uidPending = false;
    if (reply.isValid()) {
        m_uid = reply.value();
    }
}

bool NetworkManagerWatcher::isNetworkManager(const QString &sender) const
{
    if (sender.isEmpty() || sender != m_owner) {
        return false;
    }
    // A call from a new owner can come in before the bus's answer about its
    // user has been read: wait for that answer, once, rather than refuse.
    takeUid();
    return m_uid == 0u;
}

QString NetworkManagerWatcher::owner() const
{
    return m_owner;
}

std::optional<uint> NetworkManagerWatcher::ownerUid() const
{
    return m_uid;
}
