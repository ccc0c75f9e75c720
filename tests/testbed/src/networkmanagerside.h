// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef NETWORKMANAGERSIDE_H
#define NETWORKMANAGERSIDE_H

#include "agentcaller.h"

#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QList>

namespace testbed {

// One registration as NetworkManager's agent manager saw it.
struct AgentRegistration
{
    QString sender; // the unique bus name of the registering connection
    QString identifier;
    uint capabilities = 0;
    bool withCapabilities = false; // RegisterWithCapabilities rather than Register
};

// Plays NetworkManager on the private system bus: owns
// "org.freedesktop.NetworkManager", serves its agent manager at
// /org/freedesktop/NetworkManager/AgentManager, announces that object as the
// daemon 1.42 does when it starts (InterfacesAdded at /org/freedesktop, on
// which NetworkManagerQt registers an agent started earlier), records who
// registers, and calls the registered agent (the most recent registration) as
// NetworkManager would. It refuses, as the daemon does, an identifier out of
// length and one that an agent holds already (until its Unregister).
// NetworkManagerQt needs nothing else from the daemon to register.
class NetworkManagerSide
    : public AgentCaller
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.AgentManager")
public:
    // How the daemon comes onto the bus.
    enum class Arrival {
        // Agent manager, name, announcement: as 1.42 does.
        Announced,
        // Without the announcement, as daemons from 1.44 on do.
        Unannounced,
        // The name alone, as a daemon that is still starting: the agent
        // manager (unannounced) comes with serveAgentManager().
        NameFirst,
    };

    explicit NetworkManagerSide(Arrival arrival = Arrival::Announced, QObject *parent = nullptr);
    ~NetworkManagerSide() override;

    bool serveAgentManager();
    // Gives the name up, as a daemon that stops; this connection stays, so a
    // late answer of the agent's would still reach it.
    bool leave();

    // The connection NetworkManager's side is on, not the served call's.
    using AgentCaller::connection;

    // The name and the agent manager object are in place.
    bool isServing() const;

    QList<AgentRegistration> registrations() const;
    // Senders of Unregister calls, in order.
    QStringList unregistrations() const;

    // The next registration with a valid identifier is refused with this error.
    void refuseNext(const QString &errorName, const QString &errorText);

    // True once an agent has registered with this identifier (at once when
    // one already has), and has taken the answer.
    bool waitForRegistration(const QString &identifier = QStringLiteral("tavroagent"), int timeoutMs = 10000);

public Q_SLOTS:
    // org.freedesktop.NetworkManager.AgentManager, as the agent calls it.
    void Register(const QString &identifier);
    void RegisterWithCapabilities(const QString &identifier, uint capabilities);
    void Unregister();

Q_SIGNALS:
    void agentRegistered(const QString &identifier, const QString &sender);

private:
    void record(const QString &identifier, uint capabilities, bool withCapabilities);
    void release(const QString &sender);

    bool m_serving = false;
    QList<AgentRegistration> m_registrations;
    // Identifier to the sender that holds it.
    QHash<QString, QString> m_held;
    QDBusServiceWatcher m_senders;
    QDBusServiceWatcher m_name;
    QString m_refusalName;
    QString m_refusalText;
    QStringList m_unregistrations;
};

} // namespace testbed

#endif // NETWORKMANAGERSIDE_H
