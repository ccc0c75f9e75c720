// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTCALLER_H
#define AGENTCALLER_H

#include <NetworkManagerQt/GenericTypes>

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QObject>
#include <QStringList>

namespace testbed {

// What a call to the agent came back with: the reply map (GetSecrets only),
// or the D-Bus error name and text.
struct AgentReply
{
    bool isError() const { return !errorName.isEmpty(); }

    NMVariantMapMap secrets;
    QString errorName;
    QString errorMessage;
};

// Calls the agent's four secret-agent methods over D-Bus, with NetworkManager's
// wire types, from a connection of its own to the private system bus: a
// blocking call into the connection that the in-process agent uses could not
// be answered while the agent holds it. Used as is, it plays a peer that is
// not NetworkManager.
class AgentCaller : public QObject
{
    Q_OBJECT
public:
    explicit AgentCaller(QObject *parent = nullptr);
    ~AgentCaller() override;

    QDBusConnection connection() const;
    QString uniqueName() const;

    // The bus name that calls go to (the agent's unique name).
    void setAgent(const QString &busName);
    QString agent() const;

    QDBusPendingCall getSecretsAsync(const NMVariantMapMap &connection,
                                     const QString &settingName,
                                     const QStringList &hints = {},
                                     uint flags = 0,
                                     const QDBusObjectPath &path = defaultPath());
    QDBusPendingCall cancelGetSecretsAsync(const QString &settingName, const QDBusObjectPath &path = defaultPath());
    QDBusPendingCall saveSecretsAsync(const NMVariantMapMap &connection, const QDBusObjectPath &path = defaultPath());
    QDBusPendingCall deleteSecretsAsync(const NMVariantMapMap &connection, const QDBusObjectPath &path = defaultPath());

    // The same calls, waiting for the answer while the event loop runs (so an
    // in-process agent is served, and a dialog script can drive its dialog).
    AgentReply getSecrets(const NMVariantMapMap &connection,
                          const QString &settingName,
                          const QStringList &hints = {},
                          uint flags = 0,
                          const QDBusObjectPath &path = defaultPath());
    AgentReply cancelGetSecrets(const QString &settingName, const QDBusObjectPath &path = defaultPath());
    AgentReply saveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &path = defaultPath());
    AgentReply deleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &path = defaultPath());

    // Waits for a call started above, shorter than NetworkManager's 120 s.
    // A call still open at the end reads as the error "testbed.Timeout".
    static AgentReply waitForReply(const QDBusPendingCall &call, int timeoutMs = 45000);

    // org.freedesktop.DBus.Peer.Ping to the agent: its answer leaves the agent
    // after everything the agent sent before, so it serves as a fence.
    bool pingAgent(int timeoutMs = 5000);

private:
    static QDBusObjectPath defaultPath();
    QDBusPendingCall callAgent(const QString &method, const QVariantList &arguments);

    QString m_connectionName;
    QString m_agent;
};

} // namespace testbed

#endif // AGENTCALLER_H
