// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the benchmark inside the sandbox (scripts/bench): GetSecrets through
// NetworkManager answered by tavro-agent (a) and by the null agent (b), the
// direct keyring search (c) and the keyring's least work (l), in rounds, interleaved or back to back;
// start-up to registration; the agent's resident memory over many requests;
// the calls each makes on the session bus. Raw figures go to files, one a
// line, for bench/report.py.

#include "agentlauncher.h"
#include "keyringsearch.h"
#include "leastwork.h"
#include "sessioncalls.h"

#include <NetworkManagerQt/GenericTypes>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

const QString agentId = QStringLiteral("tavroagent");
// Must equal the identifier NullAgent passes to its base class: AgentLauncher recognises the
// registration by it, and a mismatch would end in a timeout.
const QString nullAgentId = QStringLiteral("tavronullagent");

// Ends the run; unwinding stops any agent still running.
struct Failure
{
    QString text;
};

// Throws rather than exits, so that the destructors of the launchers on the stack run. main()
// prints the text and returns 1. As it does not return, code after a failed check may rely on what
// was checked.
[[noreturn]] void fail(const QString &text)
{
    throw Failure { text };
}

// Settings.Connection.GetSecrets on one profile, as nmcli --show-secrets asks it.
class SecretsRequest
{
public:
    // Resolves the UUID to the profile's object path once and prepares the message, so that ask()
    // times the GetSecrets call alone. An unknown profile ends the run here.
    SecretsRequest(const QString &connectionUuid, const QString &settingName)
        : m_settingName(settingName)
    {
        QDBusMessage lookup = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.NetworkManager"),
                                                             QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
                                                             QStringLiteral("org.freedesktop.NetworkManager.Settings"),
                                                             QStringLiteral("GetConnectionByUuid"));
        lookup << connectionUuid;
        const QDBusMessage reply = QDBusConnection::systemBus().call(lookup);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            fail(QStringLiteral("no profile with UUID %1: %2").arg(connectionUuid, reply.errorMessage()));
        }
        m_call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.NetworkManager"),
                                                reply.arguments().value(0).value<QDBusObjectPath>().path(),
                                                QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"),
                                                QStringLiteral("GetSecrets"));
        m_call << settingName;
    }

    // Asks once; the psk answered and the time the call took.
    std::pair<QString, microseconds> ask() const
    {
        const auto begin = Clock::now();
        // Blocks for up to 30 seconds; running out of time gives an error message and thus ends
        // the run.
        const QDBusMessage reply = QDBusConnection::systemBus().call(m_call, QDBus::Block, 30000);
        // Read before the reply is checked and decoded, so that the benchmark's own unpacking is
        // not counted.
        const auto took = std::chrono::duration_cast<microseconds>(Clock::now() - begin);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            fail(QStringLiteral("GetSecrets failed: %1").arg(reply.errorMessage()));
        }
        const auto secrets = qdbus_cast<NMVariantMapMap>(reply.arguments().value(0));
        // A missing setting or psk becomes an empty string rather than a failure; the comparison
        // with the expected secret is left to the caller.
        return { secrets.value(m_settingName).value(QStringLiteral("psk")).toString(), took };
    }

private:
    const QString m_settingName;
    QDBusMessage m_call;
};

// A file of durations in whole microseconds, one a line: 1234 µs is written as "1234".
class Samples
{
public:
    explicit Samples(const QString &path)
        : m_file(path)
    {
        // Opened for appending, so figures of an earlier run in the same folder stay and the new
        // ones follow them.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            fail(QStringLiteral("cannot write %1").arg(path));
        }
    }
    void add(microseconds value) { m_file.write(QByteArray::number(qint64(value.count())) + '\n'); }

private:
    QFile m_file;
};

// One kind of measurement: what it asks once, and what the answer must be, so
// that a request answered by the wrong agent cannot go unnoticed.
struct Kind
{
    QString name;
    // Returns the secret and the time taken. The functions stored here refer to locals of
    // latency(), so a Kind must not outlive that call.
    std::function<std::pair<QString, microseconds>()> ask;
    // The stored secret for the agent and the searches, the made-up one for the null agent; the
    // difference shows who answered.
    QString expected;
    AgentLauncher *agent = nullptr; // registered alone for this kind's turn
    // Set by latency() before the first turn; askOnce() uses it without a check when timed.
    std::unique_ptr<Samples> latency;
    // Null for the searches, which start no process.
    std::unique_ptr<Samples> startup;

