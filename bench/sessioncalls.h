// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SESSIONCALLS_H
#define SESSIONCALLS_H

#include <QHash>
#include <QMap>
#include <QString>

#include <memory>

typedef struct _GDBusConnection GDBusConnection;

struct CallRecord;

// Counts the method calls on the session bus (DBUS_SESSION_BUS_ADDRESS: the
// sandbox's private one), per sender and member, through a monitor
// connection (org.freedesktop.DBus.Monitoring), as dbus-monitor would see
// them. Calls to the keyring and to the bus itself alike.
class SessionCalls
{
public:
    SessionCalls();
    ~SessionCalls();
    SessionCalls(const SessionCalls &) = delete;
    SessionCalls &operator=(const SessionCalls &) = delete;

    bool isMonitoring() const;

    // Returns once every call sent before it has passed the monitor.
    bool settle();

    // Calls seen so far from the connections of process `pid`, by member
    // ("Interface.Member"); the process must still be running.
    QMap<QString, qint64> from(qint64 pid);
    // Calls seen so far from this unique name, by member.
    QMap<QString, qint64> fromName(const QString &name) const;

    // This process's shared session connection, the one libsecret uses.
    static QString ownSharedName();

private:
    GDBusConnection *m_monitor = nullptr;
    // Asks the bus who is who, and sends the fences of settle().
    GDBusConnection *m_probe = nullptr;
    std::shared_ptr<CallRecord> m_record;
    QHash<QString, qint64> m_pids;
};

#endif // SESSIONCALLS_H
