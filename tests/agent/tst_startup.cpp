// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrosecretagent.h"
#include "tavrotestbed.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
// Tests how a NetworkManager secret agent starts, registers and answers on the system bus, with a
// test-side NetworkManager as its peer. Some tests run the agent inside the test process through
// startAgent(), others launch the real program and judge it by its registration, its memory map or
// its log. A test builds its peer and agent, waits for registration before it sends requests, and
// leaves the two shared members to cleanup(). Tests that touch the keyring store an item under a
// fresh UUID, so that comparing and removing items by UUID concerns that test alone.
const QString agentIdentifier = QStringLiteral("tavroagent");
// Prefix of the D-Bus error names; the trailing dot lets a test append just the last part, such as
// "NotAuthorized".
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
// Expected both as the message of a D-Bus error reply and, in errorOutsideDBusCallIsLogged(),
// inside the logged warning, so the two tests hold the agent to the same text.
const QString emptyVpn = QStringLiteral("VPN map is empty");

// A WPA-PSK profile whose key the agent owns: what a peer would want to read.
NMVariantMapMap wifiProfile(const QString &uuid)
{
    return connectionProfile(uuid,
                             QStringLiteral("Cafe"),
                             QStringLiteral("802-11-wireless"),
                             { { wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } } } });
}

// Neither 802.1X nor Wi-Fi security: nothing the agent can save.
// A VPN profile without its "vpn" setting: a save of it is refused.
NMVariantMapMap emptyVpnProfile(const QString &uuid)
{
    // The "vpn" key is there but maps to an empty setting, which is what leads to the "VPN map is
    // empty" error.
    return connectionProfile(uuid, QStringLiteral("Office"), QStringLiteral("vpn"), { { QStringLiteral("vpn"), {} } });
}

// Turns the method name of a data row into the matching call. A name other than GetSecrets or
// SaveSecrets ends up as DeleteSecrets, so a misspelt row would not fail here. The setting name is
// passed for GetSecrets only; the other two take the whole profile.
AgentReply callAgent(AgentCaller &caller, const QString &method, const NMVariantMapMap &profile)
{
    if (method == QLatin1String("GetSecrets")) {
        return caller.getSecrets(profile, wirelessSecurity);
    }
    if (method == QLatin1String("SaveSecrets")) {
        return caller.saveSecrets(profile);
    }
    return caller.deleteSecrets(profile);
}
} // namespace

// Qt Test runs the private slots as tests, feeding a slot from the rows of its "_data" twin where
// there is one. Both members are null at the start of a row, and a test fills in only those it
// needs.
class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void registersInProcess_data();
    void registersInProcess();
    void programRegisters();
    void programStartsWithoutLibnm();
    void keyringAnswersNeedTheGlibLoop_data();
    void keyringAnswersNeedTheGlibLoop();
    void cancelGetSecretsChangesNothing_data();
    void cancelGetSecretsChangesNothing();
    void errorIsTheOneAnswer_data();
    void errorIsTheOneAnswer();
    void errorOutsideDBusCallIsLogged();
    void translations_data();
    void translations();
    void cleanup();

private:
    // Kept out of the slots section, since Qt Test would otherwise run it as a test of its own.
    void startAgent();

    std::unique_ptr<NetworkManagerSide> m_networkManager;
    std::unique_ptr<InProcessAgent> m_agent;
};

// Brings up the NetworkManager side first and returns once the agent has registered, so that
// callers can send requests straight away.
void TestStartup::startAgent()
{
    m_networkManager = std::make_unique<NetworkManagerSide>();
    m_agent = std::make_unique<InProcessAgent>();
    QVERIFY(m_networkManager->waitForRegistration(agentIdentifier));
}

// Qt Test calls this after every row, including failed and skipped ones. The agent goes before its
// peer, and the next row finds neither left over.
void TestStartup::cleanup()
{
    m_agent.reset();
    m_networkManager.reset();
}

void TestStartup::registersInProcess_data()
{
    QTest::addColumn<bool>("networkManagerFirst");

    QTest::newRow("NetworkManager already running") << true;
    QTest::newRow("NetworkManager starting after the agent") << false;
}

