// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROAGENTOBJECT_H
#define TAVROAGENTOBJECT_H

#include <QObject>

class TavroSecretAgent;

class TavroAgentObject : public QObject
{
    Q_OBJECT
public:
    explicit TavroAgentObject(QObject *parent = nullptr);
    ~TavroAgentObject() override;

Q_SIGNALS:
    // Another agent of this user is registered under our identifier.
    void identifierTaken(const QString &identifier, const QString &explanation);

public Q_SLOTS:
    void onInitAgent();

private:
    TavroSecretAgent *m_secretAgnet = nullptr;
};

#endif // TAVROAGENTOBJECT_H
