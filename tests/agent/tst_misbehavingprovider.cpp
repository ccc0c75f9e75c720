// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QLoggingCategory>
#include <QTest>

#include <libsecret/secret.h>

#include <memory>

using namespace testbed;

Q_DECLARE_METATYPE(testbed::StandInSecretService::Answer)

namespace {
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString agentCanceled = agentErrors + QStringLiteral("AgentCanceled");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");
const QString leapPassword = QStringLiteral("leap-password");
const uint allowInteraction = 1;
const uint userRequested = 4;

using Answer = StandInSecretService::Answer;

NMVariantMapMap wifiProfile(const QString &uuid)
{
    const QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    return connectionProfile(uuid, QStringLiteral("Cafe"), QStringLiteral("802-11-wireless"), { { wirelessSecurity, security } });
}

QString describe(const AgentReply &reply)
{
    return reply.isError() ? reply.errorName + QStringLiteral(": ") + reply.errorMessage : QStringLiteral("a reply");
}

QString secretOf(const AgentReply &reply, const QString &key = psk)
{
    return reply.secrets.value(wirelessSecurity).value(key).toString();
}
} // namespace

// A Secret Service that misbehaves on purpose (the test bed's stand-in, on
// the bare session bus): whatever it does, the agent stays up, answers every
// request, and never answers "nothing is stored" for items it could not read.
class TestMisbehavingProvider : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void survivesAnAnnouncementBeforeItsProperties();
    void answersEveryCall_data();
    void answersEveryCall();
    void providerLeavesMidSearch_data();
    void providerLeavesMidSearch();
    void searchedAgainWhenBack_data();
    void searchedAgainWhenBack();
    void wrongSessionReadingIsDropped();
    void hangingCallHoldsOnlyItsRequest_data();
    void hangingCallHoldsOnlyItsRequest();
    void hangingStoreHoldsOnlyItsRequests();
    void writeAnsweredAsCancelled_data();
    void writeAnsweredAsCancelled();

private:
    // A connection with its psk in the stand-in.
    QString storedPsk(const QString &secret);
    void comeBack();

    std::unique_ptr<RegisteredAgent> m_agent;
    std::unique_ptr<StandInSecretService> m_service;
};

void TestMisbehavingProvider::initTestCase()
{
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

// Each case starts with a service of its own, and libsecret with no session.
void TestMisbehavingProvider::init()
{
    secret_service_disconnect();
    m_service = std::make_unique<StandInSecretService>();
    QVERIFY(m_service->start());
}

void TestMisbehavingProvider::cleanup()
{
    m_service.reset();
    if (!m_agent->networkManager().isServing()) {
        comeBack();
    }
}

QString TestMisbehavingProvider::storedPsk(const QString &secret)
{
    const QString uuid = newUuid();
    m_service->addItem({ uuid, wirelessSecurity, psk, { secret.toUtf8() } });
    return uuid;
}

void TestMisbehavingProvider::comeBack()
{
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const int registered = networkManager.registrations().size();
    QVERIFY(networkManager.connection().registerService(QStringLiteral("org.freedesktop.NetworkManager")));
    QTRY_VERIFY(networkManager.registrations().size() > registered);
}

// A provider started anew announces its collection before libsecret's proxy
// has read the service's properties again (and once with a wrong argument):
// libsecret 0.20.5's own handler of the signal would crash the agent. Once
// the proxy has read them, the same signals reach libsecret.
void TestMisbehavingProvider::survivesAnAnnouncementBeforeItsProperties()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    const LogCapture log;
    const QString leftOut = QStringLiteral("a keyring signal libsecret cannot handle yet, left out:");
    const QString uuid = storedPsk(QStringLiteral("made-up-announced-psk"));
    const AgentReply first = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
    QCOMPARE(secretOf(first), QStringLiteral("made-up-announced-psk"));

    // A request under way holds libsecret's service while the provider
    // starts anew; the test holds it here, so that no timing decides.
    g_autoptr(SecretService) held = nullptr;
    secret_service_get(
        SECRET_SERVICE_NONE,
        nullptr,
        [](GObject *, GAsyncResult *result, gpointer service) { *static_cast<SecretService **>(service) = secret_service_get_finish(result, nullptr); },
        &held);
    QTRY_VERIFY(held);
    const int reads = m_service->calls(QStringLiteral("GetAll"));
    QVERIFY(m_service->start(true));
    // libsecret's proxy has seen the new owner, and the signals after it.
    QTRY_VERIFY(m_service->calls(QStringLiteral("GetAll")) > reads);
    QVERIFY(m_agent->networkManager().pingAgent());

    const AgentReply again = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
    QVERIFY2(!again.isError(), qPrintable(describe(again)));
    QCOMPARE(secretOf(again), QStringLiteral("made-up-announced-psk"));
    const int leftOutEarly = log.linesContaining(leftOut).size();
    QVERIFY(leftOutEarly > 0);

    const auto collectionsRead = [&held] {
        g_autoptr(GVariant) collections = g_dbus_proxy_get_cached_property(G_DBUS_PROXY(held), "Collections");
        return collections != nullptr;
    };
    QTRY_VERIFY(collectionsRead());
    m_service->announce();
    QCOMPARE(secretOf(m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity)), QStringLiteral("made-up-announced-psk"));
    QCOMPARE(log.linesContaining(leftOut).size(), leftOutEarly);
}

