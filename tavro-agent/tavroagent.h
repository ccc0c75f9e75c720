// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROAGENT_H
#define TAVROAGENT_H

#include <QObject>

class TavroAgentObject;

class TavroAgent : public QObject
{
    Q_OBJECT
public:
    explicit TavroAgent(QObject *parent = nullptr);
    ~TavroAgent() override = default;

    void startTavroAgent();
    void stopTavroAgent();

Q_SIGNALS:
    // Another agent of this user is registered with NetworkManager under our
    // identifier: this one has nothing to do.
    void identifierTaken(const QString &identifier, const QString &explanation);

private:
    TavroAgentObject *m_tavroAgnetObject = nullptr;
};

#endif // TAVROAGENT_H