    // The answer is checked in warm-up requests as well; timed decides just whether the duration
    // is recorded. A search that found nothing arrives as an empty string and is caught by the
    // same comparison.
    void askOnce(int request, bool timed)
    {
        const auto [answer, took] = ask();
        if (answer != expected) {
            fail(QStringLiteral("%1: request %2 was answered with another secret: not by the agent meant").arg(name).arg(request));
        }
        if (timed) {
            latency->add(took);
        }
    }
};

// One agent's turn: it alone is registered. Interleaved, its requests
// alternate with direct keyring searches, so that the keyring's figures share
// every moment of both agents' turns. Back to back, its requests follow one
// another, and then the searches of each kind do.
void runTurn(Kind &viaAgent, const std::vector<Kind *> &searches, int warmup, int perRound, bool backToBack)
{
    // viaAgent must have both an agent and a startup file, so a search cannot be passed here. If a
    // later step throws, the launcher's destructor stops the process.
    const auto startup = viaAgent.agent->start();
    if (!startup) {
        fail(QStringLiteral("%1: the agent did not come up").arg(viaAgent.name));
    }
    viaAgent.startup->add(*startup);
    if (backToBack) {
        // The first warmup indices are untimed. With a warm-up of 5 and 30 per round, 35 requests
        // are made, and those from index 5 on give 30 samples.
        for (int i = 0; i < warmup + perRound; ++i) {
            viaAgent.askOnce(i, i >= warmup);
        }
        // Stopped before the searches, so they run without an agent here, unlike in the
        // interleaved mode.
        viaAgent.agent->stop();
        for (Kind *search : searches) {
            for (int i = 0; i < warmup + perRound; ++i) {
                search->askOnce(i, i >= warmup);
            }
        }
        return;
    }
    const std::size_t count = searches.size();
    for (int i = 0; i < warmup + perRound; ++i) {
        viaAgent.askOnce(i, i >= warmup);
        // Turn about, so that none always follows the agent's request.
        for (std::size_t k = 0; k < count; ++k) {
            // Rotates the starting point: with three searches the order is 0, 1, 2 for i = 0, then
            // 1, 2, 0, then 2, 0, 1, and so on.
            searches[(std::size_t(i) + k) % count]->askOnce(i, i >= warmup);
        }
    }
    viaAgent.agent->stop();
}