void TestMisbehavingProvider::answersEveryCall_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("served"); // with the psk; else an error

    QTest::newRow("properties late") << QStringLiteral("GetAll") << Answer::Late << true;
    QTest::newRow("session late") << QStringLiteral("OpenSession") << Answer::Late << true;
    QTest::newRow("search late") << QStringLiteral("SearchItems") << Answer::Late << true;
    QTest::newRow("secrets late") << QStringLiteral("GetSecrets") << Answer::Late << true;
    // libsecret does without the properties.
    QTest::newRow("properties fail") << QStringLiteral("GetAll") << Answer::Error << true;
    QTest::newRow("session fails") << QStringLiteral("OpenSession") << Answer::Error << false;
    QTest::newRow("search fails") << QStringLiteral("SearchItems") << Answer::Error << false;
    QTest::newRow("secrets fail") << QStringLiteral("GetSecrets") << Answer::Error << false;
    // An error that reads "cancelled" is a failure when nobody cancelled.
    QTest::newRow("session answered as cancelled") << QStringLiteral("OpenSession") << Answer::Cancelled << false;
    QTest::newRow("search answered as cancelled") << QStringLiteral("SearchItems") << Answer::Cancelled << false;
    QTest::newRow("secrets answered as cancelled") << QStringLiteral("GetSecrets") << Answer::Cancelled << false;
}

// A request without interaction: the stored psk, or the keyring's error,
// never an empty success.
void TestMisbehavingProvider::answersEveryCall()
{
    QFETCH(QString, method);
    QFETCH(Answer, answer);
    QFETCH(bool, served);

    const QString uuid = storedPsk(QStringLiteral("made-up-slow-psk"));
    m_service->setAnswer(method, answer);
    const AgentReply reply = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
    QVERIFY(m_service->calls(method) > 0);
    if (served) {
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
        QCOMPARE(secretOf(reply), QStringLiteral("made-up-slow-psk"));
    } else {
        QVERIFY2(reply.isError() && reply.errorMessage.contains(QLatin1String("made-up failure")), qPrintable(describe(reply)));
    }
}

void TestMisbehavingProvider::providerLeavesMidSearch_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::addColumn<uint>("flags");

    QTest::newRow("gone, no interaction: an error") << false << 0u;
    QTest::newRow("gone, interaction allowed: an error, no prompt") << false << allowInteraction;
    QTest::newRow("started anew: the psk") << true << 0u;
}

// The provider leaves after it answered SearchItems, before GetSecrets: the
// items it found are not "nothing stored".
void TestMisbehavingProvider::providerLeavesMidSearch()
{
    QFETCH(bool, comesBack);
    QFETCH(uint, flags);

    const QString uuid = storedPsk(QStringLiteral("made-up-left-psk"));
    // A session is open before the search, as in a running desktop.
    QCOMPARE(secretOf(m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity)), QStringLiteral("made-up-left-psk"));
    m_service->leaveAfter(QStringLiteral("SearchItems"), comesBack);
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(wifiProfile(uuid), wirelessSecurity, {}, flags);
    // A prompt would hold the call well past this.
    const AgentReply reply = AgentCaller::waitForReply(call, 15000);
    if (comesBack) {
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
        QCOMPARE(secretOf(reply), QStringLiteral("made-up-left-psk"));
    } else {
        QCOMPARE(reply.errorName, agentErrors + QStringLiteral("InternalError"));
        QVERIFY(!m_service->isServing());
    }
}

