// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "agentcaller.h"

#include "testbedenvironment.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>

#include <atomic>

namespace testbed {

namespace {
// Sends secret-agent calls over a bus connection of its own to the name set with setAgent(), which
// must be set before a call is made. The async methods put their arguments in wire order and pass
// them to callAgent(), which returns the pending call. The blocking methods hand that pending call
// to waitForReply(), which turns it into an AgentReply.
const QString agentPath = QStringLiteral("/org/freedesktop/NetworkManager/SecretAgent");
const QString agentInterface = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent");
// NetworkManager's own patience with an agent.
constexpr int callTimeoutMs = 120000;

std::atomic<int> connectionCount { 0 };
} // namespace

// The counter makes the connection name unique in the process, starting at tavro-testbed-caller-1.
// Qt looks connections up by name, so two callers with the same name would share one connection
// and one unique bus name.
AgentCaller::AgentCaller(QObject *parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("tavro-testbed-caller-%1").arg(++connectionCount))
{
    // Qt can marshal these map types, and cast a reply to them, only after they are registered.
    qDBusRegisterMetaType<NMVariantMapMap>();
    qDBusRegisterMetaType<NMStringMap>();
    QDBusConnection::connectToBus(systemBusAddress(), m_connectionName);
}

AgentCaller::~AgentCaller()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QDBusConnection AgentCaller::connection() const
{
    return QDBusConnection(m_connectionName);
}

QString AgentCaller::uniqueName() const
{
    return connection().baseService();
}

void AgentCaller::setAgent(const QString &busName)
{
    m_agent = busName;
}

QString AgentCaller::agent() const
{
    return m_agent;
}

QDBusObjectPath AgentCaller::defaultPath()
{
    return defaultConnectionPath();
}

QDBusPendingCall AgentCaller::callAgent(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_agent, agentPath, agentInterface, method);
    call.setArguments(arguments);
    // This limit is longer than the default of waitForReply(), so with that default a silent agent
    // reads as "testbed.Timeout" after 45 s.
    return connection().asyncCall(call, callTimeoutMs);
}

QDBusPendingCall
AgentCaller::getSecretsAsync(const NMVariantMapMap &connection, const QString &settingName, const QStringList &hints, uint flags, const QDBusObjectPath &path)
{
    // fromValue() keeps the map and the path as their own D-Bus types, which gives the signature
    // a{sa{sv}}osasu.
    return callAgent(QStringLiteral("GetSecrets"), { QVariant::fromValue(connection), QVariant::fromValue(path), settingName, hints, flags });
}

QDBusPendingCall AgentCaller::cancelGetSecretsAsync(const QString &settingName, const QDBusObjectPath &path)
{
    // On the wire the path comes before the setting name, the reverse of this method's parameters.
    return callAgent(QStringLiteral("CancelGetSecrets"), { QVariant::fromValue(path), settingName });
}

QDBusPendingCall AgentCaller::saveSecretsAsync(const NMVariantMapMap &connection, const QDBusObjectPath &path)
{
    return callAgent(QStringLiteral("SaveSecrets"), { QVariant::fromValue(connection), QVariant::fromValue(path) });
}

QDBusPendingCall AgentCaller::deleteSecretsAsync(const NMVariantMapMap &connection, const QDBusObjectPath &path)
{
    return callAgent(QStringLiteral("DeleteSecrets"), { QVariant::fromValue(connection), QVariant::fromValue(path) });
}

AgentReply
AgentCaller::getSecrets(const NMVariantMapMap &connection, const QString &settingName, const QStringList &hints, uint flags, const QDBusObjectPath &path)
{
    return waitForReply(getSecretsAsync(connection, settingName, hints, flags, path));
}

AgentReply AgentCaller::cancelGetSecrets(const QString &settingName, const QDBusObjectPath &path)
{
    return waitForReply(cancelGetSecretsAsync(settingName, path));
}

AgentReply AgentCaller::saveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &path)
{
    return waitForReply(saveSecretsAsync(connection, path));
}

AgentReply AgentCaller::deleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &path)
{
    return waitForReply(deleteSecretsAsync(connection, path));
}

AgentReply AgentCaller::waitForReply(const QDBusPendingCall &call, int timeoutMs)
{
    if (!call.isFinished()) {
        QDBusPendingCallWatcher watcher(call);
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        // The call is checked again once the spy listens, as the reply may have come in between,
        // and once more after the wait, so that a reply arriving just at the end is not reported
        // as a timeout.
        if (!call.isFinished() && !finished.wait(timeoutMs) && !call.isFinished()) {
            return { {}, QStringLiteral("testbed.Timeout"), QStringLiteral("no answer within %1 ms").arg(timeoutMs) };
        }
    }

    const QDBusMessage reply = call.reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return { {}, reply.errorName(), reply.errorMessage() };
    }
    AgentReply answer;
    // A reply without arguments leaves both the map and the error name empty, so it reads as a
    // success.
    if (!reply.arguments().isEmpty()) {
        answer.secrets = qdbus_cast<NMVariantMapMap>(reply.arguments().constFirst());
    }
    return answer;
}

bool AgentCaller::pingAgent(int timeoutMs)
{
    // The ping uses the same connection as the other calls, so it goes out after those already
    // sent. An error reply counts as a failure just as a timeout does.
    const QDBusMessage ping = QDBusMessage::createMethodCall(m_agent, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    return !waitForReply(connection().asyncCall(ping, timeoutMs), timeoutMs).isError();
}

} // namespace testbed
