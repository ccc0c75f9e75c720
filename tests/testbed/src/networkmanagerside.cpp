// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkmanagerside.h"

#include <QDBusMessage>
#include <QSignalSpy>

#include <algorithm>

namespace testbed {

namespace {
const QString serviceName = QStringLiteral("org.freedesktop.NetworkManager");
const QString agentManagerPath = QStringLiteral("/org/freedesktop/NetworkManager/AgentManager");
const QString agentManagerInterface = QStringLiteral("org.freedesktop.NetworkManager.AgentManager");
} // namespace

NetworkManagerSide::NetworkManagerSide(Arrival arrival, QObject *parent)
    : AgentCaller(parent)
{
    QDBusConnection bus = AgentCaller::connection();
    if (arrival == Arrival::NameFirst) {
        m_serving = bus.registerService(serviceName);
        return;
    }
    m_serving = serveAgentManager() && bus.registerService(serviceName);
    if (arrival == Arrival::Unannounced) {
        return;
    }
    // What NetworkManager's object manager says when the daemon starts; agents
    // that were waiting for it register on this signal.
    QDBusMessage added =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop"), QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("InterfacesAdded"));
    added << QVariant::fromValue(QDBusObjectPath(agentManagerPath)) << QVariant::fromValue(NMVariantMapMap { { agentManagerInterface, {} } });
    m_serving = m_serving && bus.send(added);
}

NetworkManagerSide::~NetworkManagerSide()
{
    QDBusConnection bus = AgentCaller::connection();
    bus.unregisterService(serviceName);
    bus.unregisterObject(agentManagerPath);
}

bool NetworkManagerSide::serveAgentManager()
{
    return AgentCaller::connection().registerObject(agentManagerPath, this, QDBusConnection::ExportAllSlots);
}

bool NetworkManagerSide::leave()
{
    return AgentCaller::connection().unregisterService(serviceName);
}

bool NetworkManagerSide::isServing() const
{
    return m_serving;
}

QList<AgentRegistration> NetworkManagerSide::registrations() const
{
    return m_registrations;
}

QStringList NetworkManagerSide::unregistrations() const
{
    return m_unregistrations;
}

bool NetworkManagerSide::waitForRegistration(const QString &identifier, int timeoutMs)
{
    const auto registered = [this, &identifier] {
        return std::any_of(m_registrations.cbegin(), m_registrations.cend(), [&identifier](const AgentRegistration &registration) {
            return registration.identifier == identifier;
        });
    };
    QSignalSpy spy(this, &NetworkManagerSide::agentRegistered);
    while (!registered()) {
        if (!spy.wait(timeoutMs)) {
            return false;
        }
    }
    return true;
}

void NetworkManagerSide::Register(const QString &identifier)
{
    record(identifier, 0, false);
}

void NetworkManagerSide::RegisterWithCapabilities(const QString &identifier, uint capabilities)
{
    record(identifier, capabilities, true);
}

void NetworkManagerSide::Unregister()
{
    m_unregistrations.append(message().service());
}

void NetworkManagerSide::record(const QString &identifier, uint capabilities, bool withCapabilities)
{
    const QString sender = message().service();
    m_registrations.append({ sender, identifier, capabilities, withCapabilities });
    setAgent(sender);
    Q_EMIT agentRegistered(identifier, sender);
}

} // namespace testbed
