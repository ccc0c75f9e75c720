// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STARTUPCHECKS_H
#define STARTUPCHECKS_H

#include <QStringList>

#include <optional>

// What start-up settles before the agent exists: the options, and whether the
// program runs where it can, inside a desktop session. A check returns the
// exit status when the program is to end there, after one line of text.
namespace TavroStartup {

// --help, --help-all and --version, and a session without a display: before
// the application object exists, which needs a display and aborts without.
std::optional<int> endBeforeApplication(int argc, char **argv);

// Arguments that Qt did not take as its own, then the session and system buses.
std::optional<int> endBeforeAgent(const QStringList &arguments);

// The exit status when NetworkManager has an agent of this user under our
// identifier already: the session is served, and a restart would not change that.
constexpr int secondAgentStatus = 10;

// One line that says so, with NetworkManager's `explanation`; returns secondAgentStatus.
int endAsSecondAgent(const QString &identifier, const QString &explanation);

} // namespace TavroStartup

// Holds Qt's messages while the application object is built. A platform plugin
// that cannot open the display then ends the program with one line and status
// 1, where Qt would abort; otherwise the messages are passed on when it goes.
class TavroDisplayGuard
{
public:
    TavroDisplayGuard();
    ~TavroDisplayGuard();
    TavroDisplayGuard(const TavroDisplayGuard &) = delete;
    TavroDisplayGuard &operator=(const TavroDisplayGuard &) = delete;
};

#endif // STARTUPCHECKS_H
