#include "tavrosecretagent.h"

#include "agentutils.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDebug>

namespace {
// Our log lines share this tag; keep it in one place so that it cannot drift.
QDebug agentDebug()
{
    return qDebug() << "[TavroSecretAgent]";
}

QDebug agentWarning()
{
    return qWarning() << "[TavroSecretAgent]";
}
}

TavroSecretAgent::TavroSecretAgent(const QString &id, QObject *parent)
    : NetworkManager::SecretAgent(id, parent)
{
    // NetworkManager takes VPN data and secrets only as a{ss}; an unregistered
    // type makes Qt drop the whole reply.
    qDBusRegisterMetaType<NMStringMap>();
    qDBusRegisterMetaType<NMVariantMapMap>();

    enterpriceInfo.insert(QStringLiteral("password-flags"), QStringLiteral("password"));
    enterpriceInfo.insert(QStringLiteral("pin-flags"), QStringLiteral("pin"));
    enterpriceInfo.insert(QStringLiteral("phase2-private-key-password-flags"), QStringLiteral("phase2-private-key-password"));
    enterpriceInfo.insert(QStringLiteral("private-key-password-flags"), QStringLiteral("private-key-password"));
    enterpriceInfo.insert(QStringLiteral("phase2-client-cert-password-flags"), QStringLiteral("phase2-client-cert-password"));
    enterpriceInfo.insert(QStringLiteral("phase2-ca-cert-password-flags"), QStringLiteral("phase2-ca-cert-password"));
    enterpriceInfo.insert(QStringLiteral("phase1-auth-flags"), QStringLiteral("phase1-auth"));
    enterpriceInfo.insert(QStringLiteral("client-cert-password-flags"), QStringLiteral("client-cert-password"));
    enterpriceInfo.insert(QStringLiteral("ca-cert-password-flags"), QStringLiteral("ca-cert-password"));

    wirelessInfo.insert(QStringLiteral("psk-flags"), QStringLiteral("psk"));
    wirelessInfo.insert(QStringLiteral("leap-password-flags"), QStringLiteral("leap-password"));
}

TavroSecretAgent::~TavroSecretAgent() = default;

void TavroSecretAgent::replyError(Error error, const QString &explanation)
{
    // The base class answers "the call being delivered": outside a D-Bus call
    // there is none, and it would dereference an empty message.
    if (!calledFromDBus()) {
        agentWarning() << "no D-Bus call to answer with error" << explanation;
        return;
    }
    // One answer per call: the first error stands.
    if (isDelayedReply()) {
        agentWarning() << "call already answered, dropping error" << explanation;
        return;
    }
    sendError(error, explanation);
    // Otherwise Qt would also send the slot's return value as a second answer.
    setDelayedReply(true);
}

bool TavroSecretAgent::callerIsNetworkManager()
{
    // Secrets go to NetworkManager only: any other peer on the system bus
    // could otherwise read the user's keyring through us.
    if (!calledFromDBus()) {
        return true;
    }
    const QDBusReply<QString> owner = connection().interface()->serviceOwner(QStringLiteral("org.freedesktop.NetworkManager"));
    if (owner.isValid() && owner.value() == message().service()) {
        return true;
    }
    agentWarning() << "refused a call from" << message().service();
    replyError(NotAuthorized, QStringLiteral("only NetworkManager may call this agent"));
    return false;
}

NMVariantMapMap TavroSecretAgent::GetSecrets(const NMVariantMapMap &connection,
                                             const QDBusObjectPath &connection_path,
                                             const QString &setting_name,
                                             const QStringList &hints,
                                             uint flags)
{
    Q_UNUSED(connection)
    Q_UNUSED(connection_path)
    Q_UNUSED(setting_name)
    Q_UNUSED(hints)
    Q_UNUSED(flags)
    if (!callerIsNetworkManager()) {
        return {};
    }
    return {};
}

void TavroSecretAgent::CancelGetSecrets(const QDBusObjectPath &connection_path, const QString &setting_name)
{
    Q_UNUSED(connection_path)
    Q_UNUSED(setting_name)
}

void TavroSecretAgent::SaveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path)
{
    Q_UNUSED(connection)
    Q_UNUSED(connection_path)
    if (!callerIsNetworkManager()) {
        return;
    }
}

void TavroSecretAgent::DeleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path)
{
    Q_UNUSED(connection)
    Q_UNUSED(connection_path)
    if (!callerIsNetworkManager()) {
        return;
    }
}
