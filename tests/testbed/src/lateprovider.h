// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LATEPROVIDER_H
#define LATEPROVIDER_H

#include <QTemporaryDir>

namespace testbed {

// The test bed's Secret Service provider once more, with a home of its own, on
// the session bus of this process, started while a test runs: for an agent
// that came first. Stopped again, by PID, when this goes.
class LateProvider
{
public:
    LateProvider() = default;
    ~LateProvider();
    LateProvider(const LateProvider &) = delete;
    LateProvider &operator=(const LateProvider &) = delete;

    // True once the provider's default collection is unlocked.
    bool start();
    bool isStarted() const { return m_started; }

private:
    QTemporaryDir m_dir;
    bool m_started = false;
};

} // namespace testbed

#endif // LATEPROVIDER_H
