// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testbedenvironment.h"

#include <QFile>
#include <QTextStream>
#include <QUuid>

#include <cstdio>

namespace testbed {

namespace {
// Carries the test bed's bus addresses from a file of KEY=value lines into the process
// environment, and builds the connection data that tests send. loadEnvironment() has to succeed
// first, because systemBusAddress() and sessionBusAddress() just read those variables back. The
// profile helpers do not depend on it.
void complain(const QString &text)
{
    std::fprintf(stderr, "testbed: %s\n", qPrintable(text));
}
} // namespace

bool loadEnvironment(SessionBus session)
{
    QString path = qEnvironmentVariable("TAVRO_TESTBED_ENV");
    if (path.isEmpty()) {
        path = QStringLiteral(TAVRO_TESTBED_ENV_DEFAULT);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The last path section is cut off to get the folder for the hint: /tmp/bed/env gives
        // /tmp/bed.
        complain(QStringLiteral("no test bed environment at %1: run the tests through ctest, or start the test bed by hand with "
                                "tests/testbed/testbed.sh start %2")
                     .arg(path, path.section(QLatin1Char('/'), 0, -2)));
        return false;
    }

    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int equals = line.indexOf(QLatin1Char('='));
        // Only the first equals sign splits, since bus addresses contain more of them:
        // A=unix:path=/tmp/bus sets A to unix:path=/tmp/bus. Lines with no sign, or with nothing
        // before it, are skipped.
        if (equals > 0) {
            qputenv(line.left(equals).toLocal8Bit().constData(), line.mid(equals + 1).toLocal8Bit());
        }
    }
    for (const char *key : { "DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "TAVRO_BARE_SESSION_BUS_ADDRESS" }) {
        if (qEnvironmentVariableIsEmpty(key)) {
            complain(QStringLiteral("%1 lacks %2").arg(path, QLatin1String(key)));
            return false;
        }
    }
    // This comes after the check above, so the address copied over the session bus's is known not
    // to be empty.
    if (session == SessionBus::Bare) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv("TAVRO_BARE_SESSION_BUS_ADDRESS"));
    }
    // Nothing of a test may reach a desktop the developer happens to run.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    // A platform chosen by the caller or the file wins; otherwise offscreen lets QApplication
    // start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return true;
}

QString systemBusAddress()
{
    return qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
}

QString sessionBusAddress()
{
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

NMVariantMapMap connectionProfile(const QString &uuid, const QString &id, const QString &type, const NMVariantMapMap &settings)
{
    NMVariantMapMap profile = settings;
    // insert() replaces a "connection" entry already in the given settings as a whole, so extra
    // keys in it are lost.
    profile.insert(QStringLiteral("connection"),
                   QVariantMap {
                       { QStringLiteral("uuid"), uuid },
                       { QStringLiteral("id"), id },
                       { QStringLiteral("type"), type },
                   });
    return profile;
}

QDBusObjectPath defaultConnectionPath()
{
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/1"));
}

} // namespace testbed
