// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef INPROCESSAGENT_H
#define INPROCESSAGENT_H

#include <memory>

class TavroAgent;

namespace testbed {

// The agent inside the test process, built as the program builds it
// (TavroAgent, TavroAgentObject, TavroSecretAgent "tavroagent") on the test
// bed's system bus, so that its dialogs can be driven. Stopped when it goes,
// which frees the agent's object path for the next test.
class InProcessAgent
{
public:
    InProcessAgent();
    ~InProcessAgent();
    InProcessAgent(const InProcessAgent &) = delete;
    InProcessAgent &operator=(const InProcessAgent &) = delete;

    // What main() connects to.
    TavroAgent *agent() const;

private:
    std::unique_ptr<TavroAgent> m_agent;
};

} // namespace testbed

#endif // INPROCESSAGENT_H
