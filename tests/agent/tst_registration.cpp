// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace testbed;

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
};

void TestRegistration::registersWithEveryNewOwner_data()
{
    QTest::addColumn<NetworkManagerSide::Arrival>("arrival");
    QTest::addColumn<bool>("refusedFirst");

    QTest::newRow("announced, as 1.42") << NetworkManagerSide::Arrival::Announced << false;
    QTest::newRow("unannounced, as 1.44 on") << NetworkManagerSide::Arrival::Unannounced << false;
    QTest::newRow("name before agent manager") << NetworkManagerSide::Arrival::NameFirst << true;
}

void TestRegistration::registersWithEveryNewOwner()
{
    QFETCH(NetworkManagerSide::Arrival, arrival);
    QFETCH(bool, refusedFirst);

    auto first = std::make_unique<NetworkManagerSide>();
    InProcessAgent agent;
    QVERIFY(first->waitForRegistration());
    const AgentRegistration atStart = first->registrations().constFirst();
    first.reset();

    LogCapture log;
    QElapsedTimer sinceArrival;
    sinceArrival.start();
    NetworkManagerSide next(arrival);
    QVERIFY(next.isServing());
    if (arrival == NetworkManagerSide::Arrival::NameFirst) {
        QTimer::singleShot(300, &next, [&next] { QVERIFY(next.serveAgentManager()); });
    }
    QVERIFY(next.waitForRegistration(QStringLiteral("tavroagent"), refusedFirst ? 2000 : 1000));
    qInfo("new owner to registration: %lld ms", sinceArrival.elapsed());

    // Anything the agent sent before the ping's answer has been taken.
    QVERIFY(next.pingAgent());
    QCoreApplication::processEvents();
    const QList<AgentRegistration> registrations = next.registrations();
    QCOMPARE(registrations.size(), 1);
    QCOMPARE(registrations.constFirst().sender, atStart.sender);
    QCOMPARE(registrations.constFirst().identifier, atStart.identifier);
    QCOMPARE(registrations.constFirst().capabilities, atStart.capabilities);
    QVERIFY(registrations.constFirst().withCapabilities);
    QCOMPARE(log.contains(QtWarningMsg, QStringLiteral("failed: \"org.freedesktop.DBus.Error.UnknownObject")), refusedFirst);
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("registered with NetworkManager")));
    QVERIFY(!log.contains(QStringLiteral("NetworkManagerQt still registers")));
}

TAVRO_TESTBED_MAIN(TestRegistration)
#include "tst_registration.moc"
