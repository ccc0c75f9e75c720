// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavroagentobject.h"

#include "tavrosecretagent.h"

// Creates the secret agent only once onInitAgent() runs, relays its identifierTaken signal, and
// deletes it on destruction.
TavroAgentObject::TavroAgentObject(QObject *parent)
    : QObject(parent)
{ }

TavroAgentObject::~TavroAgentObject()
{
    // The agent has no QObject parent to delete it; without onInitAgent() the pointer is null,
    // which delete accepts.
    delete m_secretAgnet;
    m_secretAgnet = nullptr;
}

void TavroAgentObject::onInitAgent()
{
    m_secretAgnet = new TavroSecretAgent(QStringLiteral("tavroagent"), nullptr);
    connect(m_secretAgnet, &TavroSecretAgent::identifierTaken, this, &TavroAgentObject::identifierTaken);
}
