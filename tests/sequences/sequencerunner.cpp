// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sequencerunner.h"

#include "tavrotestbed.h"

#include <QDBusArgument>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

using namespace testbed;

namespace {

const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString agentCanceled = agentErrors + QStringLiteral("AgentCanceled");
const QString userCanceled = agentErrors + QStringLiteral("UserCanceled");
const QString noSecrets = agentErrors + QStringLiteral("NoSecrets");
const QString internalError = agentErrors + QStringLiteral("InternalError");
const QString noReply = QStringLiteral("org.freedesktop.DBus.Error.NoReply");
const QString secretPrefix = QStringLiteral("made-up-");
constexpr uint allowInteraction = 1;
constexpr uint requestNew = 2;
// "A few seconds" while nothing asks the user: generous, the machine is shared.
constexpr qint64 quietBoundMs = 15000;
// What a prompt or notification of an ended request gets to go away.
constexpr int closeGraceMs = 2000;
// What a user's answer waits for a prompt or notification to show.
constexpr int askWaitMs = 2000;
// Every call answered at the end, the remaining prompts refused.
constexpr int settleMs = 60000;

// One of the connections a sequence asks about.
struct Kind
{
    QString id; // also the dialog's title
    QString type;
    QString setting;
    QString promptKey; // what the prompt asks
    QStringList keys; // the secrets the keyring may hold
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list {
        { QStringLiteral("Cafe"),
          QStringLiteral("802-11-wireless"),
          QStringLiteral("802-11-wireless-security"),
          QStringLiteral("psk"),
          { QStringLiteral("psk") } },
        { QStringLiteral("Campus"), QStringLiteral("802-3-ethernet"), QStringLiteral("802-1x"), QStringLiteral("password"), { QStringLiteral("password") } },
        // No plugin for its service, and its one saved secret has no flags of
        // its own: "password-flags" guards it.
        { QStringLiteral("Office"),
          QStringLiteral("vpn"),
          QStringLiteral("vpn"),
          QStringLiteral("password"),
          { QStringLiteral("password"), QStringLiteral("token") } },
        { QStringLiteral("Mobile"), QStringLiteral("gsm"), QStringLiteral("gsm"), QStringLiteral("password"), { QStringLiteral("password") } },
    };
    return list;
}

const QString vpnSavedKey = QStringLiteral("token");

QDBusObjectPath fencePath()
{
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/99"));
}

// The connection's profile as NetworkManager sends it: its secret with these
// flags, and with `value` unless that is empty.
NMVariantMapMap profileOf(int connection, const QString &uuid, uint flags, const QString &value)
{
    const Kind &kind = kinds().at(connection);
    NMVariantMapMap settings;
    QVariantMap secret;
    switch (connection) {
    case 0:
        settings.insert(kind.type, { { QStringLiteral("ssid"), QByteArray("Cafe") } });
        secret = { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), flags } };
        break;
    case 1:
        settings.insert(kind.type, {});
        secret = { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                   { QStringLiteral("identity"), QStringLiteral("alice") },
                   { QStringLiteral("password-flags"), flags } };
        break;
    case 2: {
        secret = { { QStringLiteral("service-type"), QStringLiteral("org.tavro.test.without-plugin") },
                   { QStringLiteral("data"), QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), QString::number(flags) } }) } };
        if (!value.isEmpty()) {
            secret.insert(QStringLiteral("secrets"), QVariant::fromValue(NMStringMap { { vpnSavedKey, value } }));
        }
        break;
    }
    default:
        secret = { { QStringLiteral("apn"), QStringLiteral("internet.example") }, { QStringLiteral("password-flags"), flags } };
        break;
    }
    if (connection != 2 && !value.isEmpty()) {
        secret.insert(kind.promptKey, value);
    }
    settings.insert(kind.setting, secret);
    return connectionProfile(uuid, kind.id, kind.type, settings);
}

NMStringMap stringMap(const QVariant &value)
{
    if (value.canConvert<QDBusArgument>()) {
        return qdbus_cast<NMStringMap>(value.value<QDBusArgument>());
    }
    return value.value<NMStringMap>();
}

