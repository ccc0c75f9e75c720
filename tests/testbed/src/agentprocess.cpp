// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "agentprocess.h"

#include <QTest>

#include <unistd.h>

namespace testbed {

// Runs the agent binary, directly or through a launcher, and splits its output into log lines. The
// environment and the launcher must be set before start(), which also opens a log file when
// TAVRO_TEST_LOG_DIR is set. Output reaches readLog() through readyRead, so lines appear while the
// event loop runs, as it does inside waitForLogLine(). stop() ends the process and takes in the
// rest of the output.
AgentProcess::AgentProcess(QObject *parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    m_process.setProcessEnvironment(environment);
    connect(&m_process, &QProcess::readyRead, this, &AgentProcess::readLog);
}

AgentProcess::~AgentProcess()
{
    stop();
}

QString AgentProcess::binary()
{
    return QStringLiteral(TAVRO_AGENT_BINARY);
}

QStringList AgentProcess::catalogueLauncher(const QString &scratchDir, const QString &catalogue)
{
    // An empty catalogue is passed as the word "none", so the script gets two arguments either
    // way, and start() adds the agent's path as the third.
    return { QStringLiteral(TAVRO_TESTBED_SCRIPTS_DIR "/with-catalogue.sh"), scratchDir, catalogue.isEmpty() ? QStringLiteral("none") : catalogue };
}

bool AgentProcess::canUseMountNamespaces(QString *why)
{
    if (geteuid() != 0) {
        *why = QStringLiteral("mount namespaces need root");
        return false;
    }
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("unshare"), { QStringLiteral("--mount"), QStringLiteral("true") });
    // Root alone is not enough, since a container may still refuse namespaces. Running "true" in a
    // new one tests both the tool and the permission.
    if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        *why = QStringLiteral("unshare --mount does not work here: ") + QString::fromLocal8Bit(probe.readAll()).trimmed() + probe.errorString();
        return false;
    }
    return true;
}

void AgentProcess::setEnvironmentValue(const QString &key, const QString &value)
{
    // processEnvironment() returns a copy, so the changed copy has to be set again. A process
    // already running does not see it.
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.insert(key, value);
    m_process.setProcessEnvironment(environment);
}

void AgentProcess::removeEnvironmentValue(const QString &key)
{
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.remove(key);
    m_process.setProcessEnvironment(environment);
}

void AgentProcess::setLauncher(const QStringList &launcher)
{
    m_launcher = launcher;
}

bool AgentProcess::start()
{
    QStringList command = m_launcher;
    command.append(binary());
    // The first element is the program and the rest are its arguments. Without a launcher the
    // agent's path is the only element, so it becomes the program.
    m_process.start(command.takeFirst(), command);
    if (!m_process.waitForStarted()) {
        return false;
    }
    const QString logDir = qEnvironmentVariable("TAVRO_TEST_LOG_DIR");
    if (!logDir.isEmpty()) {
        m_logFile.close();
        // A launcher that execs the agent keeps its PID, so the file name carries the agent's own.
        m_logFile.setFileName(QStringLiteral("%1/agent-%2.log").arg(logDir).arg(m_process.processId()));
        if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Append)) {
            qWarning("testbed: cannot write %s", qPrintable(m_logFile.fileName()));
        }
    }
    return true;
}

void AgentProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    readLog();
}

bool AgentProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

qint64 AgentProcess::pid() const
{
    return m_process.processId();
}

QStringList AgentProcess::logLines() const
{
    return m_lines;
}

bool AgentProcess::logContains(const QString &text) const
{
    return !m_lines.filter(text).isEmpty();
}

bool AgentProcess::waitForLogLine(const QString &text, int timeoutMs)
{
    return QTest::qWaitFor([&] { return logContains(text); }, timeoutMs);
}

void AgentProcess::readLog()
{
    m_partialLine += m_process.readAll();
    int end = 0;
    // A chunk "a\nb" adds the line "a" and keeps "b" until its newline comes. Decoding whole lines
    // also keeps a multibyte character intact when it is split between two reads.
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromLocal8Bit(m_partialLine.left(end)));
        if (m_logFile.isOpen()) {
            m_logFile.write(m_partialLine.constData(), end + 1);
            m_logFile.flush();
        }
        m_partialLine.remove(0, end + 1);
    }
}

} // namespace testbed
