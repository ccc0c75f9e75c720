// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTLOG_H
#define AGENTLOG_H

#include <QDebug>
#include <QLoggingCategory>

// Every line of the agent starts with this tag; kept in one place so that it
// cannot drift between the rooms that log.
#define TAVRO_AGENT_LOG_TAG "[TavroSecretAgent]"

// A debug line is built only when debug output is on, as qCDebug() does: some
// of them copy and mask a whole connection map.
#define agentDebug()                                                                                                                                           \
    for (bool agentDebugOn = QLoggingCategory::defaultCategory()->isDebugEnabled(); agentDebugOn; agentDebugOn = false)                                        \
    qDebug() << TAVRO_AGENT_LOG_TAG

inline QDebug agentWarning()
{
    return qWarning() << TAVRO_AGENT_LOG_TAG;
}

#endif // AGENTLOG_H
