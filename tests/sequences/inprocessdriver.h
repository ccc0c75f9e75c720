// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef INPROCESSDRIVER_H
#define INPROCESSDRIVER_H

#include "agentdriver.h"

#include <memory>

class TavroPasswordDialog;

namespace testbed {
class InProcessAgent;
class LogCapture;
} // namespace testbed

// The agent's objects in the test process: its dialogs are found among the
// application's windows and driven with QTest, its log is Qt's message log.
// It sees more than a user could: every label of a dialog, and whether its
// Connect button takes an answer before it is pressed.
class InProcessDriver : public AgentDriver
{
public:
    InProcessDriver();
    ~InProcessDriver() override;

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
    // The visible dialog the prompt was made of, or none once it went.
    TavroPasswordDialog *dialogOf(const Prompt &prompt) const;

    std::unique_ptr<testbed::InProcessAgent> m_agent;
    std::unique_ptr<testbed::LogCapture> m_log;
};

#endif // INPROCESSDRIVER_H
