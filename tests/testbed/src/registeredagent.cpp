// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "registeredagent.h"

namespace testbed {

NetworkManagerSide &RegisteredAgent::networkManager()
{
    return m_networkManager;
}

bool RegisteredAgent::waitForRegistration()
{
    return m_networkManager.waitForRegistration();
}

} // namespace testbed
