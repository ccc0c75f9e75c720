// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SEQUENCERUNNER_H
#define SEQUENCERUNNER_H

#include "agentdriver.h"
#include "keyringcontrol.h"
#include "sequence.h"

#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

namespace testbed {
class NetworkManagerSide;
class NotificationService;
} // namespace testbed

// Plays sequences of events against the agent (in the test process or the
// program, as the driver runs it) over the private buses, as
// NetworkManager, the user, the desktop and the keyring would, and checks
// after every event and at the end what a small model says:
// - every call of a caller that is still there gets one answer, of a kind
//   the model allows, within a bound (a few seconds while nothing asks the
//   user and the keyring runs);
// - a caller that has left gets no answer;
// - at most one prompt shows, and only for a request that is still open, and
//   so does a notification;
// - once all is answered, the keyring holds what the model holds, each item
//   once;
// - the agent answers a ping after every event, and its log holds no secret.
// The model of a secret is the set of values it may hold: one value when the
// order of events decides it, more where the wire leaves a race open (a
// store that a cancel may or may not have stopped); every quiet point of a
// sequence checks the keyring and narrows the set to what it holds.
class SequenceRunner
{
public:
    explicit SequenceRunner(std::unique_ptr<AgentDriver> driver);
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner &) = delete;
    SequenceRunner &operator=(const SequenceRunner &) = delete;

    // Starts the agent through the driver. False, with the reason, when the
    // buses, the agent or the notification service are not there.
    bool setUp(QString *why);

    // Plays the sequence on connections of its own; empty when every
    // invariant held, else what failed first and after which event.
    QString run(const Sequence &sequence);

    int eventsRun() const { return m_eventsRun; }
    // The abstract states seen after events: per connection what the model
    // holds, its open calls and what asks for it; the keyring's state.
    int statesSeen() const { return m_states.size(); }
    // How many calls got which answer, by "<method> <answer or error>".
    QMap<QString, int> answers() const { return m_answers; }

private:
    struct Call;
    struct Connection;
    using Values = QSet<QString>; // "" stands for no item

    void apply(const SequenceEvent &event);
    void sendGet(int connection, uint flags);
    void sendCancel(int connection);
    void sendSave(int connection, int variant);
    void sendDelete(int connection);
    // Waits a little for a prompt or a notification while a request may show one.
    void waitForAsking();
    void answerPrompt();
    void refusePrompt();
    void openNotification(bool open);
    void restartNetworkManager();
    void keyringFault();
    // What a killed keyring may have lost.
    void forgetRecentWrites();

    Call &track(int connection, SequenceEvent::Kind kind, uint flags, const QDBusPendingCall &pending);
    void setModel(int connection, const QString &key, const Values &values);
    QList<Call *> openCalls(int connection);

    // The checks; each records the first failure.
    void checkAfterEvent();
    void collectAnswers();
    void checkAnswer(Call &call);
    void checkPrompts();
    void checkBounds();
    void settle();
    void waitForQueue();
    // A new agent, registered with NetworkManager's side.
    void restartAgent();
    void checkKeyring();
    void fail(const QString &what);

    int connectionOfPrompt(const AgentDriver::Prompt &prompt) const;
    int connectionOfNotification(uint id) const;
    QList<uint> openNotifications() const;
    QString stateKey();

    std::unique_ptr<testbed::NotificationService> m_notifications;
    std::unique_ptr<testbed::NetworkManagerSide> m_networkManager;
    std::vector<std::unique_ptr<testbed::NetworkManagerSide>> m_formerOwners;
    std::unique_ptr<AgentDriver> m_driver;
    KeyringControl m_keyring;

    std::vector<std::unique_ptr<Call>> m_calls;
    std::vector<Connection> m_connections;
    QSet<uint> m_dismissed; // notifications the user closed
    QElapsedTimer m_clock;
    int m_event = 0; // index of the event being played
    int m_valueCount = 0;
    // The connection of the removal that waits for the agent's queue to empty.
    QString m_fenceUuid;
    int m_eventsRun = 0;
    QString m_failure;
    QSet<QString> m_states;
    QMap<QString, int> m_answers;
};

#endif // SEQUENCERUNNER_H
