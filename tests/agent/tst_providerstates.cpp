// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

// The session's path is one of libsecret's calls it marks unstable.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <memory>

using namespace testbed;

namespace {
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");
const uint allowInteraction = 1;

// The agent owns the key; `key` empty: NetworkManager sends none.
NMVariantMapMap wifiProfile(const QString &uuid, const QString &key = QString())
{
    QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    if (!key.isEmpty()) {
        security.insert(psk, key);
    }
    return connectionProfile(uuid, QStringLiteral("Cafe"), QStringLiteral("802-11-wireless"), { { wirelessSecurity, security } });
}

QString describe(const AgentReply &reply)
{
    return reply.isError() ? reply.errorName + QStringLiteral(": ") + reply.errorMessage : QStringLiteral("a reply");
}

QString pskOf(const AgentReply &reply)
{
    return reply.secrets.value(wirelessSecurity).value(psk).toString();
}

// Closes the session of libsecret's shared service, which the in-process
// agent's secrets travel in, as its owner: the provider forgets it, while
// libsecret still holds its path.
bool closeAgentSession()
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    const gchar *session = service ? secret_service_get_session_dbus_path(service) : nullptr;
    if (!session) {
        qWarning("no session to close: %s", error ? error->message : "none open");
        return false;
    }
    GDBusProxy *proxy = G_DBUS_PROXY(service);
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(g_dbus_proxy_get_connection(proxy),
                                                            g_dbus_proxy_get_name(proxy),
                                                            session,
                                                            "org.freedesktop.Secret.Session",
                                                            "Close",
                                                            nullptr,
                                                            nullptr,
                                                            G_DBUS_CALL_FLAGS_NONE,
                                                            5000,
                                                            nullptr,
                                                            &error);
    if (!reply) {
        qWarning("closing %s failed: %s", session, error->message);
    }
    return reply != nullptr;
}

// KeePassXC's own window interface, which locks and opens its databases.
QDBusInterface keePassXcWindow()
{
    return QDBusInterface(QStringLiteral("org.keepassxc.KeePassXC.MainWindow"),
                          QStringLiteral("/keepassxc"),
                          QStringLiteral("org.keepassxc.KeePassXC.MainWindow"),
                          QDBusConnection::sessionBus());
}
} // namespace

// Providers that are not ready when the agent needs them. The agent starts with
// the session, which may bring its Secret Service up later; and a provider may
// hold a call while it asks its user to unlock. The test's session bus has no
// provider until the test starts one of its own there.
class TestProviderStates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void servesOnceTheProviderIsThere();
    void servesWhenItsSessionIsGone_data();
    void servesWhenItsSessionIsGone();
    void servesInEveryNewSession();
    // Leaves KeePassXC's database locked.
    void unlockPromptHoldsOnlyItsConnection();
    void grantedUnlockServes();

private:
    std::unique_ptr<RegisteredAgent> m_agent;
    LateProvider m_provider;
};

