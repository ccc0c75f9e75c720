// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef XVFBDISPLAY_H
#define XVFBDISPLAY_H

#include <QProcess>
#include <QString>

// An X server of the test's own (Xvfb, without a window manager, as the
// end-to-end tier runs), stopped when it goes. It picks a free display
// number itself.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // False, with the reason, when Xvfb is not installed or did not start.
    bool start(QString *why);
    // ":<number>", for DISPLAY.
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

#endif // XVFBDISPLAY_H