QString madeUpSecret()
{
    // 32 random bits as 8 hexadecimal digits padded with zeros: 255 gives
    // "null-agent-psk-000000ff". Being made up per run, it does not pass for the stored secret.
    return QStringLiteral("null-agent-psk-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Used for the null agents as well, so that they start in the same environment as the agent they
// are compared with.
void configureAgent(AgentLauncher &agent)
{
    // Debug output off, as in a desktop session; the cost of building it anyway counts.
    agent.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    agent.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

// Prepares everything that is not to be timed, namely the request, the launchers, the Secret
// Service session and the output files, and then runs the rounds. The objects are used by
// reference from the lambdas and kinds, so they have to be declared before them.
int latency(const QCommandLineParser &args)
{
    const QDir out(args.value(QStringLiteral("out")));
    const QString logs = args.value(QStringLiteral("logs"));
    const int rounds = args.value(QStringLiteral("rounds")).toInt();
    const int perRound = args.value(QStringLiteral("per-round")).toInt();
    const int warmup = args.value(QStringLiteral("warmup")).toInt();
    const bool backToBack = args.isSet(QStringLiteral("back-to-back"));
    // toInt() gives 0 for text that is no number, so a mistyped --rounds or --per-round is refused
    // here, while a mistyped --warmup counts as no warm-up.
    if (!QDir().mkpath(out.path()) || rounds < 1 || perRound < 1 || warmup < 0) {
        fail(QStringLiteral("latency needs --out, --rounds, --per-round and --warmup"));
    }

    const KeyringSearch search(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));
    // Read once before the rounds, as the answer that the agent and the searches have to give. It
    // also ends the run early if the keyring does not hold the secret.
    const auto stored = search.find();
    if (!stored) {
        fail(QStringLiteral("the profile's secret is not in the keyring"));
    }
    const QString nullSecret = madeUpSecret();
    const SecretsRequest request(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));

    AgentLauncher agent(args.value(QStringLiteral("agent")), agentId, logs + QStringLiteral("/bench-agent.log"));
    configureAgent(agent);
    AgentLauncher nullAgent(args.value(QStringLiteral("null-agent")), nullAgentId, logs + QStringLiteral("/bench-null-agent.log"));
    configureAgent(nullAgent);
    // The null agent exits with an error when this variable is empty, and its registration would
    // then not be seen.
    nullAgent.setEnvironmentValue(QStringLiteral("TAVRO_NULL_AGENT_SECRET"), nullSecret);
    // Its start-up only: what a widgets application costs before any agent work.
    AgentLauncher guiNullAgent(
        args.value(QStringLiteral("null-agent")) + QStringLiteral("-widgets"), nullAgentId, logs + QStringLiteral("/bench-null-agent.log"));
    configureAgent(guiNullAgent);
    guiNullAgent.setEnvironmentValue(QStringLiteral("TAVRO_NULL_AGENT_SECRET"), nullSecret);
    Samples guiStartup(out.filePath(QStringLiteral("startup-b-gui.txt")));

    const auto viaNetworkManager = [&request] {
        return request.ask();
    };
    // Runs a search between two clock readings. The std::function is built by the caller before
    // the first reading, so making it is not counted. A missing result becomes an empty string,
    // for askOnce() to refuse.
    const auto timed = [](const std::function<std::optional<QString>()> &find) {
        const auto begin = Clock::now();
        const auto secret = find();
        return std::pair { secret.value_or(QString()), std::chrono::duration_cast<microseconds>(Clock::now() - begin) };
    };
    const auto direct = [&search, &timed] {
        return timed([&search] { return search.find(); });
    };
    const auto inEventLoop = [&search, &timed] {
        return timed([&search] { return search.findInEventLoop(); });
    };
    // Made once, outside the timing, so the samples cover its calls on an open session and not the
    // opening.
    const LeastWork leastWork(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")), QStringLiteral("psk"));
    const auto least = [&leastWork, &timed] {
        return timed([&leastWork] { return leastWork.find(); });
    };
    // The order matters: the rounds pick the agents by index 0 and 1, and searches points to 2, 3
    // and 4. The names become file names and the labels in error messages.
    Kind kinds[] = {
        { QStringLiteral("a"), viaNetworkManager, *stored, &agent, {}, {} },
        { QStringLiteral("b"), viaNetworkManager, nullSecret, &nullAgent, {}, {} },
        { QStringLiteral("c"), direct, *stored, nullptr, {}, {} },
        { QStringLiteral("c-event-loop"), inEventLoop, *stored, nullptr, {}, {} },
        { QStringLiteral("l"), least, *stored, nullptr, {}, {} },
    };
    const std::vector<Kind *> searches = { &kinds[2], &kinds[3], &kinds[4] };
    for (Kind &kind : kinds) {
        // Gives "a.txt" for each kind's requests and "startup-a.txt" for the kinds with an agent.
        kind.latency = std::make_unique<Samples>(out.filePath(kind.name + QStringLiteral(".txt")));
        if (kind.agent) {
            kind.startup = std::make_unique<Samples>(out.filePath(QStringLiteral("startup-") + kind.name + QStringLiteral(".txt")));
        }
    }

    // The agents take turns, first one, then the other first.
    for (int round = 0; round < rounds; ++round) {
        // Round 0 runs a then b, round 1 b then a. The searches run in both turns, so they gather
        // twice as many samples: 20 rounds of 30 give 600 for each agent and 1200 for each search.
        runTurn(kinds[round % 2], searches, warmup, perRound, backToBack);
        runTurn(kinds[(round + 1) % 2], searches, warmup, perRound, backToBack);
        // Started after both turns have stopped their agents, since it registers under the same
        // identifier as the plain null agent. No request is sent to it.
        const auto startup = guiNullAgent.start();
        if (!startup) {
            fail(QStringLiteral("the null agent as a widgets application did not come up"));
        }
        guiStartup.add(*startup);
        guiNullAgent.stop();
        std::fprintf(stderr, "tavro-bench: round %d of %d done\n", round + 1, rounds);
    }
    return 0;
}

// Compares the agent's resident memory at three points: after start, after 100 requests and after
// all of them. Growth between the last two is what remains once the warm-up is taken out.
int memory(const QCommandLineParser &args)
{
    const int requests = args.value(QStringLiteral("requests")).toInt();
    const KeyringSearch search(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));
    const auto stored = search.find();
    // At least 100 requests are needed for the middle reading to be taken at all; with fewer it
    // would be reported as 0.
    if (!stored || requests < 100) {
        fail(QStringLiteral("memory needs the profile's secret in the keyring and --requests of 100 or more"));
    }
    const SecretsRequest request(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));
    AgentLauncher agent(args.value(QStringLiteral("agent")), agentId, args.value(QStringLiteral("logs")) + QStringLiteral("/bench-agent.log"));
    configureAgent(agent);
    if (!agent.start()) {
        fail(QStringLiteral("the agent did not come up"));
    }
    // Whatever the agent still does after registering belongs to "after start".
    QThread::sleep(1);
    const qint64 afterStart = agent.residentKiB();
    qint64 afterWarmup = 0;
    for (int i = 0; i < requests; ++i) {
        // Checked on each request, so that the memory figures are known to come from requests this
        // agent really answered.
        if (request.ask().first != *stored) {
            fail(QStringLiteral("request %1 was not answered with the stored secret").arg(i));
        }
        // i counts from 0, so this is true once, right after the hundredth answer. With exactly
        // 100 requests the last two readings follow each other directly.
        if (i + 1 == 100) {
            afterWarmup = agent.residentKiB();
        }
    }
    const qint64 afterAll = agent.residentKiB();
    QTextStream(stdout) << "rss_after_start_kib=" << afterStart << "\nrss_after_100_kib=" << afterWarmup << "\nrss_after_all_kib=" << afterAll
                        << "\nrequests=" << requests << '\n';
    return 0;
}