void TestProviderStates::initTestCase()
{
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestProviderStates::cleanupTestCase()
{
    m_agent.reset();
}

void TestProviderStates::servesOnceTheProviderIsThere()
{
    const QString uuid = newUuid();
    const AgentReply early = m_agent->networkManager().saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-early-psk")));
    QVERIFY2(early.isError(), "a save without any Secret Service succeeded");

    QVERIFY(m_provider.start());

    const AgentReply saved = m_agent->networkManager().saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-late-psk")));
    QVERIFY2(!saved.isError(), qPrintable(describe(saved)));
    QCOMPARE(TestKeyring::itemsOf(uuid).size(), 1);
    const AgentReply served = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QCOMPARE(served.secrets.value(wirelessSecurity).value(psk).toString(), QStringLiteral("made-up-late-psk"));
}

void TestProviderStates::servesWhenItsSessionIsGone_data()
{
    QTest::addColumn<bool>("restart");

    QTest::newRow("session closed under the agent") << false;
    QTest::newRow("provider started anew") << true;
}

// The session the agent's secrets travel in is gone between two requests:
// closed under it (kwalletd5 calls a session it got wrong unknown), or gone with the
// provider that had it. Both requests are answered.
void TestProviderStates::servesWhenItsSessionIsGone()
{
    QFETCH(bool, restart);

    if (!m_provider.isStarted()) {
        QVERIFY(m_provider.start());
    }
    const QString uuid = newUuid();
    QVERIFY(!m_agent->networkManager().saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-before-psk"))).isError());
    QCOMPARE(pskOf(m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity)), QStringLiteral("made-up-before-psk"));

    LogCapture log;
    if (restart) {
        QVERIFY(m_provider.start());
        QVERIFY(!m_agent->networkManager().saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-before-psk"))).isError());
    } else {
        QVERIFY(closeAgentSession());
        const AgentReply read = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
        QVERIFY2(!read.isError(), qPrintable(describe(read)));
        QCOMPARE(pskOf(read), QStringLiteral("made-up-before-psk"));
        if (keyringProvider() == KeyringProvider::KeePassXC) {
            QSKIP("KeePassXC 2.7 takes a store in a session it does not know through a prompt, and keeps the item's old secret without an error");
        }
        QVERIFY(closeAgentSession());
    }
    const AgentReply saved = m_agent->networkManager().saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-after-psk")));
    QVERIFY2(!saved.isError(), qPrintable(describe(saved)));
    QCOMPARE(pskOf(m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity)), QStringLiteral("made-up-after-psk"));
    if (!restart) {
        // Once for each call at least: a new kwalletd5 session may fail in its turn.
        const QStringList renewals = log.linesContaining(QStringLiteral("the keyring has lost our session"));
        QVERIFY2(renewals.size() >= 2, qPrintable(renewals.join(QLatin1Char('\n'))));
    }
}

// kwalletd5 fails libsecret's sessions now and then: it refuses a client
// public key shorter than 128 bytes (about one session in 270), and it agrees
// on a session key other than libsecret's (about one in 150), so that no
// secret can be read in that session. Each request here starts without a
// session, until both were met (some 40 s on average); each one is served.
void TestProviderStates::servesInEveryNewSession()
{
    if (keyringProvider() != KeyringProvider::KWallet) {
        QSKIP("only kwalletd5 fails sessions");
    }
    const QString uuid = newUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-session-psk"), QStringLiteral("Cafe")));
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    const LogCapture log;
    const QString refused = QStringLiteral("the keyring refused our session key");
    const QString renewed = QStringLiteral("the keyring has lost our session");
    int sessions = 0;
    for (; sessions < 1500 && !(log.contains(refused) && log.contains(renewed)); ++sessions) {
        // Without libsecret's service, the next request opens a session of its own.
        secret_service_disconnect();
        const AgentReply served = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
        QVERIFY2(!served.isError(), qPrintable(describe(served)));
        QCOMPARE(served.secrets.value(wirelessSecurity).value(psk).toString(), QStringLiteral("made-up-session-psk"));
    }
    QLoggingCategory::setFilterRules(QString());
    qInfo("%d sessions: %d keys refused, %d sessions renewed", sessions, int(log.linesContaining(refused).size()), int(log.linesContaining(renewed).size()));
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

// KeePassXC with its database locked answers an unlock with its own unlock
// window, and holds the call until someone answers that window, or for good.
// Requests of other connections go on meanwhile.
void TestProviderStates::unlockPromptHoldsOnlyItsConnection()
{
    if (keyringProvider() != KeyringProvider::KeePassXC) {
        QSKIP("KeePassXC's own: a locked database holds a store on its unlock window");
    }
    if (!m_provider.isStarted()) {
        QVERIFY(m_provider.start());
    }
    QDBusInterface window = keePassXcWindow();
    QVERIFY(window.call(QStringLiteral("lockAllDatabases")).type() == QDBusMessage::ReplyMessage);

    // The locked database may hold the key: with no notification service to
    // offer the unlock, KeePassXC's unlock window opens at once, and waits.
    const QString uuid = newUuid();
    const QDBusPendingCall held = m_agent->networkManager().getSecretsAsync(wifiProfile(uuid), wirelessSecurity, {}, allowInteraction);
    QCOMPARE(AgentCaller::waitForReply(held, 1000).errorName, QStringLiteral("testbed.Timeout"));

    // Another connection's request is served meanwhile, from what is open.
    const QDBusObjectPath otherPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/81"));
    QElapsedTimer timer;
    timer.start();
    const AgentReply served = m_agent->networkManager().getSecrets(wifiProfile(newUuid()), wirelessSecurity, {}, 0, otherPath);
    qInfo() << "another connection answered in" << timer.elapsed() << "ms while a request waits on KeePassXC's unlock window";
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QVERIFY(!held.isFinished());

    QVERIFY(!m_agent->networkManager().cancelGetSecrets(wirelessSecurity).isError());
    QCOMPARE(AgentCaller::waitForReply(held, 1000).errorName, agentErrors + QStringLiteral("AgentCanceled"));
}

void TestProviderStates::grantedUnlockServes()
{
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: a collection without a password unlocks without a prompt");
    }
    if (!m_provider.isStarted()) {
        QVERIFY(m_provider.start());
    }
    const QString uuid = newUuid();
    PasswordlessCollection collection;
    QVERIFY(TestKeyring::store(
        { { QStringLiteral("connection-uuid"), uuid }, { QStringLiteral("setting-name"), wirelessSecurity }, { QStringLiteral("setting-key"), psk } },
        QStringLiteral("Cafe key"),
        QStringLiteral("made-up-unlocked-psk"),
        TestKeyring::connectionSchema,
        collection.path()));
    QVERIFY(collection.lock());

    const DialogScript noDialog;
    const AgentReply served = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity, {}, allowInteraction);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QCOMPARE(served.secrets.value(wirelessSecurity).value(psk).toString(), QStringLiteral("made-up-unlocked-psk"));
    QVERIFY(!collection.isLocked());
}

TAVRO_TESTBED_MAIN_NO_KEYRING(TestProviderStates)
#include "tst_providerstates.moc"
