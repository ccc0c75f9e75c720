// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binarydriver.h"

#include "agentprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
// What a pressed key gets to close the window: the program answers its
// keys on its own loop, on a shared machine.
constexpr int goneMs = 10000;
constexpr int xdotoolMs = 10000;
} // namespace

BinaryDriver::BinaryDriver() = default;

BinaryDriver::~BinaryDriver() = default;

QString BinaryDriver::name() const
{
    return QStringLiteral("binary");
}

QStringList BinaryDriver::missingTools()
{
    QStringList missing;
    for (const QString &tool : { QStringLiteral("Xvfb"), QStringLiteral("xdotool") }) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            missing.append(tool);
        }
    }
    return missing;
}

bool BinaryDriver::start(QString *why)
{
    return m_display.start(why) && startAgent(why);
}

bool BinaryDriver::restart(QString *why)
{
    m_agent.reset();
    return startAgent(why);
}

bool BinaryDriver::startAgent(QString *why)
{
    m_logStart = 0;
    m_agent = std::make_unique<testbed::AgentProcess>();
    m_agent->setEnvironmentValue(QStringLiteral("DISPLAY"), m_display.name());
    m_agent->setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The toolkit's own debug lines (every X event) would drown the agent's.
    const QString rules = qEnvironmentVariable("QT_LOGGING_RULES");
    m_agent->setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                 rules + (rules.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("qt.*.debug=false"));
    if (!m_agent->start()) {
        *why = QStringLiteral("%1 did not start").arg(testbed::AgentProcess::binary());
        return false;
    }
    return true;
}

bool BinaryDriver::isAlive() const
{
    return m_agent && m_agent->isRunning();
}

QStringList BinaryDriver::xdotool(const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display.name());
    process.setProcessEnvironment(environment);
    // A window that went meanwhile makes xdotool complain: that is an answer too.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(xdotoolMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<quint64> BinaryDriver::visibleWindows() const
{
    QList<quint64> windows;
    if (!isAlive()) {
        return windows;
    }
    const QStringList ids = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(m_agent->pid()) });
    for (const QString &id : ids) {
        windows.append(id.toULongLong());
    }
    return windows;
}

QList<AgentDriver::Prompt> BinaryDriver::prompts()
{
    QList<Prompt> shown;
    const QList<quint64> windows = visibleWindows();
    for (quint64 window : windows) {
        const QStringList title = xdotool({ QStringLiteral("getwindowname"), QString::number(window) });
        // Gone between the two questions.
        if (!title.isEmpty()) {
            shown.append({ window, title });
        }
    }
    return shown;
}

bool BinaryDriver::waitUntilGone(quint64 window) const
{
    const QDeadlineTimer deadline(goneMs);
    while (visibleWindows().contains(window)) {
        if (deadline.hasExpired()) {
            return false;
        }
        // The replies that arrive meanwhile are taken in, as a user's wait would.
        QTest::qWait(10);
    }
    return true;
}

void BinaryDriver::focus(const QString &window) const
{
    // Without a window manager nothing gives a new window the focus: a user
    // clicks into the prompt first. The keys then come through the X server's
    // test extension, as a keyboard's would: keys sent to a window carry no
    // time, and the toolkit takes a second Return for the first one repeated.
    xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), window });
}

bool BinaryDriver::answer(const Prompt &prompt, const QString &value)
{
    // The dialog puts the focus in the field that misses an answer; what is
    // there already (a prefilled value) is replaced, as a user would.
    const QString window = QString::number(prompt.id);
    focus(window);
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") });
    xdotool({ QStringLiteral("type"), value });
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    return waitUntilGone(prompt.id);
}

void BinaryDriver::refuse(const Prompt &prompt)
{
    focus(QString::number(prompt.id));
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    waitUntilGone(prompt.id);
}

QStringList BinaryDriver::logLines()
{
    // The lines come in on the event loop.
    QCoreApplication::processEvents();
    return m_agent ? m_agent->logLines().mid(m_logStart) : QStringList();
}

void BinaryDriver::clearLog()
{
    QCoreApplication::processEvents();
    m_logStart = m_agent ? m_agent->logLines().size() : 0;
}
