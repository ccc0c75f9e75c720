// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTDRIVER_H
#define AGENTDRIVER_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The agent as a sequence meets it beside the bus: started and stopped, its
// prompts seen, answered and refused as a user would, its log read. One
// runner and one model play every sequence; what differs between the agent
// in the test process and the installed program lives behind this.
class AgentDriver
{
public:
    // A prompt that shows: what the user sees of it that names a connection
    // (the window's title first), and what the driver finds it by again.
    struct Prompt
    {
        quint64 id = 0;
        QStringList texts;
    };

    virtual ~AgentDriver() = default;

    // "in-process" or "binary", for what a run prints.
    virtual QString name() const = 0;
    // False, with the reason, when the agent cannot run here.
    virtual bool start(QString *why) = 0;
    // False once the agent is gone: the program ended, or the objects were torn down.
    virtual bool isAlive() const = 0;
    // A new agent in place of one that is stuck or gone.
    virtual bool restart(QString *why) = 0;

    virtual QList<Prompt> prompts() = 0;
    // Types `value` into the prompt's secret field and connects. False when
    // the prompt takes no answer (it stays open, or it has no field to fill).
    virtual bool answer(const Prompt &prompt, const QString &value) = 0;
    virtual void refuse(const Prompt &prompt) = 0;

    // What the agent logged since the last clearLog().
    virtual QStringList logLines() = 0;
    virtual void clearLog() = 0;
};

#endif // AGENTDRIVER_H
