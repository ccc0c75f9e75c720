// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString enterprise = QStringLiteral("802-1x");
const QString storedSecret = QStringLiteral("made-up-memcheck-psk");

// A profile without `psk` is what a request carries, one with it is what a save carries. The flags
// are the same in both.
NMVariantMapMap wifiProfile(const QString &uuid, const QString &psk = QString())
{
    QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    if (!psk.isEmpty()) {
        security.insert(QStringLiteral("psk"), psk);
    }
    return connectionProfile(uuid, QStringLiteral("Cafe"), QStringLiteral("802-11-wireless"), { { wirelessSecurity, security } });
}

// The agent's resident memory, from /proc.
qint64 residentKiB(qint64 pid)
{
    // Returns -1 when the file cannot be opened, as when the process has ended, and 0 when it has
    // no VmRSS line, since an empty capture converts to 0. A caller can therefore take any value
    // above 0 as a real reading.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // VmRSS is not the first line of the file, so `^` has to match at each line start. A line
    // "VmRSS:  51234 kB" gives 51234.
    static const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}
} // namespace

// The real program under valgrind's memcheck through every kind of request,
// and its resident memory over many requests. Figures go to the log.
class TestMemcheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void noDefiniteLeaks();
    void residentMemoryOverManyRequests();

private:
    // Returns true once the agent has registered, not merely started: requests sent earlier would
    // have no agent to go to.
    bool startAgent(AgentProcess &agent, int timeoutMs);
    // `count` rounds of: SaveSecrets; GetSecrets of the stored secret, of one
    // not stored, of one that ends in an error; DeleteSecrets.
    bool rounds(const QString &uuid, int count);

    // Shared by the tests and made in initTestCase(), so it outlives each test's agent.
    std::unique_ptr<NetworkManagerSide> m_networkManager;
    // Counts on over all calls of rounds(), so that paths do not repeat from one batch to the
    // next.
    int m_paths = 0;
};

void TestMemcheck::initTestCase()
{
    m_networkManager = std::make_unique<NetworkManagerSide>();
    QVERIFY(m_networkManager->isServing());
}

bool TestMemcheck::startAgent(AgentProcess &agent, int timeoutMs)
{
    // The NetworkManager side is shared, so registrations of an earlier agent may be counted
    // already. Only growth beyond this number shows that the new one is there, which is why it is
    // read before the start. The timeout covers the wait after start() has returned.
    const int registrations = m_networkManager->registrations().size();
    return agent.start() && QTest::qWaitFor([&] { return m_networkManager->registrations().size() > registrations; }, timeoutMs);
}

bool TestMemcheck::rounds(const QString &uuid, int count)
{
    // Sent all at once and answered in order: the agent takes its requests
    // one after the other, so the save comes before the reads and the
    // removal after them. Each call has a path of its own, so that none
    // stands for a retry of another.
    NetworkManagerSide &networkManager = *m_networkManager;
    const auto path = [this] {
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/%1").arg(++m_paths));
    };
    // One profile serves all rounds. Its UUID is new and nothing is ever saved under it, so each
    // request for it ends in the same error.
    const NMVariantMapMap noMethod = connectionProfile(
        newUuid(), QStringLiteral("Office"), QStringLiteral("802-3-ethernet"), { { enterprise, { { QStringLiteral("identity"), QStringLiteral("alice") } } } });
    struct Round
    {
        QDBusPendingCall saved, hit, miss, error, deleted;
    };
    QList<Round> sent;
    for (int i = 0; i < count; ++i) {
        // The elements of a braced list are evaluated from left to right, so the calls go out in
        // the order written here. With function arguments instead, the order would be open and a
        // read could overtake its save. Each round takes five paths, a batch of 20 rounds 100.
        sent.append({
            networkManager.saveSecretsAsync(wifiProfile(uuid, storedSecret), path()),
            networkManager.getSecretsAsync(wifiProfile(uuid), wirelessSecurity, {}, 0x4, path()),
            networkManager.getSecretsAsync(wifiProfile(newUuid()), wirelessSecurity, {}, 0x4, path()),
            // Nothing stored and interaction allowed, but no EAP method to ask for.
            networkManager.getSecretsAsync(noMethod, enterprise, {}, 0x1, path()),
            networkManager.deleteSecretsAsync(wifiProfile(uuid), path()),
        });
    }
    for (const Round &round : qAsConst(sent)) {
        // The bound holds for each reply, not for the batch: the last replies wait behind all
        // earlier work, and under valgrind that work is slow.
        const int waitMs = 60000;
        // A miss has to be a normal reply, unlike the request without a method, which has to fail
        // with a particular error. The first unexpected reply ends the batch, and the replies
        // after it are not looked at.
        const bool fine = !AgentCaller::waitForReply(round.saved, waitMs).isError() &&
            AgentCaller::waitForReply(round.hit, waitMs).secrets.value(wirelessSecurity).value(QStringLiteral("psk")) == storedSecret &&
            !AgentCaller::waitForReply(round.miss, waitMs).isError() &&
            AgentCaller::waitForReply(round.error, waitMs).errorName.endsWith(QLatin1String("InvalidConnection")) &&
            !AgentCaller::waitForReply(round.deleted, waitMs).isError();
        if (!fine) {
            return false;
        }
    }
    return true;
}