// The secret's value in a GetSecrets answer; "" when it has none.
QString answeredValue(const NMVariantMapMap &secrets, int connection, const QString &key)
{
    const QVariantMap setting = secrets.value(kinds().at(connection).setting);
    if (connection == 2) {
        return stringMap(setting.value(QStringLiteral("secrets"))).value(key);
    }
    return setting.value(key).toString();
}

// A value in a failure's text: its name without the secret's prefix, so
// that no secret reaches a log.
QString shown(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("(none)") : value.mid(secretPrefix.size());
}

QString describe(const QSet<QString> &values)
{
    QStringList list;
    for (const QString &value : values) {
        list.append(shown(value));
    }
    std::sort(list.begin(), list.end());
    return QLatin1Char('{') + list.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

// One call to the agent and what happened while it was open.
struct SequenceRunner::Call
{
    explicit Call(const QDBusPendingCall &call)
        : pending(call)
    { }

    int number = 0;
    SequenceEvent::Kind kind = SequenceEvent::Get;
    int connection = 0;
    uint flags = 0;
    QDBusPendingCall pending;
    int sentAt = 0; // event index
    qint64 boundFrom = 0; // ms on the runner's clock
    bool done = false;
    bool callerLeft = false;
    // While it was open:
    bool keyringFault = false;
    bool cancelled = false; // CancelGetSecrets, or another GetSecrets of the connection
    bool refused = false; // a prompt or notification of its connection was refused
    bool written = false; // a save, removal or prompt's answer changed the model
    QSet<QString> typed; // answers given in prompts of its connection
    int typedAt = -1; // the event of the last one
    QHash<QString, Values> allowed; // each secret's values in the model meanwhile
    QHash<QString, Values> before; // saves: the model when it was sent
    bool preciseAtStart = false;

    QString method() const
    {
        static const QStringList names {
            QStringLiteral("GetSecrets"), QStringLiteral("CancelGetSecrets"), QStringLiteral("SaveSecrets"), QStringLiteral("DeleteSecrets")
        };
        return names.value(int(kind));
    }

    QString name() const
    {
        return QStringLiteral("call %1 (%2 %3 flags=%4, sent at event %5)")
            .arg(number)
            .arg(method(), sequences::connectionName(connection))
            .arg(flags)
            .arg(sentAt);
    }
};

// A connection's identity in one run, and what the model holds of it.
struct SequenceRunner::Connection
{
    QString uuid;
    QDBusObjectPath path;
    QHash<QString, Values> model;
    int lastWrite = -1; // the event of the last save, removal or answer
    QString lastTyped; // the last answer given in a prompt
    QHash<QString, Values> history; // every value the run gave each secret
};

SequenceRunner::SequenceRunner(std::unique_ptr<AgentDriver> driver)
    : m_driver(std::move(driver))
    , m_fenceUuid(newUuid())
{ }

SequenceRunner::~SequenceRunner()
{
    m_keyring.resume();
    // The agent goes first, unregistering from a NetworkManager still there.
    m_driver.reset();
}

bool SequenceRunner::setUp(QString *why)
{
    m_notifications = std::make_unique<NotificationService>();
    m_networkManager = std::make_unique<NetworkManagerSide>();
    m_clock.start();
    if (!m_notifications->isServing() || !m_networkManager->isServing()) {
        *why = QStringLiteral("the notification service or NetworkManager's side is not on the bus");
        return false;
    }
    if (!m_driver->start(why)) {
        return false;
    }
    if (!m_networkManager->waitForRegistration()) {
        *why = QStringLiteral("the agent did not register");
        return false;
    }
    return true;
}

QString SequenceRunner::run(const Sequence &sequence)
{
    m_failure.clear();
    m_calls.clear();
    m_connections.clear();
    // A program that ended in the last sequence would fail this one too,
    // and a shrink would keep no event of it.
    if (!m_driver->isAlive()) {
        restartAgent();
    }
    m_driver->clearLog();
    for (int c = 0; c < sequences::connectionCount; ++c) {
        Connection connection;
        connection.uuid = newUuid();
        connection.path = QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/%1").arg(100 + c));
        for (const QString &key : kinds().at(c).keys) {
            connection.model.insert(key, { QString() });
            connection.history.insert(key, { QString() });
        }
        m_connections.push_back(connection);
    }
    for (m_event = 0; m_event < sequence.size() && m_failure.isEmpty(); ++m_event) {
        // Between the agent's own lines, so that a failure's log reads in order.
        qDebug().noquote() << "sequence: event" << m_event << sequences::toText({ sequence.at(m_event) }).constFirst();
        apply(sequence.at(m_event));
        ++m_eventsRun;
        checkAfterEvent();
        m_states.insert(stateKey());
    }
    if (m_failure.isEmpty()) {
        settle();
    }
    m_keyring.resume();
    if (m_failure.isEmpty()) {
        checkKeyring();
    }
    const QStringList leaked = m_driver->logLines().filter(secretPrefix);
    if (m_failure.isEmpty() && !leaked.isEmpty()) {
        fail(QStringLiteral("the log holds a secret: ") + leaked.constFirst());
    }
    // What a failed run left open is refused, and its items go, so that the
    // next run starts clean.
    if (!m_failure.isEmpty()) {
        const QString failure = m_failure;
        settle();
        m_failure = failure;
    }
    for (const Connection &connection : m_connections) {
        TestKeyring::removeItemsOf(connection.uuid);
    }
    m_calls.clear();
    m_formerOwners.clear();
    return m_failure;
}

void SequenceRunner::apply(const SequenceEvent &event)
{
    switch (event.kind) {
    case SequenceEvent::Get:
        sendGet(event.connection, event.flags);
        break;
    case SequenceEvent::Cancel:
        sendCancel(event.connection);
        break;
    case SequenceEvent::Save:
        sendSave(event.connection, event.variant);
        break;
    case SequenceEvent::Delete:
        sendDelete(event.connection);
        break;
    case SequenceEvent::Answer:
        answerPrompt();
        break;
    case SequenceEvent::Refuse:
        refusePrompt();
        break;
    case SequenceEvent::OpenNotification:
        openNotification(true);
        break;
    case SequenceEvent::DismissNotification:
        openNotification(false);
        break;
    case SequenceEvent::NetworkManagerRestart:
        restartNetworkManager();
        break;
    case SequenceEvent::KeyringStop:
        if (m_keyring.stop()) {
            keyringFault();
        }
        break;
    case SequenceEvent::KeyringContinue:
        if (m_keyring.isStopped()) {
            m_keyring.resume();
            keyringFault();
        }
        break;
    case SequenceEvent::KeyringRestart:
        if (KeyringControl::canRestart()) {
            keyringFault();
            QString why;
            if (!m_keyring.restart(&why)) {
                fail(why);
            }
            keyringFault();
            forgetRecentWrites();
        }
        break;
    case SequenceEvent::Pause:
        QTest::qWait(event.variant);
        break;
    }
}

SequenceRunner::Call &SequenceRunner::track(int connection, SequenceEvent::Kind kind, uint flags, const QDBusPendingCall &pending)
{
    auto call = std::make_unique<Call>(pending);
    call->number = int(m_calls.size());
    call->kind = kind;
    call->connection = connection;
    call->flags = flags;
    call->sentAt = m_event;
    call->boundFrom = m_clock.elapsed();
    call->keyringFault = m_keyring.isStopped();
    call->allowed = m_connections.at(connection).model;
    call->before = call->allowed;
    call->preciseAtStart = true;
    for (const Values &values : qAsConst(call->allowed)) {
        call->preciseAtStart = call->preciseAtStart && values.size() == 1;
    }
    m_calls.push_back(std::move(call));
    return *m_calls.back();
}

QList<SequenceRunner::Call *> SequenceRunner::openCalls(int connection)
{
    QList<Call *> open;
    for (const auto &call : m_calls) {
        if (!call->done && !call->callerLeft && (connection < 0 || call->connection == connection)) {
            open.append(call.get());
        }
    }
    return open;
}

void SequenceRunner::forgetRecentWrites()
{
    // gnome-keyring rewrites its file through a temporary one: killed in the
    // middle, it comes back with the file before, so with any state the run
    // gave its items (a removed item was seen to return).
    for (int connection = 0; connection < int(m_connections.size()); ++connection) {
        Connection &c = m_connections[connection];
        for (auto it = c.history.cbegin(); it != c.history.cend(); ++it) {
            c.model[it.key()] += it.value();
            for (Call *call : openCalls(connection)) {
                call->allowed[it.key()] += it.value();
            }
        }
        c.lastWrite = m_event;
    }
}

void SequenceRunner::setModel(int connection, const QString &key, const Values &values)
{
    Connection &c = m_connections[connection];
    c.history[key] += values;
    // A write into a stopped keyring may come too late for the model's
    // order: it may also not have happened yet at the next quiet point.
    c.model[key] = m_keyring.isStopped() ? c.model.value(key) + values : values;
    c.lastWrite = m_event;
    for (Call *call : openCalls(connection)) {
        call->written = true;
        call->allowed[key] += c.model.value(key);
    }
}

void SequenceRunner::sendGet(int connection, uint flags)
{
    const Connection &c = m_connections.at(connection);
    const Kind &kind = kinds().at(connection);
    for (Call *other : openCalls(connection)) {
        if (other->kind == SequenceEvent::Get) {
            other->cancelled = true;
        }
    }
    const QDBusPendingCall pending = m_networkManager->getSecretsAsync(profileOf(connection, c.uuid, 1, QString()), kind.setting, {}, flags, c.path);
    Call &call = track(connection, SequenceEvent::Get, flags, pending);
    // A newer request of the same connection may replace this one too.
    for (Call *other : openCalls(connection)) {
        if (other->kind == SequenceEvent::Get && other != &call) {
            call.cancelled = true;
        }
    }
}

void SequenceRunner::sendCancel(int connection)
{
    const Connection &c = m_connections.at(connection);
    for (Call *call : openCalls(connection)) {
        if (call->kind == SequenceEvent::Get) {
            call->cancelled = true;
        }
    }
    track(connection, SequenceEvent::Cancel, 0, m_networkManager->cancelGetSecretsAsync(kinds().at(connection).setting, c.path));
}

void SequenceRunner::sendSave(int connection, int variant)
{
    const Connection &c = m_connections.at(connection);
    const Kind &kind = kinds().at(connection);
    const QString value = secretPrefix + QStringLiteral("saved-%1").arg(++m_valueCount);
    uint flags = 1;
    QString sent;
    if (variant == SequenceEvent::AgentOwned) {
        sent = value;
    } else if (variant == SequenceEvent::SystemOwned) {
        flags = 0;
        sent = value;
    } else if (variant == SequenceEvent::NotSaved) {
        flags = 2;
    }
    const QDBusPendingCall pending = m_networkManager->saveSecretsAsync(profileOf(connection, c.uuid, flags, sent), c.path);
    track(connection, SequenceEvent::Save, flags, pending);
    if (variant == SequenceEvent::AgentOwned) {
        setModel(connection, connection == 2 ? vpnSavedKey : kind.promptKey, { value });
    } else if (variant != SequenceEvent::AgentOwnedNotSent) {
        for (const QString &key : kind.keys) {
            setModel(connection, key, { QString() });
        }
    }
}

void SequenceRunner::sendDelete(int connection)
{
    const Connection &c = m_connections.at(connection);
    track(connection, SequenceEvent::Delete, 0, m_networkManager->deleteSecretsAsync(profileOf(connection, c.uuid, 1, QString()), c.path));
    for (const QString &key : kinds().at(connection).keys) {
        setModel(connection, key, { QString() });
    }
}

void SequenceRunner::waitForAsking()
{
    // A user answers what shows: a request that needs one shows it as soon
    // as the keyring had nothing.
    const QDeadlineTimer deadline(askWaitMs);
    while (!deadline.hasExpired() && m_driver->prompts().isEmpty() && openNotifications().isEmpty()) {
        bool mayAsk = false;
        for (Call *call : openCalls(-1)) {
            mayAsk = mayAsk || (call->kind == SequenceEvent::Get && (call->flags & allowInteraction) && !call->pending.isFinished());
        }
        if (!mayAsk) {
            return;
        }
        QTest::qWait(10);
    }
}

void SequenceRunner::answerPrompt()
{
    waitForAsking();
    const QList<AgentDriver::Prompt> prompts = m_driver->prompts();
    if (prompts.isEmpty()) {
        return;
    }
    const AgentDriver::Prompt &prompt = prompts.constFirst();
    const int connection = connectionOfPrompt(prompt);
    const QString value = secretPrefix + QStringLiteral("typed-%1").arg(++m_valueCount);
    // The model first: a driver's answer may take the replies in while it waits.
    if (connection >= 0) {
        Connection &c = m_connections[connection];
        const QString &key = kinds().at(connection).promptKey;
        c.model[key] += value;
        c.history[key] += value;
        c.lastWrite = m_event;
        c.lastTyped = value;
        // A save or removal that waits for the keyring still may come before
        // or after the answer's store: the request that asked came first.
        bool writeOpen = false;
        for (const auto &call : m_calls) {
            const bool write = call->kind == SequenceEvent::Save || call->kind == SequenceEvent::Delete;
            writeOpen = writeOpen || (write && call->connection == connection && !call->pending.isFinished());
        }
        for (Call *call : openCalls(connection)) {
            call->typed += value;
            call->typedAt = writeOpen ? -1 : m_event;
            call->written = true;
            call->allowed[key] += value;
        }
    }
    if (!m_driver->answer(prompt, value)) {
        fail(QStringLiteral("the prompt of %1 takes no answer").arg(sequences::connectionName(connection)));
    }
}

void SequenceRunner::refusePrompt()
{
    waitForAsking();
    const QList<AgentDriver::Prompt> prompts = m_driver->prompts();
    if (prompts.isEmpty()) {
        return;
    }
    for (Call *call : openCalls(connectionOfPrompt(prompts.constFirst()))) {
        call->refused = true;
    }
    m_driver->refuse(prompts.constFirst());
}

void SequenceRunner::openNotification(bool open)
{
    waitForAsking();
    const QList<uint> ids = openNotifications();
    if (ids.isEmpty()) {
        return;
    }
    const uint id = ids.constFirst();
    if (open) {
        m_notifications->invokeAction(id, QStringLiteral("default"));
        return;
    }
    for (Call *call : openCalls(connectionOfNotification(id))) {
        call->refused = true;
    }
    m_dismissed.insert(id);
    m_notifications->closeByUser(id);
}

void SequenceRunner::restartNetworkManager()
{
    m_networkManager->leave();
    auto successor = std::make_unique<NetworkManagerSide>();
    if (!successor->isServing() || !successor->waitForRegistration()) {
        fail(QStringLiteral("the agent did not register with NetworkManager's new owner"));
        return;
    }
    // The agent registers only once it has seen the owner change, and the
    // ping's answer comes after every answer it sent the former owner before.
    m_networkManager->pingAgent();
    QCoreApplication::processEvents();
    for (Call *call : openCalls(-1)) {
        if (!call->pending.isFinished()) {
            call->callerLeft = true;
        }
    }
    m_formerOwners.push_back(std::move(m_networkManager));
    m_networkManager = std::move(successor);
}

void SequenceRunner::keyringFault()
{
    for (Call *call : openCalls(-1)) {
        call->keyringFault = true;
        call->boundFrom = m_clock.elapsed();
    }
    // Writes that were under way may or may not have reached the keyring.
    for (Connection &c : m_connections) {
        for (auto it = c.model.begin(); it != c.model.end(); ++it) {
            for (const auto &call : m_calls) {
                if (!call->done && call->connection == int(&c - m_connections.data()) && call->kind != SequenceEvent::Get) {
                    it.value() += call->before.value(it.key());
                }
            }
        }
    }
}

void SequenceRunner::fail(const QString &what)
{
    if (m_failure.isEmpty()) {
        m_failure = QStringLiteral("after event %1: %2").arg(m_event).arg(what);
    }
}

// ---------------------------------------------------------------------------
// Checks

void SequenceRunner::checkAfterEvent()
{
    if (!m_driver->isAlive()) {
        fail(QStringLiteral("the agent has ended"));
        return;
    }
    // The agent answers, also while the keyring stands still; the answer
    // comes after everything it sent before.
    if (!m_networkManager->pingAgent(10000)) {
        // The program may have ended during the wait.
        fail(m_driver->isAlive() ? QStringLiteral("the agent does not answer a ping") : QStringLiteral("the agent has ended"));
        return;
    }
    collectAnswers();
    checkPrompts();
    checkBounds();
}

void SequenceRunner::collectAnswers()
{
    QCoreApplication::processEvents();
    for (const auto &call : m_calls) {
        if (!call->done && call->pending.isFinished()) {
            call->done = true;
            checkAnswer(*call);
        }
    }
}

void SequenceRunner::checkAnswer(Call &call)
{
    const QDBusMessage reply = call.pending.reply();
    const bool isError = reply.type() == QDBusMessage::ErrorMessage;
    const QString error = isError ? reply.errorName() : QString();
    m_answers[call.method() + QLatin1Char(' ') + (isError ? error.section(QLatin1Char('.'), -1) : QStringLiteral("answer"))] += 1;
    const QString what = call.name() + QStringLiteral(": ");
    if (call.callerLeft) {
        if (error != noReply) {
            fail(what + QStringLiteral("answered (%1) after its caller left").arg(isError ? error : QStringLiteral("secrets")));
        }
        return;
    }
    if (error == noReply) {
        fail(what + QStringLiteral("no answer within NetworkManager's 120 s"));
        return;
    }
    if (isError && error == internalError && call.keyringFault) {
        // What was to be written may or may not be there.
        for (auto it = call.before.cbegin(); it != call.before.cend(); ++it) {
            if (call.kind != SequenceEvent::Get) {
                m_connections[call.connection].model[it.key()] += it.value();
            }
        }
        return;
    }
    if (call.kind != SequenceEvent::Get) {
        if (isError) {
            fail(what + QStringLiteral("failed: %1 %2").arg(error, reply.errorMessage()));
        }
        return;
    }
    const bool interactive = call.flags & allowInteraction;
    if (isError) {
        const bool allowed = (error == agentCanceled && call.cancelled) || (error == userCanceled && call.refused) || (error == noSecrets && !interactive);
        if (!allowed) {
            fail(what + QStringLiteral("answered %1 (%2)").arg(error, reply.errorMessage()));
        }
        return;
    }
    const NMVariantMapMap secrets = reply.arguments().isEmpty() ? NMVariantMapMap() : qdbus_cast<NMVariantMapMap>(reply.arguments().constFirst());
    const Kind &kind = kinds().at(call.connection);
    Connection &c = m_connections[call.connection];
    for (const QString &key : kind.keys) {
        const QString value = answeredValue(secrets, call.connection, key);
        Values allowed = call.allowed.value(key);
        if (key == kind.promptKey) {
            allowed += call.typed;
        }
        if (call.keyringFault && value.isEmpty()) {
            continue;
        }
        if (!allowed.contains(value)) {
            fail(what + QStringLiteral("answered %1 = %2, the model allows %3").arg(key, shown(value), describe(allowed)));
            return;
        }
        // A request for new secrets gets what the user gave, not what was stored.
        if ((call.flags & requestNew) && interactive && key == kind.promptKey && !value.isEmpty() && !call.typed.contains(value)) {
            fail(what + QStringLiteral("asked for a new %1 and got the stored one").arg(key));
            return;
        }
        // Nothing changed while it ran: the stored value, and nothing else.
        const Values atStart = call.before.value(key);
        if (call.preciseAtStart && !call.written && !call.keyringFault && !(call.flags & requestNew) && !atStart.contains(QString()) &&
            value != *atStart.cbegin()) {
            fail(what + QStringLiteral("answered %1 = %2, the keyring holds %3").arg(key, shown(value), describe(atStart)));
            return;
        }
    }
    // An answer the user gave is stored before the reply: unless something
    // wrote the connection since, it is what the keyring holds now.
    const QString typedValue = answeredValue(secrets, call.connection, kind.promptKey);
    if (typedValue == c.lastTyped && c.lastWrite == call.typedAt && !call.keyringFault) {
        c.model[kind.promptKey] = { typedValue };
    }
}

void SequenceRunner::checkPrompts()
{
    const QDeadlineTimer grace(closeGraceMs);
    QString problem;
    do {
        problem.clear();
        const QList<AgentDriver::Prompt> prompts = m_driver->prompts();
        if (prompts.size() > 1) {
            problem = QStringLiteral("%1 prompts show at once").arg(prompts.size());
        }
        for (const AgentDriver::Prompt &prompt : prompts) {
            const int connection = connectionOfPrompt(prompt);
            bool asked = false;
            for (Call *call : openCalls(connection)) {
                asked = asked || (call->kind == SequenceEvent::Get && !call->pending.isFinished());
            }
            if (connection < 0 || !asked) {
                problem = QStringLiteral("a prompt (\"%1\") shows for no open request").arg(prompt.texts.value(0));
            }
        }
        for (uint id : openNotifications()) {
            const int connection = connectionOfNotification(id);
            bool asked = false;
            for (Call *call : openCalls(connection)) {
                asked = asked || (call->kind == SequenceEvent::Get && !call->pending.isFinished());
            }
            if (!asked) {
                problem = QStringLiteral("notification %1 stays for no open request").arg(id);
            }
        }
        if (problem.isEmpty()) {
            return;
        }
        QTest::qWait(20);
        collectAnswers();
    } while (!grace.hasExpired());
    fail(problem);
}

void SequenceRunner::checkBounds()
{
    if (m_keyring.isStopped()) {
        return;
    }
    const bool asking = !m_driver->prompts().isEmpty() || !openNotifications().isEmpty();
    const qint64 now = m_clock.elapsed();
    for (Call *call : openCalls(-1)) {
        const bool mayWaitForUser = call->kind == SequenceEvent::Get && (call->flags & allowInteraction) && asking;
        if (!mayWaitForUser && now - call->boundFrom > quietBoundMs) {
            const QStringList said = m_driver->logLines();
            fail(call->name() + QStringLiteral(": no answer %1 ms after it could have had one; the agent's last lines:\n").arg(now - call->boundFrom) +
                 said.mid(qMax(0, said.size() - 12)).join(QLatin1Char('\n')));
            return;
        }
        if (mayWaitForUser) {
            call->boundFrom = now;
        }
    }
}

// Refuses what still asks until every call of a present caller is answered.
void SequenceRunner::settle()
{
    m_keyring.resume();
    const QDeadlineTimer deadline(settleMs);
    while (!deadline.hasExpired()) {
        collectAnswers();
        if (!m_failure.isEmpty() && !openCalls(-1).isEmpty() && deadline.remainingTime() < settleMs / 2) {
            break;
        }
        const bool open = !openCalls(-1).isEmpty();
        const bool prompting = !m_driver->prompts().isEmpty();
        if (!open && !prompting && openNotifications().isEmpty()) {
            break;
        }
        if (prompting) {
            refusePrompt();
        } else if (!openNotifications().isEmpty()) {
            openNotification(false);
        }
        QTest::qWait(50);
    }
    m_networkManager->pingAgent();
    collectAnswers();
    checkPrompts();
    for (Call *call : openCalls(-1)) {
        fail(call->name() + QStringLiteral(": no answer at the end"));
    }
    waitForQueue();
}

// Saves and removals of a caller that left run on unanswered. The agent takes
// requests in order, one keyring user at a time: once a removal of a connection
// nothing else names is answered, everything queued before it has ended.
void SequenceRunner::waitForQueue()
{
    const QDBusPendingCall pending = m_networkManager->deleteSecretsAsync(profileOf(0, m_fenceUuid, 1, QString()), fencePath());
    const testbed::AgentReply reply = testbed::AgentCaller::waitForReply(pending, settleMs);
    if (reply.isError()) {
        fail(QStringLiteral("the requests of callers that left did not end: a later removal was answered %1 (%2)").arg(reply.errorName, reply.errorMessage));
        // A stuck agent would fail every later sequence: they start on a new one.
        restartAgent();
    }
}

void SequenceRunner::restartAgent()
{
    const int registrations = m_networkManager->registrations().size();
    QString why;
    if (!m_driver->restart(&why)) {
        fail(QStringLiteral("the agent did not start again: ") + why);
        return;
    }
    const QDeadlineTimer deadline(10000);
    while (m_networkManager->registrations().size() == registrations && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
}

void SequenceRunner::checkKeyring()
{
    for (int connection = 0; connection < int(m_connections.size()) && m_failure.isEmpty(); ++connection) {
        Connection &c = m_connections[connection];
        const Kind &kind = kinds().at(connection);
        QHash<QString, QString> held;
        const QList<KeyringItem> items = TestKeyring::itemsOf(c.uuid);
        for (const KeyringItem &item : items) {
            const QString key = item.attributes.value(QStringLiteral("setting-key"));
            if (item.attributes.value(QStringLiteral("setting-name")) != kind.setting || !kind.keys.contains(key)) {
                fail(QStringLiteral("the keyring holds %1/%2 of %3, which nothing stores")
                         .arg(item.attributes.value(QStringLiteral("setting-name")), key, sequences::connectionName(connection)));
                return;
            }
            if (held.contains(key)) {
                fail(QStringLiteral("the keyring holds %1 of %2 twice").arg(key, sequences::connectionName(connection)));
                return;
            }
            held.insert(key, item.secret);
        }
        for (const QString &key : kind.keys) {
            const QString value = held.value(key);
            if (!c.model.value(key).contains(value)) {
                fail(QStringLiteral("the keyring holds %1 = %2 of %3, the model %4")
                         .arg(key, shown(value), sequences::connectionName(connection), describe(c.model.value(key))));
                return;
            }
            c.model[key] = { value };
        }
    }
}

// ---------------------------------------------------------------------------
// What shows

int SequenceRunner::connectionOfPrompt(const AgentDriver::Prompt &prompt) const
{
    for (const QString &text : prompt.texts) {
        for (int c = 0; c < kinds().size(); ++c) {
            if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(kinds().at(c).id)))) {
                return c;
            }
        }
    }
    return -1;
}

