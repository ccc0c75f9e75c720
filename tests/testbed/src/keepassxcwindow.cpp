// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keepassxcwindow.h"

#include <QProcess>
#include <QTest>

namespace testbed {

namespace {
// The providers' set-up keeps KeePassXC's windows in English.
const QString unlockTitle = QStringLiteral("^Unlock Database - KeePassXC$");
} // namespace

bool KeePassXcUnlockWindow::hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("TAVRO_KEYRING_DISPLAY");
}

bool KeePassXcUnlockWindow::waitForShown(int timeoutMs)
{
    QString found;
    if (!xdotool({ QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), unlockTitle },
                 &found,
                 timeoutMs)) {
        return false;
    }
    m_window = found.section(QLatin1Char('\n'), 0, 0).trimmed();
    // No window manager runs on the test bed's display to give it the focus.
    return xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window });
}

bool KeePassXcUnlockWindow::unlock(const QString &password)
{
    return !m_window.isEmpty() && xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), password }) &&
        xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
}

bool KeePassXcUnlockWindow::close()
{
    return !m_window.isEmpty() && xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
}

bool KeePassXcUnlockWindow::isShown()
{
    return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), unlockTitle });
}

// The event loop goes on meanwhile: the agent under test runs in this process.
bool KeePassXcUnlockWindow::xdotool(const QStringList &arguments, QString *output, int timeoutMs)
{
    if (!hasDisplay()) {
        return false;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TAVRO_KEYRING_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output) {
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace testbed
