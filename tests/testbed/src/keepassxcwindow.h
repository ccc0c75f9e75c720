// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEEPASSXCWINDOW_H
#define KEEPASSXCWINDOW_H

#include <QString>
#include <QStringList>

namespace testbed {

// KeePassXC's own unlock window, which a Secret Service prompt opens while its
// database is locked, answered as a user would: xdotool types into it on the
// test bed's X display (TAVRO_KEYRING_DISPLAY), or closes it.
class KeePassXcUnlockWindow
{
public:
    // False when the test bed runs KeePassXC off screen (no Xvfb or xdotool).
    static bool hasDisplay();

    // True once the window shows; it then has the keyboard.
    bool waitForShown(int timeoutMs = 15000);
    // Types the database's password and presses Enter.
    bool unlock(const QString &password);
    // Escape: the user closes it without unlocking.
    bool close();
    static bool isShown();

private:
    static bool xdotool(const QStringList &arguments, QString *output = nullptr, int timeoutMs = 15000);

    QString m_window;
};

} // namespace testbed

#endif // KEEPASSXCWINDOW_H