void TestStartup::registersInProcess()
{
    QFETCH(bool, networkManagerFirst);

    if (networkManagerFirst) {
        m_networkManager = std::make_unique<NetworkManagerSide>();
    }
    m_agent = std::make_unique<InProcessAgent>();
    // The late start: the agent already exists when NetworkManager appears, so it has to notice
    // the newcomer and register then.
    if (!networkManagerFirst) {
        m_networkManager = std::make_unique<NetworkManagerSide>();
    }
    QVERIFY(m_networkManager->isServing());
    QVERIFY(m_networkManager->waitForRegistration(agentIdentifier));
    // The agent shares the test process's system bus connection, so the sender must be that
    // connection's unique name. constLast() needs a non-empty list, which the wait above ensures.
    QCOMPARE(m_networkManager->registrations().constLast().sender, QDBusConnection::systemBus().baseService());
}

void TestStartup::programRegisters()
{
    m_networkManager = std::make_unique<NetworkManagerSide>();
    AgentProcess program;
    QVERIFY(program.start());
    QVERIFY2(m_networkManager->waitForRegistration(agentIdentifier), qPrintable(program.logLines().join(QLatin1Char('\n'))));
    const AgentRegistration registration = m_networkManager->registrations().constLast();
    // The bus is asked which process owns the registering name. This proves that the launched
    // program registered, and not some other agent on the same bus.
    QCOMPARE(qint64(m_networkManager->connection().interface()->servicePid(registration.sender).value()), program.pid());
    // VPN hints: without them NetworkManager lets no VPN plugin of the user ask during a connection.
    QVERIFY(registration.withCapabilities);
    QCOMPARE(registration.capabilities, uint(NetworkManager::SecretAgent::VpnHints));
}

// libnm and the TLS stack under it are loaded by the first VPN request only:
// at start they would hold about 3 MB of every session's agent.
void TestStartup::programStartsWithoutLibnm()
{
    m_networkManager = std::make_unique<NetworkManagerSide>();
    AgentProcess program;
    QVERIFY(program.start());
    // Registration marks the end of startup, so the map read next shows what the agent has loaded
    // by then.
    QVERIFY(m_networkManager->waitForRegistration(agentIdentifier));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.pid()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // A control for the two checks below: an empty or unreadable map would satisfy both of them,
    // but cannot contain the Qt D-Bus library.
    QVERIFY(mapped.contains("libQt5DBus"));
    // The slash and ".so" pin the exact library: "/usr/lib/libnm.so.0" matches,
    // "/usr/lib/libnma.so.0" does not.
    QVERIFY(!mapped.contains("/libnm.so"));
    QVERIFY(!mapped.contains("/libgnutls.so"));
}

void TestStartup::keyringAnswersNeedTheGlibLoop_data()
{
    QTest::addColumn<bool>("noGlib");

    QTest::newRow("GLib event loop: the keyring's answer arrives") << false;
    QTest::newRow("QT_NO_GLIB: a warning at start") << true;
}

// libsecret answers on GLib's main context, which only Qt's GLib event
// dispatcher runs.
void TestStartup::keyringAnswersNeedTheGlibLoop()
{
    QFETCH(bool, noGlib);

    m_networkManager = std::make_unique<NetworkManagerSide>();
    AgentProcess program;
    if (noGlib) {
        // Must be set before start(), because Qt picks its event dispatcher when the application
        // object is created.
        program.setEnvironmentValue(QStringLiteral("QT_NO_GLIB"), QStringLiteral("1"));
    }
    QVERIFY(program.start());
    QVERIFY2(m_networkManager->waitForRegistration(agentIdentifier), qPrintable(program.logLines().join(QLatin1Char('\n'))));
    const QString warning = QStringLiteral("no GLib event loop");
    if (noGlib) {
        QVERIFY2(program.waitForLogLine(warning), qPrintable(program.logLines().join(QLatin1Char('\n'))));
        // Without the GLib dispatcher a keyring lookup would get no answer, so this row ends at
        // the warning.
        return;
    }
    const QString uuid = newUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("made-up-psk-3"), QStringLiteral("Cafe key")));
    const AgentReply reply = m_networkManager->getSecrets(wifiProfile(uuid), wirelessSecurity, {}, 0);
    // The stored key coming back shows that the whole path works: request, keyring lookup, answer
    // on the GLib loop, reply. A missing setting or key would give an empty string here and fail.
    QCOMPARE(reply.secrets.value(wirelessSecurity).value(QStringLiteral("psk")).toString(), QStringLiteral("made-up-psk-3"));
    QVERIFY(!program.logContains(warning));
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

