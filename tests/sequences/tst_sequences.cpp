// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Orders of events that no chosen case would think of: sequences drawn from
// seeds, played against the agent and checked against a model (see
// SequenceRunner), and the orders that once broke the request flow.
//
// TAVRO_SEQUENCE_AGENT=binary plays them against the tavro-agent program on a
// display of its own, its prompts driven with xdotool (BinaryDriver); by
// default the agent's objects run in the test process (InProcessDriver).
// TAVRO_SEQUENCE_SECONDS runs new seeds for that long (scripts/fuzz
// --sequences), a failure shrunk for TAVRO_SEQUENCE_SHRINK_SECONDS;
// TAVRO_SEQUENCE_FILE replays a sequence written one event a
// line, as a failure prints it.
#include "binarydriver.h"
#include "inprocessdriver.h"
#include "sequencerunner.h"
#include "tavrotestbed.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

#include <cstdio>

namespace {
// The seeds every test run plays: about a minute and a half in all.
const QList<quint64> seedsOfEveryRun { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
// And against the program, where every look at the screen is a process: a
// few of them, within about a minute.
const QList<quint64> seedsOfBinaryRun { 1, 2, 3, 4 };
// A failure found in a timed run is shrunk for at most this long.
constexpr int shrinkSeconds = 900;
// And one of the fixed seeds, within the test's time-out.
constexpr int fixedShrinkSeconds = 60;
QLoggingCategory::CategoryFilter previousFilter = nullptr;

void quietQt(QLoggingCategory *category)
{
    previousFilter(category);
    if (qstrncmp(category->categoryName(), "qt.", 3) == 0) {
        category->setEnabled(QtDebugMsg, false);
    }
}

// A timed run stops after so many failures.
constexpr int maxFailures = 20;
} // namespace

class TestSequences : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void knownOrders_data();
    void knownOrders();
    void fixedSeeds_data();
    void fixedSeeds();
    void timedRun();
    void replay();

private:
    // Plays the sequence; on a failure, prints the shortest sequence that
    // still fails and returns the first failure.
    QString playAndShrink(const Sequence &sequence, int shrinkBudgetSeconds);

    std::unique_ptr<SequenceRunner> m_runner;
    bool m_binary = false;
};

void TestSequences::initTestCase()
{
    // Qt's own debug lines (accessibility, fonts) would drown the agent's.
    previousFilter = QLoggingCategory::installFilter(quietQt);
    m_binary = qEnvironmentVariable("TAVRO_SEQUENCE_AGENT") == QLatin1String("binary");
    if (m_binary) {
        const QStringList missing = BinaryDriver::missingTools();
        if (!missing.isEmpty()) {
            QSKIP(qPrintable(missing.join(QStringLiteral(", ")) + QStringLiteral(" not installed: the program's prompts cannot be driven")));
        }
        m_runner = std::make_unique<SequenceRunner>(std::make_unique<BinaryDriver>());
    } else {
        m_runner = std::make_unique<SequenceRunner>(std::make_unique<InProcessDriver>());
    }
    QString why;
    QVERIFY2(m_runner->setUp(&why), qPrintable(why));
}

void TestSequences::cleanupTestCase()
{
    m_runner.reset();
}

QString TestSequences::playAndShrink(const Sequence &sequence, int shrinkBudgetSeconds)
{
    const QString failure = m_runner->run(sequence);
    if (failure.isEmpty()) {
        return failure;
    }
    // Straight to the output: QtTest's cap on messages must not swallow it.
    QStringList numbered = sequences::toText(sequence);
    for (int i = 0; i < numbered.size(); ++i) {
        numbered[i].prepend(QString::number(i) + QStringLiteral(": "));
    }
    std::fprintf(stderr,
                 "failed: %s\nthe sequence:\n%s\nshrinking %d events for at most %d s\n",
                 qPrintable(failure),
                 qPrintable(numbered.join(QLatin1Char('\n'))),
                 int(sequence.size()),
                 shrinkBudgetSeconds);
    const Sequence shortest = sequences::shrink(
        sequence, [this](const Sequence &candidate) { return !m_runner->run(candidate).isEmpty(); }, QDeadlineTimer(shrinkBudgetSeconds * 1000));
    const QString shortestFailure = m_runner->run(shortest);
    std::fprintf(stderr,
                 "shortest failing sequence (%d events), failing with: %s\n%s\n",
                 int(shortest.size()),
                 qPrintable(shortestFailure),
                 qPrintable(sequences::toText(shortest).join(QLatin1Char('\n'))));
    return failure;
}