void TestMisbehavingProvider::searchedAgainWhenBack_data()
{
    QTest::addColumn<bool>("askedBefore");

    QTest::newRow("asked for the first time") << false;
    QTest::newRow("asked again: the items it read last go out beside the search") << true;
}

// The provider is gone for GetSecrets and back for the search after: the
// search is made again, in a new session.
void TestMisbehavingProvider::searchedAgainWhenBack()
{
    QFETCH(bool, askedBefore);

    const QString uuid = storedPsk(QStringLiteral("made-up-back-psk"));
    if (askedBefore) {
        QCOMPARE(secretOf(m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity)), QStringLiteral("made-up-back-psk"));
    }
    const int searches = m_service->calls(QStringLiteral("SearchItems"));
    m_service->setAnswer(QStringLiteral("GetSecrets"), Answer::NoOwner);
    connect(m_service.get(), &StandInSecretService::called, this, [this, searches](const QString &method) {
        if (method == QLatin1String("SearchItems") && m_service->calls(method) == searches + 2) {
            m_service->setAnswer(QStringLiteral("GetSecrets"), Answer::Now);
        }
    });

    const AgentReply reply = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(secretOf(reply), QStringLiteral("made-up-back-psk"));
    QCOMPARE(m_service->calls(QStringLiteral("SearchItems")), searches + 2);
}

// One item cannot be decoded in the first session (its text is not UTF-8,
// as a wrong session key gives): the other item's reading in that session
// is dropped with it, and both come from the second session.
void TestMisbehavingProvider::wrongSessionReadingIsDropped()
{
    const QString uuid = newUuid();
    m_service->addItem({ uuid, wirelessSecurity, psk, { QByteArrayLiteral("made-up-stale-psk"), QByteArrayLiteral("made-up-right-psk") } });
    m_service->addItem({ uuid, wirelessSecurity, leapPassword, { QByteArrayLiteral("\xff\xfe made-up"), QByteArrayLiteral("made-up-right-leap") } });
    const int sessions = m_service->sessions();

    const AgentReply reply = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity);
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(m_service->sessions(), sessions + 2);
    QCOMPARE(secretOf(reply, psk), QStringLiteral("made-up-right-psk"));
    QCOMPARE(secretOf(reply, leapPassword), QStringLiteral("made-up-right-leap"));
}

void TestMisbehavingProvider::hangingCallHoldsOnlyItsRequest_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("networkManagerLeaves"); // else it cancels

    for (const char *method : { "GetAll", "OpenSession", "SearchItems", "Unlock", "GetSecrets" }) {
        QTest::addRow("%s never answered, cancelled", method) << QString::fromLatin1(method) << false;
        QTest::addRow("%s never answered, NetworkManager leaves", method) << QString::fromLatin1(method) << true;
    }
}

// A call the provider never answers holds its request until NetworkManager
// cancels it or leaves, and then nothing more: the next request is served.
void TestMisbehavingProvider::hangingCallHoldsOnlyItsRequest()
{
    QFETCH(QString, method);
    QFETCH(bool, networkManagerLeaves);

    const QString uuid = newUuid();
    // A locked item, so that the search asks to unlock it: only a request
    // the user started may have the keyring unlocked at once.
    const bool locked = method == QLatin1String("Unlock");
    const uint flags = locked ? (allowInteraction | userRequested) : 0;
    m_service->addItem({ uuid, wirelessSecurity, psk, { QByteArrayLiteral("made-up-held-psk") }, locked });
    m_service->setAnswer(method, Answer::Never);
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusPendingCall stuck = networkManager.getSecretsAsync(wifiProfile(uuid), wirelessSecurity, {}, flags);
    QTRY_VERIFY(m_service->calls(method) > 0);

    if (networkManagerLeaves) {
        QVERIFY(networkManager.leave());
        QVERIFY(networkManager.pingAgent());
        comeBack();
    } else {
        QVERIFY(!networkManager.cancelGetSecrets(wirelessSecurity).isError());
        QCOMPARE(AgentCaller::waitForReply(stuck, 2000).errorName, agentCanceled);
    }

    m_service->setAnswer(method, Answer::Now);
    const AgentReply served = AgentCaller::waitForReply(networkManager.getSecretsAsync(wifiProfile(uuid), wirelessSecurity, {}, flags), 15000);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QCOMPARE(secretOf(served), QStringLiteral("made-up-held-psk"));
}

