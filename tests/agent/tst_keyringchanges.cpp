// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace testbed;

namespace {
// The test's profile, the attributes of its items and the lookup in the reply all use this one
// name. Were one of them to differ, the answer would come back empty instead of failing outright.
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");
const QString leapPassword = QStringLiteral("leap-password");

// The flag 1 marks the key as agent-owned, and the profile itself carries no psk. Whatever key an
// answer holds therefore did not come from the request.
NMVariantMapMap pskProfile(const QString &uuid)
{
    const QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    return connectionProfile(uuid, QStringLiteral("Cafe"), QStringLiteral("802-11-wireless"), { { wirelessSecurity, security } });
}

// Picks out the item that changeInPlace() is to alter. Once the first row has given the item
// another setting-key, these attributes no longer describe it, so the test cleans up by UUID
// instead.
QMap<QString, QString> pskItem(const QString &uuid)
{
    return { { QStringLiteral("connection-uuid"), uuid }, { QStringLiteral("setting-name"), wirelessSecurity }, { QStringLiteral("setting-key"), psk } };
}

using Change = std::function<bool(const QString &uuid)>;
} // namespace

// Lets a QVariant hold the function, which a QTest data column needs. The macro specialises a
// template of Qt's and has to stand in the global namespace, after the alias is known.
Q_DECLARE_METATYPE(Change)

// Another program changes a connection's items between two requests: the
// agent answers with what the keyring holds now, whatever it remembered of
// the items from the requests before.
class TestKeyringChanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void answersWhatTheKeyringHoldsNow_data();
    void answersWhatTheKeyringHoldsNow();

private:
    QVariantMap ask(const QString &uuid);

    std::unique_ptr<RegisteredAgent> m_agent;
};

void TestKeyringChanges::initTestCase()
{
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestKeyringChanges::cleanupTestCase()
{
    m_agent.reset();
}

// Returns the secrets of the one setting, so a row can compare a whole map: a key too many fails
// as surely as a missing one. An error becomes a map with the single key "error", which matches no
// row. A reply without the setting gives an empty map.
QVariantMap TestKeyringChanges::ask(const QString &uuid)
{
    const AgentReply reply = m_agent->networkManager().getSecrets(pskProfile(uuid), wirelessSecurity);
    if (reply.isError()) {
        qWarning("%s: %s", qPrintable(reply.errorName), qPrintable(reply.errorMessage));
        return { { QStringLiteral("error"), reply.errorName } };
    }
    return reply.secrets.value(wirelessSecurity);
}

void TestKeyringChanges::answersWhatTheKeyringHoldsNow_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<bool>("attributesChanged");

    const QString first = QStringLiteral("made-up-first-psk");
    // kwalletd5 announces no change of an item's attributes: only reading them finds it.
    QTest::newRow("the item given another key") << Change([](const QString &uuid) {
        // The item keeps its secret and changes its key from psk to leap-password, so the answer
        // must be leap-password with the first psk's text, and no psk beside it.
        return TestKeyring::changeInPlace(pskItem(uuid), { { QStringLiteral("setting-key"), leapPassword } });
    }) << QVariantMap { { leapPassword, first } }
                                                << true;
    QTest::newRow("the item given another secret") << Change([](const QString &uuid) {
        return TestKeyring::changeInPlace(pskItem(uuid), {}, QStringLiteral("made-up-second-psk"));
    }) << QVariantMap { { psk, QStringLiteral("made-up-second-psk") } }
                                                   << false;
    QTest::newRow("a second item") << Change([](const QString &uuid) {
        return TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, leapPassword, QStringLiteral("made-up-leap"), QStringLiteral("Cafe leap"));
    }) << QVariantMap { { psk, first }, { leapPassword, QStringLiteral("made-up-leap") } }
                                   << false;
    QTest::newRow("the item removed and written anew") << Change([](const QString &uuid) {
        // The new item is stored only after the removal succeeded, so an old item cannot stay
        // beside it and blur the result.
        return TestKeyring::removeItemsOf(uuid) &&
            TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-rewritten-psk"), QStringLiteral("Cafe"));
    }) << QVariantMap { { psk, QStringLiteral("made-up-rewritten-psk") } }
                                                       << false;
    QTest::newRow("the item removed") << Change([](const QString &uuid) { return TestKeyring::removeItemsOf(uuid); }) << QVariantMap {} << false;
}

void TestKeyringChanges::answersWhatTheKeyringHoldsNow()
{
    QFETCH(Change, change);
    QFETCH(QVariantMap, expected);
    QFETCH(bool, attributesChanged);
    if (attributesChanged && keyringProvider() == KeyringProvider::KeePassXC) {
        QSKIP("KeePassXC 2.7 refuses a change of an item's attributes over D-Bus (InvalidArgs)");
    }

    // A UUID of its own for each row keeps items of one row out of the answers of another.
    const QString uuid = newUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-first-psk"), QStringLiteral("Cafe")));
    // Twice: what the first request learnt of the items serves the second.
    const QVariantMap before { { psk, QStringLiteral("made-up-first-psk") } };
    QCOMPARE(ask(uuid), before);
    QCOMPARE(ask(uuid), before);

    // The change goes to the keyring through TestKeyring, not through a request to the agent.
    QVERIFY(change(uuid));
    QCOMPARE(ask(uuid), expected);
    // In the row that has removed the item already, this has to succeed with nothing left to
    // remove.
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

TAVRO_TESTBED_MAIN(TestKeyringChanges)
#include "tst_keyringchanges.moc"
