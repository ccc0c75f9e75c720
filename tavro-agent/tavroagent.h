// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROAGENT_H
#define TAVROAGENT_H

#include <QObject>

class TavroAgentObject;

class TavroAgent : public QObject
{
public:
    explicit TavroAgent(QObject *parent = nullptr);
    ~TavroAgent() override = default;

    void startTavroAgent();
    void stopTavroAgent();

private:
    TavroAgentObject *m_tavroAgnetObject = nullptr;
};

#endif // TAVROAGENT_H