// Asks whatever agent is registered, for a profiler watching it.
int ask(const QCommandLineParser &args)
{
    // Starts no agent and does not compare the answers; one has to be registered already, and a
    // failed call still ends the run.
    const SecretsRequest request(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));
    const int requests = args.value(QStringLiteral("requests")).toInt();
    std::vector<microseconds> took;
    took.reserve(requests);
    for (int i = 0; i < requests; ++i) {
        took.push_back(request.ask().second);
    }
    std::sort(took.begin(), took.end());
    if (!took.empty()) {
        // The element at size / 2 of the sorted times: index 2 of 5 is the middle, and index 2 of
        // 4 the upper of the two middle ones. Without requests nothing is printed.
        QTextStream(stdout) << "requests=" << requests << "\np50_us=" << took[took.size() / 2].count() << '\n';
    }
    return 0;
}

// The calls on the session bus of one request: counted by a monitor over
// `requests` requests after a warm-up, trailing calls included.
QMap<QString, double>
callsPerRequest(SessionCalls &counter, const std::function<QMap<QString, qint64>()> &seen, const std::function<void(int)> &ask, int requests)
{
    // Ten requests not counted, so that calls made once, such as those setting up proxies, stay
    // out of the average.
    for (int i = 0; i < 10; ++i) {
        ask(i);
    }
    // Without this, late calls of the warm-up would arrive after the snapshot and be counted with
    // the requests.
    if (!counter.settle()) {
        fail(QStringLiteral("the monitor of the session bus fell behind"));
    }
    // The counters only grow, so the calls of the measured requests are the difference of two
    // snapshots.
    const QMap<QString, qint64> before = seen();
    for (int i = 0; i < requests; ++i) {
        ask(i);
    }
    if (!counter.settle()) {
        fail(QStringLiteral("the monitor of the session bus fell behind"));
    }
    QMap<QString, double> perRequest;
    const QMap<QString, qint64> after = seen();
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A member first seen after the warm-up has no earlier count and value() gives 0. With 10
        // before, 210 after and 100 requests, the result is 2 calls per request.
        const qint64 count = it.value() - before.value(it.key());
        // Drops members that occurred in the warm-up alone, which would otherwise be listed with
        // 0.
        if (count > 0) {
            perRequest.insert(it.key(), double(count) / requests);
        }
    }
    return perRequest;
}

