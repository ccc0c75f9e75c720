// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STOPPEDKEYRING_H
#define STOPPEDKEYRING_H

namespace testbed {

// Stops the keyring daemon while it lives (SIGSTOP), and lets it go on
// again (SIGCONT) at the latest when it goes, also after a failed check.
class StoppedKeyring
{
public:
    StoppedKeyring();
    ~StoppedKeyring() { resume(); }
    StoppedKeyring(const StoppedKeyring &) = delete;
    StoppedKeyring &operator=(const StoppedKeyring &) = delete;

    bool isStopped() const { return m_stopped; }
    void resume();

private:
    unsigned int m_pid = 0;
    bool m_stopped = false;
};

} // namespace testbed

#endif // STOPPEDKEYRING_H
