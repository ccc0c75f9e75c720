// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGCONTROL_H
#define KEYRINGCONTROL_H

#include <QString>

// The test bed's keyring daemon as a process: stopped and continued, killed
// and started again on the same keyring files, as a session's keyring may be.
// A daemon started here is recorded with the test bed's processes, so that
// the test bed stops it as it would have stopped the first one.
class KeyringControl
{
public:
    KeyringControl() = default;
    ~KeyringControl() { resume(); }
    KeyringControl(const KeyringControl &) = delete;
    KeyringControl &operator=(const KeyringControl &) = delete;

    // Only gnome-keyring's files are known here.
    static bool canRestart();

    bool isStopped() const { return m_stoppedPid != 0; }
    bool stop();
    void resume();
    // True once a new daemon's default collection is unlocked; `why` says
    // what failed when not.
    bool restart(QString *why);

private:
    unsigned int m_stoppedPid = 0;
};

#endif // KEYRINGCONTROL_H