// Writes two lines per kind, the sum and the list. Three members called once per request give
// "l=3.00" and "l_members=Get 1.00, GetSecrets 1.00, SearchItems 1.00".
void writeCalls(QTextStream &out, const QString &kind, const QMap<QString, double> &perRequest)
{
    double total = 0;
    QStringList members;
    for (auto it = perRequest.cbegin(); it != perRequest.cend(); ++it) {
        total += it.value();
        // Keeps the part after the last dot, so the interface is not shown; equal member names of
        // two interfaces appear as two entries.
        members.append(QStringLiteral("%1 %2").arg(it.key().section(QLatin1Char('.'), -1)).arg(it.value(), 0, 'f', 2));
    }
    out << kind << '=' << QString::number(total, 'f', 2) << '\n' << kind << "_members=" << members.join(QLatin1String(", ")) << '\n';
}

// Session-bus calls per request of each agent, and of the direct searches.
// Apart from the timed runs: a monitor makes the bus copy every call to it.
int calls(const QCommandLineParser &args)
{
    const int requests = args.value(QStringLiteral("requests")).toInt();
    const KeyringSearch search(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));
    const auto stored = search.find();
    // requests is the divisor in callsPerRequest(), so 0 must not get through.
    if (!stored || requests < 1) {
        fail(QStringLiteral("calls needs the profile's secret in the keyring and --requests"));
    }
    QFile file(args.value(QStringLiteral("out")));
    // Not opened for appending: each run replaces the file, unlike the sample files of latency().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fail(QStringLiteral("calls needs --out, a file"));
    }
    QTextStream out(&file);
    // Created before the agents start, so their connections are seen from the first call on; the
    // warm-up and the snapshots take the start-up calls out again.
    SessionCalls counter;
    if (!counter.isMonitoring()) {
        fail(QStringLiteral("no monitor on the session bus"));
    }
    const SecretsRequest request(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")));
    const QString logs = args.value(QStringLiteral("logs"));
    const QString nullSecret = madeUpSecret();

    AgentLauncher agent(args.value(QStringLiteral("agent")), agentId, logs + QStringLiteral("/bench-agent.log"));
    configureAgent(agent);
    AgentLauncher nullAgent(args.value(QStringLiteral("null-agent")), nullAgentId, logs + QStringLiteral("/bench-null-agent.log"));
    configureAgent(nullAgent);
    nullAgent.setEnvironmentValue(QStringLiteral("TAVRO_NULL_AGENT_SECRET"), nullSecret);
    const std::pair<const char *, AgentLauncher *> agents[] = { { "a", &agent }, { "b", &nullAgent } };
    for (const auto &entry : agents) {
        const QString kind = QLatin1String(entry.first);
        AgentLauncher *launcher = entry.second;
        if (!launcher->start()) {
            fail(QStringLiteral("%1: the agent did not come up").arg(kind));
        }
        // Compared with each answer below, so that calls are not put down to an agent that did not
        // answer.
        const QString expected = launcher == &agent ? *stored : nullSecret;
        // The process id is 0 once the agent is stopped, so it is taken now and copied into the
        // lambda.
        const qint64 pid = launcher->processId();
        const auto perRequest = callsPerRequest(
            counter,
            [&counter, pid] { return counter.from(pid); },
            [&](int i) {
                if (request.ask().first != expected) {
                    fail(QStringLiteral("%1: request %2 was answered with another secret").arg(kind).arg(i));
                }
            },
            requests);
        // Stopped after callsPerRequest() has returned: from() asks the bus for the owners of the
        // connections, which it can tell only while they exist. It also leaves the next agent
        // registered alone.
        launcher->stop();
        writeCalls(out, kind, perRequest);
    }
    // The searches run in this process, which has several connections. Counting by process id
    // would mix in the probe's own calls, so they are counted by connection name.
    const QString own = SessionCalls::ownSharedName();
    const auto ownCalls = [&counter, &own] {
        return counter.fromName(own);
    };
    writeCalls(out,
               QStringLiteral("c"),
               callsPerRequest(
                   counter, ownCalls, [&search](int) { search.find(); }, requests));
    writeCalls(out,
               QStringLiteral("c-event-loop"),
               callsPerRequest(
                   counter, ownCalls, [&search](int) { search.findInEventLoop(); }, requests));
    // Has its own connection, so its calls do not appear under the shared name used for the
    // searches above. Opening its session falls before the first snapshot and is not counted.
    const LeastWork leastWork(args.value(QStringLiteral("uuid")), args.value(QStringLiteral("setting")), QStringLiteral("psk"));
    const QString leastWorkName = leastWork.uniqueName();
    writeCalls(out,
               QStringLiteral("l"),
               callsPerRequest(
                   counter, [&counter, &leastWorkName] { return counter.fromName(leastWorkName); }, [&leastWork](int) { leastWork.find(); }, requests));
    out << "requests=" << requests << '\n';
    return 0;
}

