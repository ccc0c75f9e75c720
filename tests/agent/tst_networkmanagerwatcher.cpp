#include "networkmanagerwatcher.h"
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

TAVRO_TESTBED_MAIN(TestNetworkManagerWatcher)
#include "tst_networkmanagerwatcher.moc"
