// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavroagent.h"

#include "tavroagentobject.h"

// Creates the agent object on start, relays its identifierTaken signal and deletes it on stop.
TavroAgent::TavroAgent(QObject *parent)
    : QObject(parent)
{ }

void TavroAgent::startTavroAgent()
{
    m_tavroAgnetObject = new TavroAgentObject(nullptr);
    // Connected before onInitAgent(), so a signal emitted during that call is relayed too.
    connect(m_tavroAgnetObject, &TavroAgentObject::identifierTaken, this, &TavroAgent::identifierTaken);
    m_tavroAgnetObject->onInitAgent();
}

void TavroAgent::stopTavroAgent()
{
    delete m_tavroAgnetObject;
    m_tavroAgnetObject = nullptr;
}
