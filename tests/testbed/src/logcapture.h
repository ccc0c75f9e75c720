// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testbed {

// Collects the lines written to Qt's message log while it lives and passes
// them on to the handler that was there before (QtTest's, so they still
// show). Captures nest: each one that lives collects every line.
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Line> lines() const;
    QStringList texts() const;
    void clear();

    // Whether some line contains `text`, of any level or of the given one.
    bool contains(const QString &text) const;
    bool contains(QtMsgType type, const QString &text) const;
    // The whole lines that contain `text`, for failure messages.
    QStringList linesContaining(const QString &text) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable QMutex m_mutex;
    QList<Line> m_lines;
    QtMessageHandler m_previous = nullptr;
    LogCapture *m_outer = nullptr;
};

} // namespace testbed

#endif // LOGCAPTURE_H
