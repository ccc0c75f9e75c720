// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xvfbdisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace {
// Runs an Xvfb process: start() launches it and reads the display number from its standard output,
// name() then gives that number for DISPLAY, and the destructor ends the process. The limit of 15
// s covers the whole wait for the number.
constexpr int startMs = 15000;
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_server.state() == QProcess::NotRunning) {
        return;
    }
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool XvfbDisplay::start(QString *why)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        *why = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // The server writes the number it took to its standard output once it
    // accepts clients.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(program,
                   { QStringLiteral("-displayfd"),
                     QStringLiteral("1"),
                     QStringLiteral("-screen"),
                     QStringLiteral("0"),
                     QStringLiteral("1024x768x24"),
                     QStringLiteral("-nolisten"),
                     QStringLiteral("tcp") });
    const QDeadlineTimer deadline(startMs);
    QByteArray said;
    // The number may come in pieces, so reading goes on up to the newline. Each wait gets what is
    // left of the one deadline: after 4000 ms, about 11000 ms remain.
    while (!said.contains('\n') && m_server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
        said += m_server.readAllStandardOutput();
    }
    // Output of "7\n" is trimmed to "7" and gives the name ":7".
    const QByteArray number = said.trimmed();
    if (number.isEmpty()) {
        *why = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    m_name = QLatin1Char(':') + QString::fromLatin1(number);
    return true;
}
