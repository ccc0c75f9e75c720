// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strangerprocess.h"

#include "testbedenvironment.h"

#include <QDeadlineTimer>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace testbed {

namespace {
// Runs a helper program as nobody and follows it through its pipes. start() puts a copy where that
// user can reach it, launches it through setpriv and blocks on its output: the first line is kept
// as the unique name, the second, read just when an agent was given, as the answer. The destructor
// ends the process through stop().
const QString user = QStringLiteral("nobody");

QStringList asNobody()
{
    return { QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"), QStringLiteral("--") };
}
} // namespace

StrangerProcess::~StrangerProcess()
{
    stop();
}

bool StrangerProcess::canRunAsAnotherUser(QString *why)
{
    if (geteuid() != 0) {
        *why = QStringLiteral("setpriv needs root to become nobody");
        return false;
    }
    QProcess probe;
    probe.start(QStringLiteral("setpriv"), asNobody() << QStringLiteral("true"));
    // waitForFinished() also returns false when setpriv could not be started at all, hence
    // errorString() in the message beside the program's own stderr.
    if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        *why =
            QStringLiteral("setpriv cannot run a program as nobody: ") + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed() + probe.errorString();
        return false;
    }
    return true;
}

uint StrangerProcess::uid()
{
    const passwd *entry = getpwnam(user.toLocal8Bit().constData());
    return entry ? entry->pw_uid : 65534;
}

bool StrangerProcess::start(const QString &name, const QString &agent)
{
    const QString program = m_programDir.filePath(QStringLiteral("tavro-testbed-stranger"));
    const auto readAndRun = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir creates its folder for the owner alone, so the folder needs opening up as well
    // as the program. QFile::copy() refuses to overwrite, so a repeated start() keeps the copy it
    // finds.
    if (!m_programDir.isValid() || !QFile::setPermissions(m_programDir.path(), readAndRun) ||
        !(QFile::exists(program) || QFile::copy(QStringLiteral(TAVRO_TESTBED_STRANGER), program)) || !QFile::setPermissions(program, readAndRun)) {
        qWarning("testbed: cannot put the stranger where nobody may run it");
        return false;
    }
    QStringList arguments = asNobody();
    arguments << program << systemBusAddress() << name;
    if (!agent.isEmpty()) {
        arguments << agent;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("setpriv"), arguments);
    if (!m_process.waitForStarted()) {
        return false;
    }
    m_uniqueName = readLine(10000);
    if (!agent.isEmpty()) {
        // "answer: secrets" becomes "secrets"; a line without that prefix, or a timeout, leaves
        // the answer empty, and start() then returns false.
        m_answer = readLine(45000).section(QStringLiteral("answer: "), 1);
    }
    return !m_uniqueName.isEmpty() && (agent.isEmpty() || !m_answer.isEmpty());
}

void StrangerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    // End of file on its input is the request to quit; after five seconds without an exit the
    // process is killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString StrangerProcess::uniqueName() const
{
    return m_uniqueName;
}

QString StrangerProcess::answer() const
{
    return m_answer;
}

QString StrangerProcess::readLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // One wake-up may bring just part of a line, so this waits again within the same deadline. The
    // lower bound of 1 ms keeps out negative values, which QProcess takes as no time limit.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return m_process.canReadLine() ? QString::fromLocal8Bit(m_process.readLine()).trimmed() : QString();
}

} // namespace testbed