int fill(const QCommandLineParser &args)
{
    // The exit code follows the result. A --count that is no number becomes 0, which stores
    // nothing and still succeeds.
    return KeyringSearch::fill(args.value(QStringLiteral("count")).toInt()) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before the D-Bus calls and before the event loop in findInEventLoop().
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmark of tavro-agent against NetworkManager's and the keyring's own cost. "
                                                    "Commands: latency, memory, calls, ask, fill. Run through scripts/bench."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("latency | memory | calls | ask | fill"));
    parser.addOptions({
        { QStringLiteral("uuid"), QStringLiteral("The Wi-Fi profile whose secret is asked for."), QStringLiteral("uuid") },
        { QStringLiteral("setting"), QStringLiteral("Its secret setting."), QStringLiteral("name"), QStringLiteral("802-11-wireless-security") },
        { QStringLiteral("agent"), QStringLiteral("tavro-agent's program."), QStringLiteral("path") },
        { QStringLiteral("null-agent"), QStringLiteral("The null agent's program; its widgets build has \"-widgets\" appended."), QStringLiteral("path") },
        { QStringLiteral("rounds"), QStringLiteral("Rounds: one turn of each agent."), QStringLiteral("n"), QStringLiteral("20") },
        { QStringLiteral("per-round"),
          QStringLiteral("Timed requests of each agent per round; as many keyring searches alternate with them."),
          QStringLiteral("n"),
          QStringLiteral("30") },
        { QStringLiteral("warmup"), QStringLiteral("Untimed requests before them."), QStringLiteral("n"), QStringLiteral("5") },
        { QStringLiteral("back-to-back"), QStringLiteral("Latency: each agent's requests one after another, then the searches, instead of turn about.") },
        { QStringLiteral("requests"), QStringLiteral("Requests of the memory, calls and ask runs."), QStringLiteral("n"), QStringLiteral("10000") },
        { QStringLiteral("count"), QStringLiteral("Connections to fill the keyring with."), QStringLiteral("n"), QStringLiteral("1000") },
        { QStringLiteral("out"), QStringLiteral("Folder for the raw figures; for calls, a file."), QStringLiteral("path") },
        { QStringLiteral("logs"), QStringLiteral("Folder for the agents' logs."), QStringLiteral("dir"), QStringLiteral(".") },
    });
    // Ends the program itself on --help or an unknown option.
    parser.process(app);

    // An empty string when no command is given, which matches none of the names and leads to the
    // help text.
    const QString command = parser.positionalArguments().value(0);
    try {
        if (command == QLatin1String("latency")) {
            return latency(parser);
        }
        if (command == QLatin1String("memory")) {
            return memory(parser);
        }
        if (command == QLatin1String("calls")) {
            return calls(parser);
        }
        if (command == QLatin1String("ask")) {
            return ask(parser);
        }
        if (command == QLatin1String("fill")) {
            return fill(parser);
        }
    } catch (const Failure &failure) {
        std::fprintf(stderr, "tavro-bench: %s\n", qPrintable(failure.text));
        return 1;
    }
    // Prints the help and exits with code 2, so a missing or unknown command can be told from a
    // failed run, which gives 1. It does not return.
    parser.showHelp(2);
}
