// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeauthplugins.h"

#include <QDir>
#include <QFile>
#include <QPair>

const QString FakeAuthPlugins::describedService = QStringLiteral("org.tavro.test.described");
const QString FakeAuthPlugins::ownWindowService = QStringLiteral("org.tavro.test.ownwindow");

QString FakeAuthPlugins::program()
{
    // The macro must expand to a string literal at compile time, since QStringLiteral can't take a
    // runtime value.
    return QStringLiteral(TAVRO_FAKE_AUTH_DIALOG);
}

// Writes the plugin descriptions first and sets the environment last, so a failure leaves the
// environment as it was. Call it before anything reads these variables or starts the dialog, which
// inherits them.
bool FakeAuthPlugins::install()
{
    const QString plugins = m_dir.filePath(QStringLiteral("plugins"));
    if (!m_dir.isValid() || !QDir().mkpath(plugins)) {
        return false;
    }
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the program
    // path would not be replaced again.
    const QList<QPair<QString, QString>> files {
        { QStringLiteral("described.name"),
          QStringLiteral("[VPN Connection]\nname=tavrodescribed\nservice=%1\naliases=org.tavro.test.old-name;\nprogram=/bin/false\n\n"
                         "[GNOME]\nauth-dialog=%2\nsupports-external-ui-mode=true\nsupports-hints=true\n")
              .arg(describedService, program()) },
        { QStringLiteral("ownwindow.name"),
          QStringLiteral("[VPN Connection]\nname=tavroownwindow\nservice=%1\nprogram=/bin/false\n\n[GNOME]\nauth-dialog=%2\n")
              .arg(ownWindowService, program()) },
        { QStringLiteral("nodialog.name"), QStringLiteral("[VPN Connection]\nname=tavronodialog\nservice=org.tavro.test.nodialog\nprogram=/bin/false\n") },
    };
    for (const auto &file : files) {
        QFile out(plugins + QLatin1Char('/') + file.first);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second.toUtf8()) < 0) {
            return false;
        }
    }
    qputenv("NM_VPN_PLUGIN_DIR", QFile::encodeName(plugins));
    qputenv("TAVRO_FAKE_AUTH_RECORD", QFile::encodeName(recordPath()));
    qputenv("TAVRO_FAKE_AUTH_OUTPUT", QFile::encodeName(m_dir.filePath(QStringLiteral("output"))));
    return true;
}

// The fake dialog opens its record for appending, so without this the lines of an earlier run
// would stay in front of the new ones. Files that don't exist are simply passed over.
void FakeAuthPlugins::reset() const
{
    QFile::remove(recordPath());
    QFile::remove(m_dir.filePath(QStringLiteral("output")));
}

bool FakeAuthPlugins::setOutput(const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(QStringLiteral("output")));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString FakeAuthPlugins::recordPath() const
{
    return m_dir.filePath(QStringLiteral("record"));
}

// A missing record gives an empty list, as does an empty one. Empty lines are dropped, so
// "a\n\n--\n" reads as "a", "--" and positions count non-empty lines only.
QStringList FakeAuthPlugins::recordLines() const
{
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString FakeAuthPlugins::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}

// Relies on Linux's /proc. A process that has ended but has not been reaped still has its entry
// and counts as present; a pid of 0 or less is never reported gone.
bool FakeAuthPlugins::processGone(qint64 pid)
{
    return pid > 0 && !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}
