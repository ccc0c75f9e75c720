// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTLOG_H
#define AGENTLOG_H

#include <QDebug>
#include <QLoggingCategory>

// The secret agent's log lines share this tag; keep it in one place so that
// it cannot drift.
// A debug line is built only when debug output is on, as qCDebug() does: some
// of them copy and mask a whole connection map.
#define agentDebug()                                                                                                                                           \
    for (bool agentDebugOn = QLoggingCategory::defaultCategory()->isDebugEnabled(); agentDebugOn; agentDebugOn = false)                                        \
    qDebug() << "[TavroSecretAgent]"

inline QDebug agentWarning()
{
    return qWarning() << "[TavroSecretAgent]";
}

#endif // AGENTLOG_H