void TestMemcheck::noDefiniteLeaks()
{
    // Unset, zero, negative or unreadable values all fall back to 1000. The local name hides the
    // method, hence `this->rounds` below.
    const int rounds = qEnvironmentVariableIntValue("TAVRO_MEMCHECK_ROUNDS") > 0 ? qEnvironmentVariableIntValue("TAVRO_MEMCHECK_ROUNDS") : 1000;
    const QString log = QStringLiteral(TAVRO_MEMCHECK_LOG);
    // A report left by an earlier run must not be taken for this one's if valgrind writes none.
    QFile::remove(log);
    AgentProcess agent;
    agent.setLauncher({
        QStringLiteral("valgrind"),
        QStringLiteral("--tool=memcheck"),
        QStringLiteral("--leak-check=full"),
        QStringLiteral("--show-leak-kinds=definite"),
        QStringLiteral("--num-callers=40"),
        QStringLiteral("--suppressions=" TAVRO_MEMCHECK_SUPPRESSIONS),
        QStringLiteral("--log-file=") + log,
    });
    QElapsedTimer clock;
    clock.start();
    // Start-up under valgrind is much slower than the 10 seconds the other test allows.
    QVERIFY2(startAgent(agent, 60000), qPrintable(agent.logLines().join(QLatin1Char('\n'))));
    const qint64 started = clock.elapsed();
    const QString uuid = newUuid();
    const int batch = 20;
    // Batches keep the number of open calls bounded. 50 rounds go as 20, 20 and 10.
    for (int i = 0; i < rounds; i += batch) {
        QVERIFY2(this->rounds(uuid, qMin(batch, rounds - i)), qPrintable(QStringLiteral("rounds from %1").arg(i)));
    }
    const qint64 served = clock.elapsed() - started;
    // Memcheck writes its leak summary when the program exits, so the agent has to stop before the
    // log is read.
    agent.stop();

    QFile report(log);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(report.readAll());
    // Valgrind groups digits with commas, as in "1,234", so the pattern takes them and the figures
    // stay text. A log without this line fails the test instead of passing for one without leaks.
    const QRegularExpressionMatch lost = QRegularExpression(QStringLiteral("definitely lost: ([\\d,]+) bytes in ([\\d,]+) blocks")).match(text);
    QVERIFY2(lost.hasMatch(), qPrintable(QStringLiteral("no leak summary in %1").arg(log)));
    qInfo("memcheck: %d rounds (5 requests each) in %.1f s after a start-up of %.1f s; definitely lost: %s bytes in %s blocks",
          rounds,
          served / 1000.0,
          started / 1000.0,
          qPrintable(lost.captured(1)),
          qPrintable(lost.captured(2)));
    QVERIFY2(lost.captured(1) == QLatin1String("0"), qPrintable(QStringLiteral("definite leaks, see %1").arg(log)));
}

void TestMemcheck::residentMemoryOverManyRequests()
{
    AgentProcess agent;
    QVERIFY(startAgent(agent, 10000));
    NetworkManagerSide &networkManager = *m_networkManager;
    const QString uuid = newUuid();
    QVERIFY(!networkManager.saveSecrets(wifiProfile(uuid, storedSecret)).isError());
    // A counter of its own, from 1 again: this agent is a new process that has seen none of the
    // paths of rounds().
    int paths = 0;
    const auto getSecrets = [&](int count) {
        // In batches, as above: the agent's own pace, not the round trips.
        for (int done = 0; done < count;) {
            QList<QDBusPendingCall> calls;
            // `done` is shared with the outer loop, which therefore has no step of its own. A
            // count of 250 goes as 100, 100 and 50, and the next batch is sent only when all
            // replies of the last one are in.
            for (; calls.size() < 100 && done < count; ++done) {
                calls.append(networkManager.getSecretsAsync(
                    wifiProfile(uuid), wirelessSecurity, {}, 0x4, QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/%1").arg(++paths))));
            }
            for (const QDBusPendingCall &call : qAsConst(calls)) {
                if (AgentCaller::waitForReply(call).secrets.value(wirelessSecurity).value(QStringLiteral("psk")) != storedSecret) {
                    return false;
                }
            }
        }
        return true;
    };
    // Caches and pools settle first.
    QVERIFY(getSecrets(1000));
    // Read after the warm-up, so that the difference below shows growth per request and not the
    // first filling of caches.
    const qint64 before = residentKiB(agent.pid());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(getSecrets(10000));
    const qint64 after = residentKiB(agent.pid());
    qInfo("resident memory: %lld KiB after 1,000 GetSecrets, %lld KiB after 10,000 more (%+lld KiB); %.1f s for the 10,000",
          before,
          after,
          after - before,
          clock.elapsed() / 1000.0);
    // Only the readings themselves are checked. Growth is logged without a limit, so a larger
    // figure does not fail the test.
    QVERIFY(before > 0 && after > 0);
    QVERIFY(networkManager.deleteSecrets(wifiProfile(uuid)).secrets.isEmpty());
}

TAVRO_TESTBED_MAIN(TestMemcheck)
#include "tst_memcheck.moc"
