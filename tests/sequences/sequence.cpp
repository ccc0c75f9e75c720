// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sequence.h"

#include <QRandomGenerator>

namespace {

// Draws random event sequences from a seed, turns them into text and back, and cuts a failing one
// down to a shorter one that still fails. An event travels as a small struct of numbers, and the
// name lists here translate these for both toString() and parse(), so a printed sequence can be
// read back and run again. A name's position in its list is the number it stands for: this list
// must keep the order of SequenceEvent::Kind, or events would be printed and parsed as other
// kinds.
const QStringList kindNames { QStringLiteral("get"),
                              QStringLiteral("cancel"),
                              QStringLiteral("save"),
                              QStringLiteral("delete"),
                              QStringLiteral("answer"),
                              QStringLiteral("refuse"),
                              QStringLiteral("open-notification"),
                              QStringLiteral("dismiss-notification"),
                              QStringLiteral("networkmanager-restart"),
                              QStringLiteral("keyring-stop"),
                              QStringLiteral("keyring-continue"),
                              QStringLiteral("keyring-restart"),
                              QStringLiteral("pause") };

// Indexed by SequenceEvent::connection, so it needs connectionCount entries, in the order in which
// the runner's kinds() lists its connections.
const QStringList connectionNames { QStringLiteral("wifi"), QStringLiteral("8021x"), QStringLiteral("vpn"), QStringLiteral("gsm") };

// In the order of SequenceEvent::SaveVariant, since `variant` is the index.
const QStringList saveNames {
    QStringLiteral("agent-owned"), QStringLiteral("agent-owned-not-sent"), QStringLiteral("system-owned"), QStringLiteral("not-saved")
};

// The runner reads bit 1 as leave to ask the user and bit 2 as a request for new secrets: 0 has
// neither, 7 has both.
const uint getFlags[] = { 0, 1, 5, 7 };

// Weights of the kinds a generator draws (the keyring's continue comes by itself).
struct Weight
{
    SequenceEvent::Kind kind;
    int weight;
};
const Weight weights[] = {
    { SequenceEvent::Get, 26 },
    { SequenceEvent::Cancel, 8 },
    { SequenceEvent::Save, 12 },
    { SequenceEvent::Delete, 4 },
    { SequenceEvent::Answer, 12 },
    { SequenceEvent::Refuse, 6 },
    { SequenceEvent::OpenNotification, 5 },
    { SequenceEvent::DismissNotification, 4 },
    { SequenceEvent::NetworkManagerRestart, 3 },
    { SequenceEvent::KeyringStop, 3 },
    { SequenceEvent::KeyringRestart, 2 },
    { SequenceEvent::Pause, 8 },
};

// Shared by toString() and parse(), so that both agree on whether the second word is a connection.
bool takesConnection(SequenceEvent::Kind kind)
{
    return kind == SequenceEvent::Get || kind == SequenceEvent::Cancel || kind == SequenceEvent::Save || kind == SequenceEvent::Delete;
}

} // namespace

QString SequenceEvent::toString() const
{
    QString text = kindNames.value(kind);
    if (takesConnection(kind)) {
        text += QLatin1Char(' ') + sequences::connectionName(connection);
    }
    if (kind == Get) {
        text += QStringLiteral(" flags=%1").arg(flags);
    } else if (kind == Save) {
        text += QLatin1Char(' ') + saveNames.value(variant);
    } else if (kind == Pause) {
        text += QStringLiteral(" %1ms").arg(variant);
    }
    return text;
}

bool SequenceEvent::parse(const QString &text, SequenceEvent *event)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || !kindNames.contains(words.constFirst())) {
        return false;
    }
    // Filled apart from `*event`, which stays untouched when the line is refused.
    SequenceEvent parsed;
    parsed.kind = Kind(kindNames.indexOf(words.constFirst()));
    int next = 1;
    if (takesConnection(parsed.kind)) {
        // A missing word reads as an empty string, which is no connection's name, so it gives -1
        // and is refused like an unknown one.
        parsed.connection = connectionNames.indexOf(words.value(next++));
        if (parsed.connection < 0) {
            return false;
        }
    }
    // The kind's own argument: the third word in "get wifi flags=5", the second in "pause 300ms".
    const QString rest = words.value(next);
    bool isNumber = true;
    if (parsed.kind == Get) {
        parsed.flags = rest.mid(QStringLiteral("flags=").size()).toUInt(&isNumber);
    } else if (parsed.kind == Save) {
        parsed.variant = saveNames.indexOf(rest);
        isNumber = parsed.variant >= 0;
    } else if (parsed.kind == Pause) {
        parsed.variant = rest.chopped(2).toInt(&isNumber);
    }
    if (!isNumber) {
        return false;
    }
    *event = parsed;
    return true;
}