void TestStartup::cancelGetSecretsChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("settingName");

    QTest::newRow("Wi-Fi security") << QStringLiteral("/org/freedesktop/NetworkManager/Settings/3") << wirelessSecurity;
    QTest::newRow("vpn at the root path") << QStringLiteral("/") << QStringLiteral("vpn");
    QTest::newRow("no setting name") << QStringLiteral("/org/freedesktop/NetworkManager/Settings/999") << QString();
}

// A cancel with nothing pending must be answered once, without an error, a log line or a change in
// the keyring, whatever path and setting name it carries.
void TestStartup::cancelGetSecretsChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, settingName);

    startAgent();
    const QString uuid = newUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("made-up-psk-1"), QStringLiteral("Cafe key")));
    const QList<KeyringItem> before = TestKeyring::itemsOf(uuid);
    // Starts watching before the call, since the answer count below depends on having seen the
    // traffic.
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    const DialogScript noDialog;

    // Created after startup, so messages from registration do not count against the empty log
    // expected below.
    LogCapture log;
    const AgentReply reply = m_networkManager->cancelGetSecrets(settingName, QDBusObjectPath(path));
    QVERIFY2(!reply.isError(), qPrintable(reply.errorName + QLatin1Char(' ') + reply.errorMessage));
    QCOMPARE(monitor.settledAnswerCount(*m_networkManager, QStringLiteral("CancelGetSecrets")), 1);
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(TestKeyring::itemsOf(uuid), before);
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

void TestStartup::errorIsTheOneAnswer_data()
{
    QTest::addColumn<bool>("fromNetworkManager");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("emptyVpn");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("explanation"); // empty: not ours to fix

    const QString notAuthorized = agentErrors + QStringLiteral("NotAuthorized");
    QTest::newRow("GetSecrets from a peer that is not NetworkManager") << false << QStringLiteral("GetSecrets") << false << notAuthorized << QString();
    QTest::newRow("SaveSecrets from a peer that is not NetworkManager") << false << QStringLiteral("SaveSecrets") << false << notAuthorized << QString();
    QTest::newRow("DeleteSecrets from a peer that is not NetworkManager") << false << QStringLiteral("DeleteSecrets") << false << notAuthorized << QString();
    QTest::newRow("SaveSecrets of a VPN profile without its setting")
        << true << QStringLiteral("SaveSecrets") << true << agentErrors + QStringLiteral("InvalidConnection") << emptyVpn;
}

// Checks that a refused request gets exactly one answer, the error. A second reply, or a normal
// one beside the error, would make the count differ from 1.
void TestStartup::errorIsTheOneAnswer()
{
    QFETCH(bool, fromNetworkManager);
    QFETCH(QString, method);
    // This local flag hides the file-level text of the same name, which is why the expected
    // message arrives through the "explanation" column.
    QFETCH(bool, emptyVpn);
    QFETCH(QString, error);
    QFETCH(QString, explanation);

    startAgent();
    const QString uuid = newUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("made-up-psk-2"), QStringLiteral("Cafe key")));
    const QList<KeyringItem> before = TestKeyring::itemsOf(uuid);
    // A second caller aimed at the same agent, so that only the identity of the sender differs
    // from a genuine request.
    AgentCaller stranger;
    stranger.setAgent(m_networkManager->agent());
    AgentCaller &caller = fromNetworkManager ? *m_networkManager : stranger;
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    const DialogScript noDialog;

    const AgentReply reply = callAgent(caller, method, emptyVpn ? emptyVpnProfile(uuid) : wifiProfile(uuid));
    QCOMPARE(reply.errorName, error);
    if (!explanation.isEmpty()) {
        QCOMPARE(reply.errorMessage, explanation);
    }
    QCOMPARE(monitor.settledAnswerCount(caller, method), 1);
    // Refused strangers must leave the stored key untouched, which matters most for the
    // SaveSecrets and DeleteSecrets rows.
    if (!fromNetworkManager) {
        QCOMPARE(TestKeyring::itemsOf(uuid), before);
    }
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

