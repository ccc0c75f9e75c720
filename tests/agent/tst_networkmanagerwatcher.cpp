// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkmanager/networkmanagerwatcher.h"
#include "tavrotestbed.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace testbed;

// Who counts as NetworkManager: the owner of its name, and only while that
// owner runs as root.
class TestNetworkManagerWatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ownerAtStart();
    void noOwner();
    void strangerWhoTakesTheNameIsRefused();
    void agentRefusesTheStranger();
};

void TestNetworkManagerWatcher::ownerAtStart()
{
    NetworkManagerSide networkManager;
    QVERIFY(networkManager.isServing());
    const NetworkManagerWatcher watcher(QDBusConnection::systemBus());

    // Known from the constructor on: no wait for a signal.
    QCOMPARE(watcher.owner(), networkManager.uniqueName());
    QCOMPARE(watcher.ownerUid(), std::optional<uint>(0));
    QVERIFY(watcher.isNetworkManager(networkManager.uniqueName()));
    // Another connection of root's, and no sender at all.
    QVERIFY(!watcher.isNetworkManager(QDBusConnection::systemBus().baseService()));
    QVERIFY(!watcher.isNetworkManager(QString()));
}

void TestNetworkManagerWatcher::noOwner()
{
    const NetworkManagerWatcher watcher(QDBusConnection::systemBus());
    QVERIFY(watcher.owner().isEmpty());
    QVERIFY(!watcher.ownerUid());
    QVERIFY(!watcher.isNetworkManager(QString()));
    QVERIFY(!watcher.isNetworkManager(QDBusConnection::systemBus().baseService()));
}

void TestNetworkManagerWatcher::strangerWhoTakesTheNameIsRefused()
{
    QString why;
    if (!StrangerProcess::canRunAsAnotherUser(&why)) {
        QSKIP(qPrintable(why));
    }
    auto networkManager = std::make_unique<NetworkManagerSide>();
    NetworkManagerWatcher watcher(QDBusConnection::systemBus());
    const QString first = networkManager->uniqueName();
    QVERIFY(watcher.isNetworkManager(first));

    networkManager.reset();
    QTRY_VERIFY(watcher.owner().isEmpty());
    QVERIFY(!watcher.isNetworkManager(first));

    {
        StrangerProcess stranger;
        QSignalSpy known(&watcher, &NetworkManagerWatcher::ownerKnown);
        QVERIFY(stranger.start(QStringLiteral("org.freedesktop.NetworkManager")));
        QTRY_COMPARE(watcher.owner(), stranger.uniqueName());
        QTRY_COMPARE(watcher.ownerUid(), std::optional<uint>(StrangerProcess::uid()));
        QVERIFY(!watcher.isNetworkManager(stranger.uniqueName()));
        QVERIFY(!known.isEmpty());
    }
    QTRY_VERIFY(watcher.owner().isEmpty());

    // NetworkManager back, under a new unique name: served again.
    networkManager = std::make_unique<NetworkManagerSide>();
    QTRY_COMPARE(watcher.owner(), networkManager->uniqueName());
    QVERIFY(watcher.isNetworkManager(networkManager->uniqueName()));
}

void TestNetworkManagerWatcher::agentRefusesTheStranger()
{
    QString why;
    if (!StrangerProcess::canRunAsAnotherUser(&why)) {
        QSKIP(qPrintable(why));
    }
    auto networkManager = std::make_unique<NetworkManagerSide>();
    AgentProcess agent;
    QVERIFY(agent.start());
    QVERIFY(networkManager->waitForRegistration());
    const QString agentName = networkManager->registrations().constLast().sender;
    const NMVariantMapMap profile =
        connectionProfile(QStringLiteral("5a1f0000-0000-4000-8000-00000000beef"),
                          QStringLiteral("Cafe"),
                          QStringLiteral("802-11-wireless"),
                          { { QStringLiteral("802-11-wireless-security"), { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") } } } });
    const AgentReply served = networkManager->getSecrets(profile, QStringLiteral("802-11-wireless-security"));
    QVERIFY2(!served.isError(), qPrintable(served.errorName));

    // NetworkManager goes; a peer that is not root takes its name and asks.
    networkManager.reset();
    StrangerProcess stranger;
    QVERIFY(stranger.start(QStringLiteral("org.freedesktop.NetworkManager"), agentName));
    QCOMPARE(stranger.answer(), QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.NotAuthorized"));
    QVERIFY(agent.waitForLogLine(QStringLiteral("refused a call from")));
}

TAVRO_TESTBED_MAIN(TestNetworkManagerWatcher)
#include "tst_networkmanagerwatcher.moc"
