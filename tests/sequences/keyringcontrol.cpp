// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringcontrol.h"

#include "testkeyring.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
const QString secretsName = QStringLiteral("org.freedesktop.secrets");

unsigned int keyringPid()
{
    return QDBusConnection::sessionBus().interface()->servicePid(secretsName).value();
}

// The test bed's folder: where its environment file and list of processes are.
QString testbedDir()
{
    QString env = qEnvironmentVariable("TAVRO_TESTBED_ENV");
    if (env.isEmpty()) {
        env = QStringLiteral(TAVRO_TESTBED_ENV_DEFAULT);
    }
    return QFileInfo(env).absolutePath();
}

// Starts the provider as the test bed does, in this process's environment
// (its home and folders are the test bed's), and records it there.
const char *startScript = R"sh(set -euo pipefail
source "$1/providers.sh"
source "$1/processes.sh"
testbed=$2
provider_started() { echo "$1 $(start_time "$1")" >>"$testbed/pids"; }
provider_start gnome-keyring "$testbed" "$testbed/keyring-restarted.log" made-up-testbed-password
provider_wait_ready 20
)sh";
} // namespace

bool KeyringControl::canRestart()
{
    return testbed::keyringProvider() == testbed::KeyringProvider::GnomeKeyring;
}

bool KeyringControl::stop()
{
    const unsigned int pid = keyringPid();
    if (m_stoppedPid == 0 && pid > 0 && ::kill(pid_t(pid), SIGSTOP) == 0) {
        m_stoppedPid = pid;
    }
    return isStopped();
}

void KeyringControl::resume()
{
    if (m_stoppedPid != 0) {
        ::kill(pid_t(m_stoppedPid), SIGCONT);
        m_stoppedPid = 0;
    }
}

bool KeyringControl::restart(QString *why)
{
    const unsigned int pid = keyringPid();
    if (pid == 0 || ::kill(pid_t(pid), SIGKILL) != 0) {
        *why = QStringLiteral("no keyring daemon to kill");
        return false;
    }
    m_stoppedPid = 0;
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QDeadlineTimer gone(10000);
    while (bus->isServiceRegistered(secretsName) && !gone.hasExpired()) {
        QTest::qWait(20);
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(
        QStringLiteral("bash"),
        { QStringLiteral("-c"), QString::fromLatin1(startScript), QStringLiteral("keyring-restart"), QStringLiteral(TAVRO_TESTBED_SCRIPTS_DIR), testbedDir() });
    // Not waitForFinished: the agent's keyring calls go on meanwhile.
    const QDeadlineTimer started(60000);
    while (process.state() != QProcess::NotRunning && !started.hasExpired()) {
        QTest::qWait(20);
    }
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = QStringLiteral("the keyring daemon did not start again");
        return false;
    }
    return true;
}
