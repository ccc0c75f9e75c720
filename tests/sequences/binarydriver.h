// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BINARYDRIVER_H
#define BINARYDRIVER_H

#include "agentdriver.h"
#include "xvfbdisplay.h"

#include <memory>

namespace testbed {
class AgentProcess;
} // namespace testbed

// The tavro-agent program on a display of its own, driven with xdotool as a
// user would: its visible windows are its prompts, the title names the
// connection, the value is typed into the field that has the focus, Return
// connects and Escape cancels. Its log is what it writes to its standard
// output and error. It sees less than the in-process driver: only the
// title, a prompt that takes no answer only as a window that stays open,
// and one field filled per prompt; it gives the window the focus itself.
class BinaryDriver : public AgentDriver
{
public:
    BinaryDriver();
    ~BinaryDriver() override;

    // The programs it needs that are not installed, empty when all are.
    static QStringList missingTools();

    QString name() const override;
    bool start(QString *why) override;
    bool isAlive() const override;
    bool restart(QString *why) override;
    QList<Prompt> prompts() override;
    bool answer(const Prompt &prompt, const QString &value) override;
    void refuse(const Prompt &prompt) override;
    QStringList logLines() override;
    void clearLog() override;

private:
    bool startAgent(QString *why);
    // xdotool's output lines; empty when it failed (a window that went).
    QStringList xdotool(const QStringList &arguments) const;
    QList<quint64> visibleWindows() const;
    void focus(const QString &window) const;
    // Whether the window went within a generous bound.
    bool waitUntilGone(quint64 window) const;

    XvfbDisplay m_display;
    std::unique_ptr<testbed::AgentProcess> m_agent;
    int m_logStart = 0;
};

#endif // BINARYDRIVER_H
