// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QDBusConnectionInterface>
#include <QTest>

using namespace testbed;

// The bare session bus: what the "no keyring" tests stand on.
class TestTestbedNoKeyring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noSecretService()
    {
        QCOMPARE(sessionBusAddress(), qEnvironmentVariable("TAVRO_BARE_SESSION_BUS_ADDRESS"));
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")));
        QVERIFY(!TestKeyring::storeConnectionSecret(
            QStringLiteral("no-keyring"), QStringLiteral("vpn"), QStringLiteral("password"), QStringLiteral("made-up"), QStringLiteral("x")));
    }
};

TAVRO_TESTBED_MAIN_NO_KEYRING(TestTestbedNoKeyring)
#include "tst_testbednokeyring.moc"
