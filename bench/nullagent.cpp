// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A secret agent that does nothing but answer: every GetSecrets gets the same
// made-up psk from memory. Its latency through NetworkManager is the part of
// an answer no agent can avoid.

#include <NetworkManagerQt/SecretAgent>

#include <QDBusMetaType>
#ifdef TAVRO_NULL_AGENT_WIDGETS
#include <QApplication>
#else
#include <QCoreApplication>
#endif

namespace {

class NullAgent : public NetworkManager::SecretAgent
{
    Q_OBJECT
public:
    explicit NullAgent(const QString &secret)
        : NetworkManager::SecretAgent(QStringLiteral("tavronullagent"))
        , m_secret(secret)
    { }

public Q_SLOTS:
    NMVariantMapMap GetSecrets(const NMVariantMapMap &, const QDBusObjectPath &, const QString &setting_name, const QStringList &, uint) override
    {
        return { { setting_name, { { QStringLiteral("psk"), m_secret } } } };
    }
    void CancelGetSecrets(const QDBusObjectPath &, const QString &) override { }
    void SaveSecrets(const NMVariantMapMap &, const QDBusObjectPath &) override { }
    void DeleteSecrets(const NMVariantMapMap &, const QDBusObjectPath &) override { }

private:
    const QString m_secret;
};

} // namespace

int main(int argc, char **argv)
{
#ifdef TAVRO_NULL_AGENT_WIDGETS
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    // From the environment rather than the command line, which every user can read.
    const QString secret = qEnvironmentVariable("TAVRO_NULL_AGENT_SECRET");
    if (secret.isEmpty()) {
        qCritical("tavro-null-agent: set TAVRO_NULL_AGENT_SECRET to the psk it is to answer with");
        return 2;
    }
    qDBusRegisterMetaType<NMVariantMapMap>();
    NullAgent agent(secret);
    return app.exec();
}

#include "nullagent.moc"
