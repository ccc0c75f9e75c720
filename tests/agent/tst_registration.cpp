// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include "tavroagent.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace testbed;

// These tests run the agent inside the test process against a NetworkManagerSide that plays the
// daemon and records the registrations it accepts. One test replaces that daemon while the agent
// is running, the other refuses the agent's first attempt, and both check the recorded
// registrations and the captured log. Each is data-driven: its _data slot fills the columns that
// QFETCH reads back by name and type. Daemon and agent depend on the test's event loop, so the
// tests wait through it and do not block.
Q_DECLARE_METATYPE(NetworkManagerSide::Arrival)

// The agent registers with every NetworkManager that takes the name, as it
// registered with the first: whether the daemon announces its agent manager
// or not, once, and again while a daemon that is still starting refuses.
class TestRegistration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void registersWithEveryNewOwner_data();
    void registersWithEveryNewOwner();
    void endsOnlyWhenTheIdentifierIsTaken_data();
    void endsOnlyWhenTheIdentifierIsTaken();
};

void TestRegistration::registersWithEveryNewOwner_data()
{
    QTest::addColumn<NetworkManagerSide::Arrival>("arrival");
    QTest::addColumn<bool>("refusedFirst");

    QTest::newRow("announced, as 1.42") << NetworkManagerSide::Arrival::Announced << false;
    QTest::newRow("unannounced, as 1.44 on") << NetworkManagerSide::Arrival::Unannounced << false;
    // The name is on the bus before the agent manager object, so the first attempt fails with
    // UnknownObject and only a retry can succeed.
    QTest::newRow("name before agent manager") << NetworkManagerSide::Arrival::NameFirst << true;
}

void TestRegistration::registersWithEveryNewOwner()
{
    QFETCH(NetworkManagerSide::Arrival, arrival);
    QFETCH(bool, refusedFirst);

    auto first = std::make_unique<NetworkManagerSide>();
    InProcessAgent agent;
    QVERIFY(first->waitForRegistration());
    // Copied before the first daemon goes away, as the reference for what the second one must
    // receive.
    const AgentRegistration atStart = first->registrations().constFirst();
    first.reset();

    // Capture starts after the first registration, so the messages checked below belong to the new
    // owner.
    LogCapture log;
    QElapsedTimer sinceArrival;
    sinceArrival.start();
    NetworkManagerSide next(arrival);
    QVERIFY(next.isServing());
    if (arrival == NetworkManagerSide::Arrival::NameFirst) {
        // Fires while waitForRegistration runs the event loop, 300 ms after the name appeared.
        QTimer::singleShot(300, &next, [&next] { QVERIFY(next.serveAgentManager()); });
    }
    // The refused case gets 2000 ms, as it has to cover the 300 ms delay and the agent's next
    // attempt.
    QVERIFY(next.waitForRegistration(QStringLiteral("tavroagent"), refusedFirst ? 2000 : 1000));
    qInfo("new owner to registration: %lld ms", sinceArrival.elapsed());

    // Anything the agent sent before the ping's answer has been taken.
    QVERIFY(next.pingAgent());
    QCoreApplication::processEvents();
    const QList<AgentRegistration> registrations = next.registrations();
    // A refused attempt is not in this list, so exactly one entry is right for all three rows, and
    // a second registration would fail here.
    QCOMPARE(registrations.size(), 1);
    // An equal sender means the agent still uses the same bus connection.
    QCOMPARE(registrations.constFirst().sender, atStart.sender);
    QCOMPARE(registrations.constFirst().identifier, atStart.identifier);
    QCOMPARE(registrations.constFirst().capabilities, atStart.capabilities);
    QVERIFY(registrations.constFirst().withCapabilities);
    // Checked both ways: the warning must appear in the refused row and must be absent from the
    // other two.
    QCOMPARE(log.contains(QtWarningMsg, QStringLiteral("failed: \"org.freedesktop.DBus.Error.UnknownObject")), refusedFirst);
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("registered with NetworkManager")));
    QVERIFY(!log.contains(QStringLiteral("NetworkManagerQt still registers")));
}

// Only the refusal that a retry cannot mend (another agent of the user holds
// the identifier) ends the agent, not another one under the same error name
// or a daemon that is still starting.
void TestRegistration::endsOnlyWhenTheIdentifierIsTaken_data()
{
    QTest::addColumn<bool>("heldByAnother");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("ends");

    const QString permissionDenied = QStringLiteral("org.freedesktop.NetworkManager.AgentManager.PermissionDenied");
    // The refusal stays empty here, because it comes from the identifier being held and not from
    // refuseNext.
    QTest::newRow("another agent holds the identifier") << true << QString() << true;
    // Shares its error name with a lasting refusal but carries the text "Not this time", so the
    // name alone must not end the agent.
    QTest::newRow("another refusal under the same name") << false << permissionDenied << false;
    QTest::newRow("daemon still starting") << false << QStringLiteral("org.freedesktop.DBus.Error.UnknownObject") << false;
}

void TestRegistration::endsOnlyWhenTheIdentifierIsTaken()
{
    QFETCH(bool, heldByAnother);
    QFETCH(QString, refusal);
    QFETCH(bool, ends);

    NetworkManagerSide networkManager;
    // A connection with its own name has its own unique bus name, which makes it another client
    // although it lives in this process.
    QDBusConnection other = QDBusConnection::connectToBus(systemBusAddress(), QStringLiteral("other-agent"));
    if (heldByAnother) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.NetworkManager"),
                                                           QStringLiteral("/org/freedesktop/NetworkManager/AgentManager"),
                                                           QStringLiteral("org.freedesktop.NetworkManager.AgentManager"),
                                                           QStringLiteral("RegisterWithCapabilities"));
        call << QStringLiteral("tavroagent") << 1u;
        // Answered by this thread's event loop, which a blocking call would hold.
        QDBusPendingCallWatcher held(other.asyncCall(call));
        QSignalSpy answered(&held, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait(5000));
        QVERIFY(!held.isError());
    } else {
        // Set before the agent exists, so that its first attempt meets the refusal.
        networkManager.refuseNext(refusal, QStringLiteral("Not this time"));
    }

    LogCapture log;
    InProcessAgent agent;
    QSignalSpy taken(agent.agent(), &TavroAgent::identifierTaken);
    if (ends) {
        QVERIFY(taken.wait(5000));
        QCOMPARE(taken.constFirst().at(0).toString(), QStringLiteral("tavroagent"));
        QCOMPARE(taken.constFirst().at(1).toString(), QStringLiteral("An agent with this ID is already registered for this user."));
        QVERIFY(!log.contains(QStringLiteral("trying again")));
        // The single entry is the other client's registration; the agent's own attempt added none.
        QCOMPARE(networkManager.registrations().size(), 1);
    } else {
        QVERIFY(networkManager.waitForRegistration(QStringLiteral("tavroagent"), 5000));
        // Tells the agent, which uses the shared system bus connection, from any other client.
        QCOMPARE(networkManager.registrations().constFirst().sender, QDBusConnection::systemBus().baseService());
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("trying again")));
        QVERIFY(taken.isEmpty());
    }
    // Qt keeps connections by name, so without this the next row would get the old one back from
    // connectToBus.
    QDBusConnection::disconnectFromBus(QStringLiteral("other-agent"));
}

TAVRO_TESTBED_MAIN(TestRegistration)
#include "tst_registration.moc"
