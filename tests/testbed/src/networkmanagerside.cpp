// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkmanagerside.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QSignalSpy>

#include <algorithm>
#include <utility>

namespace testbed {

namespace {
const QString serviceName = QStringLiteral("org.freedesktop.NetworkManager");
const QString agentManagerPath = QStringLiteral("/org/freedesktop/NetworkManager/AgentManager");
const QString agentManagerInterface = QStringLiteral("org.freedesktop.NetworkManager.AgentManager");
// The daemon's refusals (1.42), word for word.
const QString invalidIdentifier = agentManagerInterface + QStringLiteral(".InvalidIdentifier");
const QString invalidIdentifierText = QStringLiteral("Identifier length not between 3 and 255 characters (inclusive)");
const QString permissionDenied = agentManagerInterface + QStringLiteral(".PermissionDenied");
const QString identifierTakenText = QStringLiteral("An agent with this ID is already registered for this user.");
} // namespace

// NameFirst takes the name with no agent manager behind it until serveAgentManager() is called.
// Unannounced serves both but sends no signal. Otherwise the start is announced too. m_serving is
// true only if each step of the chosen way succeeded.
NetworkManagerSide::NetworkManagerSide(Arrival arrival, QObject *parent)
    : AgentCaller(parent)
{
    QDBusConnection bus = AgentCaller::connection();
    m_senders.setConnection(bus);
    m_senders.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // A sender is a unique bus name, which is not used again, so its watch can go along with its
    // identifiers.
    connect(&m_senders, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &sender) {
        m_senders.removeWatchedService(sender);
        release(sender);
    });
    // A daemon that leaves the name forgets its agents, and one that takes it knows none.
    m_name.setConnection(bus);
    m_name.addWatchedService(serviceName);
    m_name.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    // Only the identifiers held are forgotten. registrations() and unregistrations() keep their
    // history across a restart of the name, so a test can count the agent's second registration.
    connect(&m_name, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_held.clear(); });
    if (arrival == Arrival::NameFirst) {
        m_serving = bus.registerService(serviceName);
        return;
    }
    // The object comes before the name, so that an agent that reacts to the name finds the agent
    // manager there. If the object cannot be registered, the name is not taken.
    m_serving = serveAgentManager() && bus.registerService(serviceName);
    if (arrival == Arrival::Unannounced) {
        return;
    }
    // What NetworkManager's object manager says when the daemon starts; agents
    // that were waiting for it register on this signal.
    QDBusMessage added =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop"), QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("InterfacesAdded"));
    // The signal carries the object's path and a map from interface to properties; the properties
    // are left empty.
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
    // ExportAllSlots puts the slots on the bus under their C++ names, so renaming one would rename
    // the D-Bus method that agents call.
    return AgentCaller::connection().registerObject(agentManagerPath, this, QDBusConnection::ExportAllSlots);
}

// Gives up the name but leaves the object registered. The identifiers held are cleared once the
// bus reports the change of owner, not within this call.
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

// Applies to one registration only, the next with an identifier of valid length. An empty
// errorName means that no refusal is pending.
void NetworkManagerSide::refuseNext(const QString &errorName, const QString &errorText)
{
    m_refusalName = errorName;
    m_refusalText = errorText;
}

// Looks at the history first, so a registration that came before the call counts. The timeout
// starts again after each other agent's registration: with 5000, one at 3 s lets the wait last
// until 8 s.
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
    // The agent has read the answer too (and logged it) once a ping sent
    // after it comes back.
    const bool answered = pingAgent();
    QCoreApplication::processEvents();
    return answered;
}

void NetworkManagerSide::Register(const QString &identifier)
{
    // The false keeps this older call apart from RegisterWithCapabilities with capabilities of 0.
    record(identifier, 0, false);
}

void NetworkManagerSide::RegisterWithCapabilities(const QString &identifier, uint capabilities)
{
    record(identifier, capabilities, true);
}

void NetworkManagerSide::Unregister()
{
    // The caller's unique name, which is known only while its D-Bus call is being handled.
    const QString sender = message().service();
    m_unregistrations.append(sender);
    release(sender);
}

void NetworkManagerSide::release(const QString &sender)
{
    for (auto held = m_held.begin(); held != m_held.end();) {
        // erase() returns the next entry, so the iterator moves on by itself only when nothing is
        // erased. One sender may hold several identifiers, and all of them go.
        held = held.value() == sender ? m_held.erase(held) : std::next(held);
    }
}

void NetworkManagerSide::record(const QString &identifier, uint capabilities, bool withCapabilities)
{
    // Both ends are allowed: "ab" is refused, "abc" passes. This check comes first, so a bad
    // identifier does not use up a refusal set by refuseNext().
    if (identifier.size() < 3 || identifier.size() > 255) {
        sendErrorReply(invalidIdentifier, invalidIdentifierText);
        return;
    }
    if (!m_refusalName.isEmpty()) {
        // Taking the texts out clears them, so the agent's next attempt goes through to the checks
        // below.
        sendErrorReply(std::exchange(m_refusalName, {}), std::exchange(m_refusalText, {}));
        return;
    }
    // Every agent here is of one user: an identifier is held once.
    if (m_held.contains(identifier)) {
        sendErrorReply(permissionDenied, identifierTakenText);
        return;
    }
    const QString sender = message().service();
    m_held.insert(identifier, sender);
    // As the daemon, it forgets an agent whose connection has gone.
    m_senders.addWatchedService(sender);
    // Only accepted registrations are recorded; each refusal above returns before this.
    m_registrations.append({ sender, identifier, capabilities, withCapabilities });
    // Set before the signal, so that whoever waits on it can already call the new agent.
    setAgent(sender);
    Q_EMIT agentRegistered(identifier, sender);
}

} // namespace testbed
