// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "agentregistrar.h"

#include "agentlog.h"
#include "networkmanager/networkmanagerwatcher.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>

namespace {
const QString networkManagerService = QStringLiteral("org.freedesktop.NetworkManager");
const QString agentManagerPath = QStringLiteral("/org/freedesktop/NetworkManager/AgentManager");
const QString agentManagerInterface = QStringLiteral("org.freedesktop.NetworkManager.AgentManager");
const QString objectManagerPath = QStringLiteral("/org/freedesktop");
const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString interfacesAdded = QStringLiteral("InterfacesAdded");
// The daemon's answer (1.42) to a second agent of one user under one identifier.
const QString permissionDenied = QStringLiteral("org.freedesktop.NetworkManager.AgentManager.PermissionDenied");
const QString identifierTakenText = QStringLiteral("An agent with this ID is already registered for this user.");

// The error name is the agent manager's general refusal: its text tells this one apart.
bool isIdentifierTaken(const QDBusError &refusal)
{
    return refusal.name() == permissionDenied && refusal.message() == identifierTakenText;
}

// The first retry comes soon, for a daemon that takes its name a moment
// before it serves its agent manager; later ones less often.
int retryDelayMs(int attempts)
{
    return std::min(100 << std::min(attempts - 1, 4), 1000);
}
} // namespace

AgentRegistrar::AgentRegistrar(NetworkManager::SecretAgent *agent,
                               NetworkManagerWatcher *networkManager,
                               const QString &identifier,
                               NetworkManager::SecretAgent::Capabilities capabilities,
                               QObject *parent)
    : QObject(parent)
    , m_bus(QDBusConnection::systemBus())
    , m_identifier(identifier)
    , m_capabilities(uint(capabilities))
    , m_owner(networkManager->owner())
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &AgentRegistrar::attempt);
    connect(networkManager, &NetworkManagerWatcher::ownerChanged, this, [this](const QString &, const QString &current) { follow(current); });

    // The base class registers on this signal too: two registrations with one
    // owner, of which the daemon refuses the second.
    const bool handedOver = m_bus.disconnect(
        networkManagerService, objectManagerPath, objectManagerInterface, interfacesAdded, agent, SLOT(dbusInterfacesAdded(QDBusObjectPath, QVariantMap)));
    if (!handedOver) {
        agentWarning() << "NetworkManagerQt still registers on NetworkManager's announcement as well";
    }
    m_bus.connect(networkManagerService, objectManagerPath, objectManagerInterface, interfacesAdded, this, SLOT(announced(QDBusMessage)));
    follow(m_owner);
}

AgentRegistrar::~AgentRegistrar() = default;

void AgentRegistrar::follow(const QString &owner)
{
    m_owner = owner;
    m_state = Unregistered;
    m_attempts = 0;
    m_retry.stop();
    if (!m_owner.isEmpty()) {
        m_sinceOwner.start();
        attempt();
    }
}

void AgentRegistrar::announced(const QDBusMessage &signal)
{
    const QDBusObjectPath path = signal.arguments().value(0).value<QDBusObjectPath>();
    if (path.path() != agentManagerPath || signal.service() != m_owner) {
        return;
    }
    // Once the agent manager is there, a refused or abandoned registration
    // can succeed: at once, and with a fresh round of retries.
    if (m_state == Unregistered) {
        m_retry.stop();
        m_attempts = 0;
        m_sinceOwner.start();
        attempt();
    }
}

void AgentRegistrar::attempt()
{
    if (m_owner.isEmpty()) {
        return;
    }
    m_state = Registering;
    ++m_attempts;
    // To the owner's unique name: an answer belongs to the owner it was asked of.
    QDBusMessage call = QDBusMessage::createMethodCall(m_owner, agentManagerPath, agentManagerInterface, QStringLiteral("RegisterWithCapabilities"));
    call << m_identifier << m_capabilities;
    const QString owner = m_owner;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, owner] {
        watcher->deleteLater();
        if (owner != m_owner || m_state != Registering) {
            return;
        }
        const QDBusPendingReply<> reply = *watcher;
        if (reply.isError()) {
            failed(owner, reply.error());
            return;
        }
        m_state = Registered;
        agentDebug() << "registered with NetworkManager" << owner << "as" << m_identifier << "after" << m_sinceOwner.elapsed() << "ms";
        Q_EMIT registered(owner);
    });
}

void AgentRegistrar::failed(const QString &owner, const QDBusError &refusal)
{
    m_state = Unregistered;
    const QString error = refusal.name() + QStringLiteral(": ") + refusal.message();
    if (isIdentifierTaken(refusal)) {
        agentWarning() << "registration with NetworkManager" << owner << "refused:" << error << "- another agent of this user serves as" << m_identifier;
        Q_EMIT identifierTaken(owner, refusal.message());
        return;
    }
    const int delay = retryDelayMs(m_attempts);
    if (m_sinceOwner.elapsed() + delay > retryForMs) {
        agentWarning() << "registration with NetworkManager" << owner << "failed:" << error << "- given up after" << m_attempts << "attempts";
        return;
    }
    agentWarning() << "registration with NetworkManager" << owner << "failed:" << error << "- trying again in" << delay << "ms";
    m_retry.start(delay);
}