// A store the provider never answers holds its SaveSecrets, and the keyring's
// turn: a request queued behind it still ends at once when it is cancelled,
// and the store ends with an error when its provider quits.
void TestMisbehavingProvider::hangingStoreHoldsOnlyItsRequests()
{
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusObjectPath otherPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/2"));
    const QString other = storedPsk(QStringLiteral("made-up-other-psk"));
    m_service->setAnswer(QStringLiteral("CreateItem"), Answer::Never);
    NMVariantMapMap saved = wifiProfile(newUuid());
    saved[wirelessSecurity].insert(psk, QStringLiteral("made-up-unanswered-psk"));
    const QDBusPendingCall save = networkManager.saveSecretsAsync(saved);
    QTRY_VERIFY(m_service->calls(QStringLiteral("CreateItem")) > 0);

    const QDBusPendingCall queued = networkManager.getSecretsAsync(wifiProfile(other), wirelessSecurity, {}, 0, otherPath);
    QVERIFY(networkManager.pingAgent());
    QVERIFY(!networkManager.cancelGetSecrets(wirelessSecurity, otherPath).isError());
    QCOMPARE(AgentCaller::waitForReply(queued, 2000).errorName, agentCanceled);
    QVERIFY(!save.isFinished());

    m_service->leave();
    QVERIFY(AgentCaller::waitForReply(save, 15000).isError());
    m_service->setAnswer(QStringLiteral("CreateItem"), Answer::Now);
    QVERIFY(m_service->start());
    const AgentReply served = networkManager.getSecrets(wifiProfile(other), wirelessSecurity, {}, 0, otherPath);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QCOMPARE(secretOf(served), QStringLiteral("made-up-other-psk"));
}

void TestMisbehavingProvider::writeAnsweredAsCancelled_data()
{
    QTest::addColumn<bool>("save"); // else a removal
    QTest::addColumn<QString>("method");

    QTest::newRow("save, its session") << true << QStringLiteral("OpenSession");
    QTest::newRow("save, its store") << true << QStringLiteral("CreateItem");
    QTest::newRow("removal, its search") << false << QStringLiteral("SearchItems");
}

// A save or removal whose keyring call comes back "cancelled", though the
// agent cancelled nothing, ends with an error and leaves the keyring to the
// next request.
void TestMisbehavingProvider::writeAnsweredAsCancelled()
{
    QFETCH(bool, save);
    QFETCH(QString, method);

    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QString other = storedPsk(QStringLiteral("made-up-next-psk"));
    NMVariantMapMap written = wifiProfile(newUuid());
    written[wirelessSecurity].insert(psk, QStringLiteral("made-up-lost-psk"));
    m_service->setAnswer(method, Answer::Cancelled);
    const QDBusPendingCall call = save ? networkManager.saveSecretsAsync(written) : networkManager.deleteSecretsAsync(written);
    const AgentReply reply = AgentCaller::waitForReply(call, 15000);
    QVERIFY(m_service->calls(method) > 0);
    QVERIFY2(reply.isError() && reply.errorMessage.contains(QLatin1String("made-up failure")), qPrintable(describe(reply)));

    m_service->setAnswer(method, Answer::Now);
    const AgentReply served = networkManager.getSecrets(wifiProfile(other), wirelessSecurity);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QCOMPARE(secretOf(served), QStringLiteral("made-up-next-psk"));
}

TAVRO_TESTBED_MAIN_NO_KEYRING(TestMisbehavingProvider)
#include "tst_misbehavingprovider.moc"
