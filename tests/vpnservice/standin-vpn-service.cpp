// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A VPN plugin service of our own that NetworkManager starts in a real
// plugin's place (standin.sh puts it over the plugin's program). It connects
// nowhere: on ConnectInteractive it asks the questions of its steering
// folder through SecretsRequired, one after the other, and records what
// NetworkManager called and what NewSecrets carried.
//
//   tavro-standin-vpn-service --steer DIR [--bus-name NAME]
//
// DIR/questions: one question a line, "message|hint|hint..." (read at
// ConnectInteractive); DIR/record: what happened, one line each.
#include <NetworkManagerQt/GenericTypes>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QTimer>

namespace {
const QString pluginPath = QStringLiteral("/org/freedesktop/NetworkManager/VPN/Plugin");
const QString networkManagerName = QStringLiteral("org.freedesktop.NetworkManager");

// NetworkManager's VPN service states.
enum ServiceState : uint {
    Init = 1,
    Starting = 3,
    Stopped = 6,
};

NMStringMap vpnSecretsOf(const NMVariantMapMap &connection)
{
    const QVariant secrets = connection.value(QStringLiteral("vpn")).value(QStringLiteral("secrets"));
    return secrets.canConvert<QDBusArgument>() ? qdbus_cast<NMStringMap>(secrets.value<QDBusArgument>()) : NMStringMap();
}
} // namespace

class StandInVpnService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.VPN.Plugin")
    Q_PROPERTY(uint State READ state)
public:
    explicit StandInVpnService(const QString &steerDir, QObject *parent = nullptr)
        : QObject(parent)
        , m_steerDir(steerDir)
    { }

    uint state() const { return m_state; }

    void record(const QString &line) const
    {
        QFile file(m_steerDir + QStringLiteral("/record"));
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            file.write(line.toUtf8() + '\n');
        }
    }

public Q_SLOTS:
    void Connect(const NMVariantMapMap &connection)
    {
        Q_UNUSED(connection)
        // Without interactive secrets there is no way to ask: the server's
        // question would fail the login.
        record(QStringLiteral("Connect"));
        setState(Starting);
    }

    void ConnectInteractive(const NMVariantMapMap &connection, const QVariantMap &details)
    {
        Q_UNUSED(connection)
        Q_UNUSED(details)
        record(QStringLiteral("ConnectInteractive"));
        readQuestions();
        QTimer::singleShot(0, this, [this] {
            setState(Starting);
            askNext();
        });
    }

    QString NeedSecrets(const NMVariantMapMap &settings)
    {
        Q_UNUSED(settings)
        record(QStringLiteral("NeedSecrets"));
        return QString();
    }

    void NewSecrets(const NMVariantMapMap &connection)
    {
        const NMStringMap secrets = vpnSecretsOf(connection);
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
            record(QStringLiteral("NewSecrets ") + it.key() + QLatin1Char('=') + it.value());
        }
        QTimer::singleShot(0, this, &StandInVpnService::askNext);
    }

    void Disconnect()
    {
        record(QStringLiteral("Disconnect"));
        setState(Stopped);
        // Long enough for the signal and the reply to leave.
        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
    }

    void SetConfig(const QVariantMap &) { }
    void SetIp4Config(const QVariantMap &) { }
    void SetIp6Config(const QVariantMap &) { }
    void SetFailure(const QString &reason) { record(QStringLiteral("SetFailure ") + reason); }

Q_SIGNALS:
    void StateChanged(uint state);
    void SecretsRequired(const QString &message, const QStringList &secrets);
    void Config(const QVariantMap &config);
    void Ip4Config(const QVariantMap &config);
    void Ip6Config(const QVariantMap &config);
    void LoginBanner(const QString &banner);
    void Failure(uint reason);

private:
    void setState(uint state)
    {
        m_state = state;
        Q_EMIT StateChanged(state);
    }

    void readQuestions()
    {
        QFile file(m_steerDir + QStringLiteral("/questions"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            m_questions.append(line.split(QLatin1Char('|')));
        }
    }

    void askNext()
    {
        if (m_questions.isEmpty()) {
            return;
        }
        const QStringList question = m_questions.takeFirst();
        record(QStringLiteral("SecretsRequired ") + question.join(QLatin1Char('|')));
        Q_EMIT SecretsRequired(question.constFirst(), question.mid(1));
    }

    const QString m_steerDir;
    uint m_state = Init;
    QList<QStringList> m_questions;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<NMStringMap>();
    qDBusRegisterMetaType<NMVariantMapMap>();

    QCommandLineParser parser;
    const QCommandLineOption steer(QStringLiteral("steer"), QStringLiteral("steering folder"), QStringLiteral("dir"));
    // Given by NetworkManager to a plugin that supports several connections.
    const QCommandLineOption busName(QStringLiteral("bus-name"), QStringLiteral("bus name"), QStringLiteral("name"));
    parser.addOptions({ steer, busName });
    parser.process(app);
    if (!parser.isSet(steer)) {
        qCritical("--steer is needed");
        return 2;
    }

    StandInVpnService service(parser.value(steer));
    const QString name = parser.isSet(busName) ? parser.value(busName) : QStringLiteral("org.freedesktop.NetworkManager.openvpn");
    service.record(QStringLiteral("START ") + name);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerObject(pluginPath, &service, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties) ||
        !bus.registerService(name)) {
        qCritical("cannot serve %s on the system bus", qPrintable(name));
        return 1;
    }
    // It ends with NetworkManager, as the real plugins do.
    QDBusServiceWatcher networkManager(networkManagerName, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&networkManager, &QDBusServiceWatcher::serviceUnregistered, &app, &QCoreApplication::quit);
    return app.exec();
}

#include "standin-vpn-service.moc"
