// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inprocessagent.h"

#include "tavroagent.h"

namespace testbed {

InProcessAgent::InProcessAgent()
    : m_agent(std::make_unique<TavroAgent>(nullptr))
{
    m_agent->startTavroAgent();
}

InProcessAgent::~InProcessAgent()
{
    // This runs before the unique_ptr member frees the agent, so the agent is stopped while it
    // still exists.
    m_agent->stopTavroAgent();
}

TavroAgent *InProcessAgent::agent() const
{
    return m_agent.get();
}

} // namespace testbed
