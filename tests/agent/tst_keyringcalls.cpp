// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QLoggingCategory>
#include <QTest>

#include <gio/gio.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace testbed;

namespace {
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");
const QString leapPassword = QStringLiteral("leap-password");

// A WPA-PSK profile whose key is agent-owned; with a key, as SaveSecrets carries it.
NMVariantMapMap pskProfile(const QString &uuid, const QString &key = QString())
{
    QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    if (!key.isNull()) {
        security.insert(psk, key);
    }
    return connectionProfile(uuid, QStringLiteral("Cafe"), QStringLiteral("802-11-wireless"), { { wirelessSecurity, security } });
}

QString describe(const AgentReply &reply)
{
    return reply.errorName + QLatin1Char(' ') + reply.errorMessage;
}

QStringList secretsOf(const QString &uuid)
{
    QStringList secrets;
    const QList<KeyringItem> items = TestKeyring::itemsOf(uuid);
    for (const KeyringItem &item : items) {
        secrets.append(item.secret);
    }
    return secrets;
}
} // namespace

// How many calls the agent makes on the session bus for one request, counted
// by a monitor on the test bed's session bus; and the order in which
// requests for one connection reach the keyring.
class TestKeyringCalls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void getSecretsCalls_data();
    void getSecretsCalls();
    void saveSecretsCalls();
    void keyringOrder_data();
    void keyringOrder();
    void askedAgainReadsBesideTheSearch();

private:
    QString trackedUuid();
    struct Calls
    {
        int all = -1; // -1: the monitor failed
        int toKeyring = -1; // the rest go to the bus itself
    };
    // The agent's session-bus calls while `request` runs, trailing ones included.
    Calls callsDuring(const std::function<void()> &request);

    std::unique_ptr<RegisteredAgent> m_agent;
    // The in-process agent reaches the keyring through GLib's shared session
    // connection, as libsecret does.
    GDBusConnection *m_session = nullptr;
    QStringList m_uuids;
};

void TestKeyringCalls::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
    m_session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    QVERIFY(m_session);
    // The service and the session that secrets travel in are opened once:
    // a request's count does not include them.
    const QString uuid = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-warm-up-psk"), QStringLiteral("warm-up")));
    const AgentReply warmUp = m_agent->networkManager().getSecrets(pskProfile(uuid), wirelessSecurity);
    QVERIFY2(!warmUp.isError(), qPrintable(describe(warmUp)));
    cleanup();
}

void TestKeyringCalls::cleanupTestCase()
{
    m_agent.reset();
    g_clear_object(&m_session);
}

void TestKeyringCalls::cleanup()
{
    for (const QString &uuid : qAsConst(m_uuids)) {
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
}

QString TestKeyringCalls::trackedUuid()
{
    m_uuids.append(newUuid());
    return m_uuids.constLast();
}

TestKeyringCalls::Calls TestKeyringCalls::callsDuring(const std::function<void()> &request)
{
    const QString agent = QString::fromUtf8(g_dbus_connection_get_unique_name(m_session));
    BusMonitor monitor(sessionBusAddress());
    if (!monitor.isMonitoring()) {
        return {};
    }
    monitor.clear();
    request();
    // A fence from the agent's own connection: whatever the agent sent
    // before it, also after its answer, is on the wire first.
    g_autoptr(GVariant) id = g_dbus_connection_call_sync(m_session,
                                                         "org.freedesktop.DBus",
                                                         "/org/freedesktop/DBus",
                                                         "org.freedesktop.DBus",
                                                         "GetId",
                                                         nullptr,
                                                         nullptr,
                                                         G_DBUS_CALL_FLAGS_NONE,
                                                         5000,
                                                         nullptr,
                                                         nullptr);
    const auto isFence = [&agent](const BusMessage &message) {
        return message.type == BusMessage::MethodCall && message.sender == agent && message.member == QLatin1String("GetId");
    };
    if (!id || !QTest::qWaitFor([&] {
            const QList<BusMessage> seen = monitor.messages();
            return std::any_of(seen.cbegin(), seen.cend(), isFence);
        })) {
        return {};
    }
    Calls calls { 0, 0 };
    QStringList members;
    const QList<BusMessage> seen = monitor.messages();
    for (const BusMessage &message : seen) {
        if (isFence(message)) {
            break;
        }
        if (message.type == BusMessage::MethodCall && message.sender == agent) {
            ++calls.all;
            if (message.destination != QLatin1String("org.freedesktop.DBus")) {
                ++calls.toKeyring;
            }
            members.append(message.member);
        }
    }
    qInfo("%d session-bus calls, %d of them to the keyring: %s", calls.all, calls.toKeyring, qPrintable(members.join(QLatin1String(", "))));
    return calls;
}

void TestKeyringCalls::getSecretsCalls_data()
{
    QTest::addColumn<QStringList>("keys"); // stored for the setting, each with the secret "made-up-<key>"
    QTest::addColumn<bool>("locked"); // the default collection locked, the unlock refused
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("mostToKeyring");

    // SearchItems, GetSecrets for every item at once, one read of each item's attributes.
    QTest::newRow("one stored secret: at most 4 calls") << QStringList { psk } << false << 4 << 4;
    QTest::newRow("two stored secrets: at most 5 calls") << QStringList { psk, leapPassword } << false << 5 << 5;
    // SearchItems, Unlock and its prompt's Prompt call to the keyring; the
    // other nine are libsecret's for the prompt (its proxy object and the
    // match for its Completed signal). Nothing is read of an item that
    // stays locked.
    QTest::newRow("one locked item: absent, at most 4 calls to the keyring") << QStringList { psk } << true << 12 << 4;
}

void TestKeyringCalls::getSecretsCalls()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, locked);
    QFETCH(int, most);
    QFETCH(int, mostToKeyring);

    const QString uuid = trackedUuid();
    QVariantMap expected;
    for (const QString &key : qAsConst(keys)) {
        const QString secret = QStringLiteral("made-up-") + key;
        QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, key, secret, QStringLiteral("Cafe ") + key));
        if (!locked) {
            expected.insert(key, secret);
        }
    }
    std::optional<LockedDefaultCollection> lock;
    if (locked) {
        lock.emplace();
        QVERIFY(lock->locked());
    }

    AgentReply reply;
    const Calls calls = callsDuring([&] { reply = m_agent->networkManager().getSecrets(pskProfile(uuid), wirelessSecurity); });
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(reply.secrets.value(wirelessSecurity), expected);
    QVERIFY(calls.all >= 0);
    QVERIFY2(calls.all <= most, qPrintable(QStringLiteral("%1 calls").arg(calls.all)));
    QVERIFY2(calls.toKeyring <= mostToKeyring, qPrintable(QStringLiteral("%1 calls to the keyring").arg(calls.toKeyring)));
    if (lock) {
        QVERIFY(lock->unlock());
    }
}

