// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stoppedkeyring.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <csignal>

namespace testbed {

// Keeps the owner of org.freedesktop.secrets frozen between construction and resume(), which acts
// once.
StoppedKeyring::StoppedKeyring()
    : m_pid(QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets")).value())
{
    // The pid is 0 when the lookup fails, and kill() on pid 0 would stop the caller's own process
    // group.
    if (m_pid > 0 && ::kill(pid_t(m_pid), SIGSTOP) == 0) {
        m_stopped = true;
    }
}

void StoppedKeyring::resume()
{
    if (m_stopped) {
        ::kill(pid_t(m_pid), SIGCONT);
        m_stopped = false;
    }
}

} // namespace testbed
