// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TESTBEDENVIRONMENT_H
#define TESTBEDENVIRONMENT_H

#include <NetworkManagerQt/GenericTypes>

#include <QApplication>
#include <QDBusObjectPath>
#include <QString>
#include <QTest>

namespace testbed {

// Which session bus the test process talks to: the one with the unlocked
// keyring, or the bare one without any Secret Service.
enum class SessionBus {
    WithKeyring,
    Bare,
};

// Reads the test bed's environment file (TAVRO_TESTBED_ENV, or the build's own
// one when that is unset) into the process environment. Must run before any
// bus connection or QApplication exists: Qt and libsecret read the bus
// addresses once. Returns false, with the reason on stderr, when there is no
// test bed: a test must never fall back to the machine's own buses.
bool loadEnvironment(SessionBus session = SessionBus::WithKeyring);

QString systemBusAddress();
QString sessionBusAddress();

// A connection profile as NetworkManager sends it: the setting "connection"
// with "uuid", "id" and "type", plus the given settings.
// A fresh connection uuid, so that no two cases share keyring items.
QString newUuid();

NMVariantMapMap connectionProfile(const QString &uuid, const QString &id, const QString &type, const NMVariantMapMap &settings = {});

// No operation of the agent reads the path; tests pass this one unless they
// vary it.
QDBusObjectPath defaultConnectionPath();

} // namespace testbed

// In place of QTEST_MAIN: the test bed's buses are set up before QApplication.
#define TAVRO_TESTBED_MAIN_WITH_SESSION(TestObject, session)                                                                                                   \
    int main(int argc, char *argv[])                                                                                                                           \
    {                                                                                                                                                          \
        if (!testbed::loadEnvironment(session)) {                                                                                                              \
            return 1;                                                                                                                                          \
        }                                                                                                                                                      \
        QApplication app(argc, argv);                                                                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                                                               \
        TestObject tc;                                                                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                                                                                  \
    }

#define TAVRO_TESTBED_MAIN(TestObject) TAVRO_TESTBED_MAIN_WITH_SESSION(TestObject, testbed::SessionBus::WithKeyring)

// libsecret keeps its Secret Service connection for the life of the process,
// so a test of "no keyring" is an executable of its own.
#define TAVRO_TESTBED_MAIN_NO_KEYRING(TestObject) TAVRO_TESTBED_MAIN_WITH_SESSION(TestObject, testbed::SessionBus::Bare)

#endif // TESTBEDENVIRONMENT_H
