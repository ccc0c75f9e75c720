// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QTest>
#include <QUuid>

using namespace testbed;

namespace {
// This has to equal the interface in Answerer's Q_CLASSINFO, under which its slots are exported; a
// call that names another interface would not reach Answer().
const QString checkInterface = QStringLiteral("org.tavro.TestbedCheck");
const QString checkPath = QStringLiteral("/check");
} // namespace

// Answers a call once, or more often as a faulty service would: errors sent by
// hand do not mark the reply as delayed, so Qt sends the return value too.
class Answerer
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tavro.TestbedCheck")
public Q_SLOTS:
    // The loop sends its errors before the slot returns, so with extraErrors 2 the caller is sent
    // error, error, return: three answers to one call, an error first.
    QString Answer(int extraErrors)
    {
        for (int i = 0; i < extraErrors; ++i) {
            // message() and connection() come from QDBusContext and are valid only while a D-Bus
            // call is being handled, so Answer() can't be called directly with extra errors.
            connection().send(message().createErrorReply(QStringLiteral("org.tavro.TestbedCheck.Failed"), QStringLiteral("made up")));
        }
        return QStringLiteral("done");
    }
};

class TestTestbed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void busesArePrivate();
    void monitorCountsEveryAnswer_data();
    void monitorCountsEveryAnswer();
    void keyringRoundTrip();
    void logCaptureNestsAndChains();
};

void TestTestbed::busesArePrivate()
{
    // The keyring tests below store and remove items, so both addresses must lie under the test
    // bed's own directory and not be those of a desktop session.
    for (const QString &address : { systemBusAddress(), sessionBusAddress() }) {
        QVERIFY2(address.startsWith(QLatin1String("unix:path=/tmp/tavro-testbed.")), qPrintable(address));
    }
    // isServiceRegistered() only asks whether the name has an owner and does not start the
    // service, so the keyring must already be running here.
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")));
}

// In each row `answers` is extraErrors plus one, for the return that follows the errors;
// `firstAnswer` is the error name the caller sees, empty where the return comes first.
void TestTestbed::monitorCountsEveryAnswer_data()
{
    QTest::addColumn<int>("extraErrors");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("firstAnswer");

    QTest::newRow("one return") << 0 << 1 << QString();
    QTest::newRow("an error, then the return") << 1 << 2 << QStringLiteral("org.tavro.TestbedCheck.Failed");
    QTest::newRow("two errors, then the return") << 2 << 3 << QStringLiteral("org.tavro.TestbedCheck.Failed");
}

void TestTestbed::monitorCountsEveryAnswer()
{
    QFETCH(int, extraErrors);
    QFETCH(int, answers);
    QFETCH(QString, firstAnswer);

    const QString serverName = QStringLiteral("tavro-testbed-answerer");
    QDBusConnection server = QDBusConnection::connectToBus(systemBusAddress(), serverName);
    Answerer answerer;
    QVERIFY(server.registerObject(checkPath, &answerer, QDBusConnection::ExportAllSlots));

    AgentCaller caller;
    caller.setAgent(server.baseService());
    // The monitor must be running before the call goes out, or it could miss the answers it has to
    // count.
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());

    QDBusMessage call = QDBusMessage::createMethodCall(server.baseService(), checkPath, checkInterface, QStringLiteral("Answer"));
    call << extraErrors;
    // The answerer lives in this thread and its slot needs the thread's event loop, so the call is
    // sent asynchronously; a blocking call would wait for an answer that this thread could not
    // give.
    const AgentReply reply = AgentCaller::waitForReply(caller.connection().asyncCall(call));
    QCOMPARE(reply.errorName, firstAnswer);
    // A pending call ends with its first answer, so the later ones show only in the monitor: for
    // two errors and a return, `reply` holds the first error while the count is 3.
    QCOMPARE(monitor.settledAnswerCount(caller, QStringLiteral("Answer")), answers);

    server.unregisterObject(checkPath);
    // The next row connects under the same name, and connectToBus() hands back an existing
    // connection of that name, so this one is dropped first.
    QDBusConnection::disconnectFromBus(serverName);
}

void TestTestbed::keyringRoundTrip()
{
    // A fresh UUID for each run keeps items left by anything else out of the count below.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QMap<QString, QString> keyless { { QStringLiteral("connection-uuid"), uuid }, { QStringLiteral("setting-name"), QStringLiteral("802-1x") } };
    QVERIFY(TestKeyring::storeConnectionSecret(
        uuid, QStringLiteral("802-11-wireless-security"), QStringLiteral("psk"), QStringLiteral("made-up-psk"), QStringLiteral("psk item")));
    QVERIFY(TestKeyring::store(keyless, QStringLiteral("keyless item"), QStringLiteral("made-up-keyless")));
    // Attributes are the same as in the store before; only the schema name differs. That must be
    // enough to keep both items, which is why three are expected and not two.
    QVERIFY(TestKeyring::store(keyless, QStringLiteral("foreign item"), QStringLiteral("made-up-foreign"), QStringLiteral("org.example.Other")));

    const QList<KeyringItem> items = TestKeyring::itemsOf(uuid);
    QCOMPARE(items.size(), 3);
    QStringList described;
    for (const KeyringItem &item : items) {
        described.append(QStringList { item.schema(), item.attributes.value(QStringLiteral("setting-key"), QStringLiteral("-")), item.label, item.secret }.join(
            QLatin1Char('|')));
    }
    // Sorting the finished lines makes the comparison independent of the order in which the items
    // were returned; "-" stands for an item without "setting-key".
    described.sort();
    QCOMPARE(described,
             QStringList({
                 QStringLiteral("org.example.Other|-|foreign item|made-up-foreign"),
                 QStringLiteral("org.freedesktop.NetworkManager.Connection|-|keyless item|made-up-keyless"),
                 QStringLiteral("org.freedesktop.NetworkManager.Connection|psk|psk item|made-up-psk"),
             }));

    QVERIFY(TestKeyring::removeItemsOf(uuid));
    QVERIFY(TestKeyring::itemsOf(uuid).isEmpty());
}

void TestTestbed::logCaptureNestsAndChains()
{
    LogCapture outer;
    {
        LogCapture inner;
        qDebug() << "inner line";
        QVERIFY(inner.contains(QtDebugMsg, QStringLiteral("inner line")));
    }
    qWarning() << "outer line";
    // The inner capture passed its line on to the outer one.
    QCOMPARE(outer.texts(), QStringList({ QStringLiteral("inner line"), QStringLiteral("outer line") }));
    // The text was captured, but as a warning: contains() must match the message type as well as
    // the text.
    QVERIFY(!outer.contains(QtDebugMsg, QStringLiteral("outer line")));
}

TAVRO_TESTBED_MAIN(TestTestbed)
#include "tst_testbed.moc"
