// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leftdeletionsfile.h"

#include "agentlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Far more than any user's deleted connections: a larger file is not ours.
constexpr qint64 largestFile = 1024 * 1024;
// NetworkManager's UUIDs, its older forms included, are hex digits and dashes.
constexpr int longestUuid = 64;

QString stateHome()
{
    // Qt 5 has no state location; a relative XDG path is to be ignored.
    const QString configured = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) {
        return configured;
    }
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

QString LeftDeletionsFile::path()
{
    return stateHome() + QStringLiteral("/tavro-agent/deletions-left");
}

bool LeftDeletionsFile::fits(const QString &uuid)
{
    return !uuid.isEmpty() && uuid.size() <= longestUuid && std::all_of(uuid.cbegin(), uuid.cend(), [](QChar c) {
        return c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

QSet<QString> LeftDeletionsFile::read()
{
    QFile file(path());
    if (!file.exists()) {
        return {};
    }
    if (file.size() > largestFile || !file.open(QIODevice::ReadOnly)) {
        agentWarning() << "cannot read the deletions left for later from" << file.fileName() << "; it is ignored";
        return {};
    }
    QSet<QString> uuids;
    int damaged = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QString uuid = QString::fromLatin1(line.trimmed());
        if (fits(uuid)) {
            uuids.insert(uuid);
        } else if (!line.trimmed().isEmpty()) {
            ++damaged;
        }
    }
    if (damaged > 0) {
        agentWarning() << "the deletions left for later in" << file.fileName() << "are damaged:" << damaged << "lines are ignored";
    }
    return uuids;
}

bool LeftDeletionsFile::write(const QSet<QString> &uuids)
{
    const QString target = path();
    if (uuids.isEmpty()) {
        if (QFile::exists(target) && !QFile::remove(target)) {
            agentWarning() << "cannot remove" << target;
            return false;
        }
        return true;
    }
    const QString dir = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(dir)) {
        agentWarning() << "cannot make" << dir << "to keep the deletions left for later";
        return false;
    }
    // Only the user reads what they deleted.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStringList lines(uuids.cbegin(), uuids.cend());
    lines.sort();
    QSaveFile file(target);
    const bool written = file.open(QIODevice::WriteOnly) && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) == 0 &&
        file.write(lines.join(QLatin1Char('\n')).toLatin1() + '\n') >= 0 && file.commit();
    if (!written) {
        agentWarning() << "cannot write the deletions left for later to" << target << ":" << file.errorString();
    }
    return written;
}