// Calls the slot directly as C++, so there is no D-Bus message to reply to and the error has to
// surface as a warning. The expected line reads: [TavroSecretAgent] no D-Bus call to answer with
// error "VPN map is empty".
void TestStartup::errorOutsideDBusCallIsLogged()
{
    TavroSecretAgent agent(agentIdentifier);
    LogCapture log;
    agent.SaveSecrets(emptyVpnProfile(newUuid()), defaultConnectionPath());
    const QString line = QStringLiteral("[TavroSecretAgent] no D-Bus call to answer with error \"%1\"").arg(emptyVpn);
    // The save runs from the event loop, as every request does.
    QTRY_VERIFY2(log.contains(QtWarningMsg, line), qPrintable(log.texts().join(QLatin1Char('\n'))));
}

void TestStartup::translations_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");

    const QString success = QStringLiteral("debug: Translations load success");
    const QString failure = QStringLiteral("warning: Translations load fail");
    QTest::newRow("no catalogue") << QString() << failure << success;
    // Needs TAVRO_QM_DIR to be a string literal, as it is joined to the file name at compile time.
    QTest::newRow("German catalogue") << QStringLiteral(TAVRO_QM_DIR "/tavro-keyring_de.qm") << success << failure;
}

void TestStartup::translations()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, expected);
    QFETCH(QString, absent);

    QString why;
    if (!AgentProcess::canUseMountNamespaces(&why)) {
        // Skips the current row only. Both rows need the namespace, while the check for a built
        // catalogue below applies just to the row that names one.
        QSKIP(qPrintable(QStringLiteral("the catalogue folder is set up in a private mount namespace, and ") + why));
    }
    if (!catalogue.isEmpty() && !QFile::exists(catalogue)) {
        QSKIP(qPrintable(catalogue + QStringLiteral(" was not built (Qt's Linguist tools are missing)")));
    }

    // Declared before the program, so it is destroyed after it and the folder outlasts the process
    // using it.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/tavro-startup-%1-XXXXXX").arg(QCoreApplication::applicationPid()));
    QVERIFY(scratch.isValid());
    m_networkManager = std::make_unique<NetworkManagerSide>();
    AgentProcess program;
    program.setLauncher(AgentProcess::catalogueLauncher(scratch.path(), catalogue));
    program.setEnvironmentValue(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    program.setEnvironmentValue(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values inherited from the tester's
    // session could override the German locale.
    program.removeEnvironmentValue(QStringLiteral("LC_ALL"));
    program.removeEnvironmentValue(QStringLiteral("LC_MESSAGES"));
    QVERIFY(program.start());

    // Either way the agent goes on to register and serve.
    QVERIFY2(m_networkManager->waitForRegistration(agentIdentifier), qPrintable(program.logLines().join(QLatin1Char('\n'))));
    // A harmless request used as a probe: an answer without error shows the agent is serving, with
    // or without a catalogue.
    QVERIFY(!m_networkManager->cancelGetSecrets(wirelessSecurity).isError());
    QVERIFY2(program.waitForLogLine(expected), qPrintable(program.logLines().join(QLatin1Char('\n'))));
    // The absent line is looked for only after the stop, so that output from the whole run is
    // covered and not just what came before the expected line.
    program.stop();
    QVERIFY2(!program.logContains(absent), qPrintable(program.logLines().join(QLatin1Char('\n'))));
}

// The moc output is included below because the Q_OBJECT class is defined in a source file rather
// than a header.
TAVRO_TESTBED_MAIN(TestStartup)
#include "tst_startup.moc"
