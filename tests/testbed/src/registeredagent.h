// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef REGISTEREDAGENT_H
#define REGISTEREDAGENT_H

#include "inprocessagent.h"
#include "networkmanagerside.h"

namespace testbed {

// NetworkManager's side and the in-process agent that registers with it, for
// tests that drive one agent through all their cases. The agent goes first,
// so that it unregisters from a NetworkManager that is still there.
class RegisteredAgent
{
public:
    RegisteredAgent() = default;
    RegisteredAgent(const RegisteredAgent &) = delete;
    RegisteredAgent &operator=(const RegisteredAgent &) = delete;

    NetworkManagerSide &networkManager();

    // True once the agent has registered (at once when it already has).
    bool waitForRegistration();

private:
    // Built in this order and torn down in the reverse one.
    NetworkManagerSide m_networkManager;
    InProcessAgent m_agent;
};

} // namespace testbed

#endif // REGISTEREDAGENT_H
