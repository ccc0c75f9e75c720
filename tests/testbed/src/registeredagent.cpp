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
