// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTREGISTRAR_H
#define AGENTREGISTRAR_H

#include <NetworkManagerQt/SecretAgent>

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class NetworkManagerWatcher;
class QDBusError;
class QDBusMessage;

// Keeps the agent registered with whoever owns NetworkManager's name. The
// base class registers only at start and when the daemon announces its agent
// manager, which daemons from 1.44 on no longer do, and keeps the answer to
// itself. This registers at start and with every new owner at once, with the
// same identifier and capabilities, and tries again for a few seconds while a
// starting daemon refuses. It takes the announcement over from the base
// class, so that an owner that announces itself as well is registered with
// once. A refusal because the identifier is taken ends the trying: another
// agent of the user serves under it, and no retry would change that.
class AgentRegistrar : public QObject
{
    Q_OBJECT
public:
    // `agent`'s object is on the system bus; the registrar registers it.
    AgentRegistrar(NetworkManager::SecretAgent *agent,
                   NetworkManagerWatcher *networkManager,
                   const QString &identifier,
                   NetworkManager::SecretAgent::Capabilities capabilities,
                   QObject *parent = nullptr);
    ~AgentRegistrar() override;

    // How long a new owner's refusals are tried again.
    static constexpr int retryForMs = 5000;

Q_SIGNALS:
    void registered(const QString &owner);
    // No further attempt follows, until a new owner of the name.
    void identifierTaken(const QString &owner, const QString &explanation);

private Q_SLOTS:
    void announced(const QDBusMessage &signal);

private:
    enum State {
        Unregistered,
        Registering,
        Registered,
    };

    void follow(const QString &owner);
    void attempt();
    void failed(const QString &owner, const QDBusError &refusal);

    QDBusConnection m_bus;
    const QString m_identifier;
    const uint m_capabilities;
    QString m_owner;
    State m_state = Unregistered;
    QTimer m_retry;
    QElapsedTimer m_sinceOwner;
    int m_attempts = 0;
};

#endif // AGENTREGISTRAR_H