// Not bounded here: the count is reported, for comparison across changes.
void TestKeyringCalls::saveSecretsCalls()
{
    const QString uuid = trackedUuid();
    AgentReply reply;
    const Calls calls = callsDuring([&] { reply = m_agent->networkManager().saveSecrets(pskProfile(uuid, QStringLiteral("made-up-saved-psk"))); });
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QVERIFY(calls.all > 0);
    QCOMPARE(secretsOf(uuid), QStringList { QStringLiteral("made-up-saved-psk") });
}

void TestKeyringCalls::keyringOrder_data()
{
    QTest::addColumn<bool>("thenDelete"); // else a second SaveSecrets
    QTest::addColumn<QStringList>("left");

    QTest::newRow("SaveSecrets, at once DeleteSecrets: nothing left") << true << QStringList();
    QTest::newRow("two SaveSecrets in a row: the second value") << false << QStringList { QStringLiteral("made-up-second-psk") };
}

// Both calls are on the wire before the agent answers the first.
void TestKeyringCalls::keyringOrder()
{
    QFETCH(bool, thenDelete);
    QFETCH(QStringList, left);

    const QString uuid = trackedUuid();
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusPendingCall first = networkManager.saveSecretsAsync(pskProfile(uuid, QStringLiteral("made-up-first-psk")));
    const QDBusPendingCall second = thenDelete ? networkManager.deleteSecretsAsync(pskProfile(uuid))
                                               : networkManager.saveSecretsAsync(pskProfile(uuid, QStringLiteral("made-up-second-psk")));
    const AgentReply firstReply = AgentCaller::waitForReply(first);
    const AgentReply secondReply = AgentCaller::waitForReply(second);
    QVERIFY2(!firstReply.isError(), qPrintable(describe(firstReply)));
    QVERIFY2(!secondReply.isError(), qPrintable(describe(secondReply)));
    QCOMPARE(secretsOf(uuid), left);
}

// The items that served one request are read for the next while
// SearchItems is on its way: with the keyring stopped, so that nothing can
// be answered, GetSecrets is on the wire all the same.
void TestKeyringCalls::askedAgainReadsBesideTheSearch()
{
    const QString uuid = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-psk"), QStringLiteral("Cafe")));
    const QVariantMap expected { { psk, QStringLiteral("made-up-psk") } };
    const AgentReply first = m_agent->networkManager().getSecrets(pskProfile(uuid), wirelessSecurity);
    QVERIFY2(!first.isError(), qPrintable(describe(first)));
    QCOMPARE(first.secrets.value(wirelessSecurity), expected);

    const QString agent = QString::fromUtf8(g_dbus_connection_get_unique_name(m_session));
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    StoppedKeyring keyring;
    QVERIFY(keyring.isStopped());
    const QDBusPendingCall again = m_agent->networkManager().getSecretsAsync(pskProfile(uuid), wirelessSecurity);
    const auto asked = [&](const char *member) {
        const QList<BusMessage> seen = monitor.messages();
        return std::any_of(seen.cbegin(), seen.cend(), [&](const BusMessage &message) {
            return message.type == BusMessage::MethodCall && message.sender == agent && message.member == QLatin1String(member);
        });
    };
    QVERIFY(QTest::qWaitFor([&] { return asked("SearchItems"); }));
    QVERIFY2(QTest::qWaitFor([&] { return asked("GetSecrets"); }, 2000), "GetSecrets waited for SearchItems' answer");
    keyring.resume();
    const AgentReply reply = AgentCaller::waitForReply(again);
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(reply.secrets.value(wirelessSecurity), expected);
}

TAVRO_TESTBED_MAIN(TestKeyringCalls)
#include "tst_keyringcalls.moc"
