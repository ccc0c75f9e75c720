// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTLAUNCHER_H
#define AGENTLAUNCHER_H

#include <QProcess>
#include <QString>

#include <chrono>
#include <optional>

// Starts an agent program and times it from process start to its registration
// with NetworkManager: NetworkManager's answer to the agent's
// AgentManager.Register(WithCapabilities) call, seen on the system bus by a
// monitor connection.
class AgentLauncher
{
public:
    AgentLauncher(const QString &program, const QString &agentId, const QString &logFile);
    ~AgentLauncher();

    void setEnvironmentValue(const QString &key, const QString &value);

    // The time to registration, or nothing when it did not register in time.
    std::optional<std::chrono::microseconds> start();
    void stop();

    // The process's resident set in kB, from /proc (0 when it is gone).
    qint64 residentKiB() const;
    qint64 processId() const { return m_process.processId(); }

private:
    const QString m_agentId;
    QProcess m_process;
};

#endif // AGENTLAUNCHER_H