void TestSequences::knownOrders_data()
{
    QTest::addColumn<QStringList>("events");

    QTest::newRow("a VPN secret under password-flags outlives a save without it")
        << QStringList { QStringLiteral("save vpn agent-owned"), QStringLiteral("save vpn agent-owned-not-sent"), QStringLiteral("get vpn flags=0") };
    QTest::newRow("a cancelled store leaves the keyring to the next request")
        << QStringList { QStringLiteral("get wifi flags=5"), QStringLiteral("keyring-stop"),     QStringLiteral("answer"),
                         QStringLiteral("cancel wifi"),      QStringLiteral("keyring-continue"), QStringLiteral("save wifi agent-owned"),
                         QStringLiteral("get wifi flags=0") };
    QTest::newRow("no request passes a store that waits for the keyring")
        << QStringList { QStringLiteral("get wifi flags=5"), QStringLiteral("keyring-stop"),          QStringLiteral("answer"),
                         QStringLiteral("get wifi flags=0"), QStringLiteral("save wifi agent-owned"), QStringLiteral("keyring-continue"),
                         QStringLiteral("get wifi flags=0") };
    QTest::newRow("a VPN answer rewrites only what it asked") << QStringList {
        QStringLiteral("save vpn agent-owned"), QStringLiteral("get vpn flags=5"), QStringLiteral("answer"), QStringLiteral("get vpn flags=1")
    };
    QTest::newRow("a save outlives the NetworkManager that sent it")
        << QStringList { QStringLiteral("save 8021x agent-owned"), QStringLiteral("save 8021x system-owned"), QStringLiteral("networkmanager-restart") };
    QTest::newRow("NetworkManager leaves while a prompt and a notification wait") << QStringList {
        QStringLiteral("get gsm flags=5"), QStringLiteral("get 8021x flags=1"), QStringLiteral("networkmanager-restart"), QStringLiteral("get gsm flags=0")
    };
    // The search's session opening, cancelled, once took the save's opening
    // under way beside it along: the save never ended (seed 6, under load).
    QTest::newRow("a search cancelled while it opens the keyring's session leaves the save behind it its own")
        << QStringList { QStringLiteral("keyring-restart"),  QStringLiteral("get wifi flags=5"), QStringLiteral("save 8021x not-saved"),
                         QStringLiteral("keyring-stop"),     QStringLiteral("delete 8021x"),     QStringLiteral("get 8021x flags=5"),
                         QStringLiteral("keyring-continue"), QStringLiteral("answer"),           QStringLiteral("cancel wifi"),
                         QStringLiteral("get gsm flags=1") };
}

void TestSequences::knownOrders()
{
    QFETCH(QStringList, events);
    const Sequence sequence = sequences::fromText(events);
    QCOMPARE(sequence.size(), events.size());
    const QString failure = m_runner->run(sequence);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestSequences::fixedSeeds_data()
{
    QTest::addColumn<quint64>("seed");
    for (quint64 seed : m_binary ? seedsOfBinaryRun : seedsOfEveryRun) {
        QTest::addRow("seed %llu", seed) << seed;
    }
}

void TestSequences::fixedSeeds()
{
    QFETCH(quint64, seed);
    const Sequence sequence = sequences::generate(seed);
    const QString failure = playAndShrink(sequence, fixedShrinkSeconds);
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failure)));
}

void TestSequences::timedRun()
{
    const int seconds = qEnvironmentVariableIntValue("TAVRO_SEQUENCE_SECONDS");
    if (seconds <= 0) {
        QSKIP("TAVRO_SEQUENCE_SECONDS is not set");
    }
    bool given = false;
    quint64 seed = qEnvironmentVariable("TAVRO_SEQUENCE_SEED").toULongLong(&given);
    if (!given) {
        seed = quint64(QDateTime::currentMSecsSinceEpoch());
    }
    const int shrinkBudget =
        qEnvironmentVariableIsSet("TAVRO_SEQUENCE_SHRINK_SECONDS") ? qEnvironmentVariableIntValue("TAVRO_SEQUENCE_SHRINK_SECONDS") : shrinkSeconds;
    qInfo("agent: %s, from seed %llu", m_binary ? "the program on Xvfb" : "in the test process", seed);
    const int eventsBefore = m_runner->eventsRun();
    QElapsedTimer clock;
    clock.start();
    int played = 0;
    // A failure does not end the run: each one is shrunk and the run goes
    // on, so that a long run tells every fault it meets.
    QStringList failures;
    for (; clock.elapsed() < seconds * 1000LL && failures.size() < maxFailures; ++seed) {
        const QString failure = playAndShrink(sequences::generate(seed), shrinkBudget);
        ++played;
        if (!failure.isEmpty()) {
            failures.append(QStringLiteral("seed %1: %2").arg(seed).arg(failure));
            std::fprintf(stderr, "%s\n", qPrintable(failures.constLast()));
        }
        if (played % 10 == 0) {
            qInfo("%d sequences, %d events, %d distinct states, %d failures in %lld s",
                  played,
                  m_runner->eventsRun() - eventsBefore,
                  m_runner->statesSeen(),
                  int(failures.size()),
                  clock.elapsed() / 1000);
        }
    }
    qInfo("timed run: %d sequences, %d events, %d distinct states, %d failures in %lld s",
          played,
          m_runner->eventsRun() - eventsBefore,
          m_runner->statesSeen(),
          int(failures.size()),
          clock.elapsed() / 1000);
    const QMap<QString, int> answers = m_runner->answers();
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        qInfo("  %s: %d", qPrintable(it.key()), it.value());
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestSequences::replay()
{
    const QString path = qEnvironmentVariable("TAVRO_SEQUENCE_FILE");
    if (path.isEmpty()) {
        QSKIP("TAVRO_SEQUENCE_FILE is not set");
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const Sequence sequence = sequences::fromText(lines);
    QVERIFY2(!sequence.isEmpty(), "no sequence in the file");
    const QString failure = m_runner->run(sequence);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

TAVRO_TESTBED_MAIN(TestSequences)

#include "tst_sequences.moc"