int SequenceRunner::connectionOfNotification(uint id) const
{
    const QList<PostedNotification> posted = m_notifications->posted();
    for (const PostedNotification &notification : posted) {
        if (notification.id != id) {
            continue;
        }
        for (int c = 0; c < kinds().size(); ++c) {
            if (notification.summary.contains(QStringLiteral("“%1”").arg(kinds().at(c).id))) {
                return c;
            }
        }
    }
    return -1;
}

QList<uint> SequenceRunner::openNotifications() const
{
    QList<uint> open;
    const QList<uint> closed = m_notifications->closed();
    const QList<PostedNotification> posted = m_notifications->posted();
    for (const PostedNotification &notification : posted) {
        if (!closed.contains(notification.id) && !m_dismissed.contains(notification.id)) {
            open.append(notification.id);
        }
    }
    return open;
}

QString SequenceRunner::stateKey()
{
    QString key = m_keyring.isStopped() ? QStringLiteral("stopped") : QStringLiteral("running");
    const QList<AgentDriver::Prompt> prompts = m_driver->prompts();
    const QList<uint> notifications = openNotifications();
    for (int c = 0; c < int(m_connections.size()); ++c) {
        int gets = 0;
        int writes = 0;
        for (Call *call : openCalls(c)) {
            (call->kind == SequenceEvent::Get ? gets : writes) += 1;
        }
        QString held;
        for (const QString &k : kinds().at(c).keys) {
            const Values &values = m_connections.at(c).model.value(k);
            held += values.size() > 1 ? QLatin1Char('?') : values.contains(QString()) ? QLatin1Char('-') : QLatin1Char('+');
        }
        bool prompted = false;
        for (const AgentDriver::Prompt &prompt : prompts) {
            prompted = prompted || connectionOfPrompt(prompt) == c;
        }
        bool notified = false;
        for (uint id : notifications) {
            notified = notified || connectionOfNotification(id) == c;
        }
        key += QStringLiteral("|%1:%2,g%3,w%4%5%6")
                   .arg(c)
                   .arg(held)
                   .arg(qMin(gets, 2))
                   .arg(qMin(writes, 2))
                   .arg(prompted ? QStringLiteral(",prompt") : QString(), notified ? QStringLiteral(",notified") : QString());
    }
    return key;
}
