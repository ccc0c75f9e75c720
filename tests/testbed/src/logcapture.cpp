// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logcapture.h"

#include <QMutexLocker>

#include <atomic>

namespace testbed {

namespace {
// The head of a list linked through m_outer, from the newest capture to the oldest. Qt's handler
// is a plain function, so this is how handle() finds the objects.
std::atomic<LogCapture *> innermost { nullptr };
}

LogCapture::LogCapture()
    : m_outer(innermost.load())
{
    m_previous = qInstallMessageHandler(&LogCapture::handle);
    innermost = this;
}

LogCapture::~LogCapture()
{
    // Puts back what the constructor found, so captures have to go in the reverse order of their
    // making.
    innermost = m_outer;
    qInstallMessageHandler(m_previous);
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Every capture that lives sees the line; the handler from before the
    // outermost one shows it.
    QtMessageHandler previous = nullptr;
    // For a nested capture m_previous is handle() itself, and calling it would recurse without
    // end. The loop ends with the outermost capture's m_previous, the handler from before them
    // all, and calls it once, with no lock held.
    for (LogCapture *capture = innermost.load(); capture; capture = capture->m_outer) {
        QMutexLocker lock(&capture->m_mutex);
        capture->m_lines.append({ type, text });
        previous = capture->m_previous;
    }
    if (previous) {
        previous(type, context, text);
    }
}

QList<LogCapture::Line> LogCapture::lines() const
{
    // Returns a copy made under the lock, so callers can go through it while other threads go on
    // logging.
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

QStringList LogCapture::texts() const
{
    QStringList texts;
    for (const Line &line : lines()) {
        texts.append(line.text);
    }
    return texts;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

bool LogCapture::contains(const QString &text) const
{
    return !linesContaining(text).isEmpty();
}

bool LogCapture::contains(QtMsgType type, const QString &text) const
{
    for (const Line &line : lines()) {
        if (line.type == type && line.text.contains(text)) {
            return true;
        }
    }
    return false;
}

QStringList LogCapture::linesContaining(const QString &text) const
{
    return texts().filter(text);
}

} // namespace testbed
