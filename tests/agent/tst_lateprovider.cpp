/*
 * Checks that an agent started on a session bus without a Secret Service serves requests once a
 * provider has come up. The test plays NetworkManager's side, which has to serve before the agent
 * process starts and registers with it. One connection then goes through a save that must fail,
 * the start of the provider, and a save and a read that must succeed, all with the same agent
 * process.
 */
#include "tavrotestbed.h"

#include <QTest>
#include <QUuid>

#include <memory>

using namespace testbed;

namespace {
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");

// The key goes in with the profile for a save; the later read passes an empty string here.
NMVariantMapMap wifiProfile(const QString &uuid, const QString &key)
{
    return connectionProfile(
        uuid,
        QStringLiteral("Cafe"),
        QStringLiteral("802-11-wireless"),
        { { wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u }, { psk, key } } } });
}

QString describe(const AgentReply &reply)
{
    return reply.isError() ? reply.errorName + QStringLiteral(": ") + reply.errorMessage : QStringLiteral("a reply");
}
} // namespace

// The agent starts with the session, which may bring its Secret Service up
// later: the program starts on a session bus without one, and the provider
// comes afterwards.
class TestLateProvider : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void servesOnceTheProviderIsThere();

private:
    std::unique_ptr<NetworkManagerSide> m_networkManager;
    std::unique_ptr<AgentProcess> m_agent;
    LateProvider m_provider;
};

void TestLateProvider::initTestCase()
{
    m_networkManager = std::make_unique<NetworkManagerSide>();
    QVERIFY(m_networkManager->isServing());
    m_agent = std::make_unique<AgentProcess>();
    QVERIFY(m_agent->start());
    QVERIFY(m_networkManager->waitForRegistration());
}

void TestLateProvider::cleanupTestCase()
{
    m_agent.reset();
}

void TestLateProvider::servesOnceTheProviderIsThere()
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The early and the late save carry different keys, so the read at the end tells which of them
    // was stored.
    const AgentReply early = m_networkManager->saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-early-psk")));
    QVERIFY2(early.isError(), "a save without any Secret Service succeeded");

    QVERIFY(m_provider.start());

    const AgentReply saved = m_networkManager->saveSecrets(wifiProfile(uuid, QStringLiteral("made-up-late-psk")));
    QVERIFY2(!saved.isError(), qPrintable(describe(saved)));
    // Exactly one item: the failed early save has left none that turns up later.
    QCOMPARE(TestKeyring::itemsOf(uuid).size(), 1);
    const AgentReply served = m_networkManager->getSecrets(wifiProfile(uuid, QString()), wirelessSecurity);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    QCOMPARE(served.secrets.value(wirelessSecurity).value(psk).toString(), QStringLiteral("made-up-late-psk"));
    QVERIFY(m_agent->isRunning());
}

TAVRO_TESTBED_MAIN_NO_KEYRING(TestLateProvider)
#include "tst_lateprovider.moc"
