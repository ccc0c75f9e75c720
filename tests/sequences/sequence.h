// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SEQUENCE_H
#define SEQUENCE_H

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One thing that happens to the agent: a call of NetworkManager's, a user's
// doing, a change of the bus or of the keyring.
struct SequenceEvent
{
    enum Kind {
        Get, // GetSecrets of `connection` with `flags`
        Cancel, // CancelGetSecrets of `connection`, pending or not
        Save, // SaveSecrets of `connection`, `variant` one of SaveVariant
        Delete, // DeleteSecrets of `connection`
        Answer, // the open prompt answered with a new value
        Refuse, // the open prompt cancelled
        OpenNotification, // the oldest open notification's action
        DismissNotification, // the oldest open notification dismissed
        NetworkManagerRestart, // the name left, a new owner takes it
        KeyringStop, // SIGSTOP
        KeyringContinue, // SIGCONT
        KeyringRestart, // SIGKILL and started again on the same keyring files
        Pause, // `variant` milliseconds
    };
    enum SaveVariant {
        AgentOwned, // a new value the agent stores
        AgentOwnedNotSent, // agent-owned, but NetworkManager holds no value: kept
        SystemOwned, // flags 0: not the agent's, its items go
        NotSaved, // flags 2: always asked, its items go
    };

    Kind kind = Pause;
    int connection = 0;
    uint flags = 0;
    int variant = 0;

    QString toString() const;
    // The inverse of toString(); false on a line that names no event.
    static bool parse(const QString &text, SequenceEvent *event);
};

using Sequence = QList<SequenceEvent>;

namespace sequences {

// The connections a sequence asks about, by index.
constexpr int connectionCount = 4;
QString connectionName(int connection);

// 20 to 200 events drawn from `seed`; the same seed draws the same sequence.
// A stopped keyring is continued within a few events, and at the end.
Sequence generate(quint64 seed);

QStringList toText(const Sequence &sequence);
// One event per line, as toText() writes them; empty on a line it cannot read.
Sequence fromText(const QStringList &lines);

// The shortest sequence found, by dropping runs of events, for which
// `stillFails` holds; tries until the deadline.
Sequence shrink(const Sequence &failing, const std::function<bool(const Sequence &)> &stillFails, const QDeadlineTimer &deadline);

} // namespace sequences

#endif // SEQUENCE_H
