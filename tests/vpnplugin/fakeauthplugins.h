// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FAKEAUTHPLUGINS_H
#define FAKEAUTHPLUGINS_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Plugin descriptions that name our fake auth dialog, in a folder that libnm
// reads before the system's, and the two files that steer the fake: what it
// prints and its record of what it was told. Both reach it, and any agent the
// test starts, through the environment.
class FakeAuthPlugins
{
public:
    // External-UI mode with hints, also known by its short name and an alias.
    static const QString describedService;
    // Its own window, with neither capability.
    static const QString ownWindowService;
    static QString program();

    // Writes the descriptions and exports their folder and the fake's files.
    bool install();
    // Forgets what the fake printed and recorded in an earlier case.
    void reset() const;
    bool setOutput(const QByteArray &bytes) const;
    QString recordPath() const;
    // The record's lines without the empty ones.
    QStringList recordLines() const;
    QString filePath(const QString &name) const;

    // A zombie keeps its /proc entry until it is reaped.
    static bool processGone(qint64 pid);

private:
    QTemporaryDir m_dir;
};

#endif
