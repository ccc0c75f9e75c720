#include "tavroagent.h"

#include "tavroagentobject.h"

TavroAgent::TavroAgent(QObject *parent)
    : QObject(parent)
{ }

void TavroAgent::startTavroAgent()
{
    m_tavroAgnetObject = new TavroAgentObject(nullptr);
    m_tavroAgnetObject->onInitAgent();
}

void TavroAgent::stopTavroAgent()
{
    delete m_tavroAgnetObject;
    m_tavroAgnetObject = nullptr;
}