namespace sequences {

QString connectionName(int connection)
{
    return connectionNames.value(connection);
}

Sequence generate(quint64 seed)
{
    QRandomGenerator random(seed);
    int total = 0;
    for (const Weight &w : weights) {
        total += w.weight;
    }
    Sequence sequence;
    const int length = random.bounded(20, 201);
    int continueIn = -1; // events until a stopped keyring goes on
    while (sequence.size() < length) {
        // The continue is put in without a draw once the countdown has run out: with `continueIn`
        // at 2, two more events follow the stop and then this one.
        if (continueIn == 0) {
            sequence.append({ SequenceEvent::KeyringContinue });
            continueIn = -1;
            continue;
        }
        int pick = random.bounded(total);
        SequenceEvent event;
        // Walks the weights until the pick falls inside one: of a total of 93, a pick of 40 passes
        // Get (14 left) and Cancel (6 left) and lands in Save, as 6 is below 12.
        for (const Weight &w : weights) {
            if (pick < w.weight) {
                event.kind = w.kind;
                break;
            }
            pick -= w.weight;
        }
        // A keyring already stopped is not stopped again; the draw is dropped and the loop draws
        // anew, so the length is still reached.
        if (event.kind == SequenceEvent::KeyringStop && continueIn >= 0) {
            continue;
        }
        // Drawn for every kind, also those that ignore them. Adding, removing or reordering draws
        // changes the sequence that a seed stands for.
        event.connection = random.bounded(connectionCount);
        event.flags = getFlags[random.bounded(4)];
        if (event.kind == SequenceEvent::Save) {
            event.variant = random.bounded(4);
        } else if (event.kind == SequenceEvent::Pause) {
            event.variant = random.bounded(50, 800);
        }
        if (event.kind == SequenceEvent::KeyringStop) {
            continueIn = random.bounded(1, 4);
        } else if (continueIn > 0) {
            --continueIn;
        }
        sequence.append(event);
    }
    // Also covers a countdown that reached 0 on the last event, when the loop ended before it
    // could put in the continue.
    if (continueIn >= 0) {
        sequence.append({ SequenceEvent::KeyringContinue });
    }
    return sequence;
}

QStringList toText(const Sequence &sequence)
{
    QStringList lines;
    for (const SequenceEvent &event : sequence) {
        lines.append(event.toString());
    }
    return lines;
}

// One unreadable line, a blank one included, discards the whole sequence, as a run with an event
// left out would be a different one.
Sequence fromText(const QStringList &lines)
{
    Sequence sequence;
    for (const QString &line : lines) {
        SequenceEvent event;
        if (!SequenceEvent::parse(line, &event)) {
            return {};
        }
        sequence.append(event);
    }
    return sequence;
}

// Takes it as given that `failing` fails and does not test it first. Each candidate costs one call
// of `stillFails`, and the deadline is checked only between calls, so the last call may run past
// it. For 8 events the run lengths are 4, 2 and 1.
Sequence shrink(const Sequence &failing, const std::function<bool(const Sequence &)> &stillFails, const QDeadlineTimer &deadline)
{
    Sequence shortest = failing;
    // Halves first, then ever shorter runs, down to single events; after a
    // pass that dropped something the same run length is tried again.
    for (int run = shortest.size() / 2; run >= 1 && !deadline.hasExpired(); run /= 2) {
        // Another pass can pay off because an event that was needed before may be needless once a
        // later one is gone.
        bool dropped = true;
        while (dropped && !deadline.hasExpired()) {
            dropped = false;
            for (int from = 0; from + run <= shortest.size() && !deadline.hasExpired();) {
                Sequence candidate = shortest;
                candidate.erase(candidate.begin() + from, candidate.begin() + from + run);
                if (stillFails(candidate)) {
                    // `from` stays where it is: the events after the dropped run have moved up to
                    // this position and are tried next.
                    shortest = candidate;
                    dropped = true;
                } else {
                    from += run;
                }
            }
        }
    }
    return shortest;
}

} // namespace sequences
