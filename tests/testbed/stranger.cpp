// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavro-testbed-stranger ADDRESS NAME [AGENT]
//
// A peer that is not NetworkManager, for tests that run it under another user
// (setpriv): connects to the bus at ADDRESS, takes NAME and prints its unique
// name on a line. With AGENT (a bus name), it then calls GetSecrets on that
// agent, as NetworkManager would, and prints "answer: " and the error name, or
// "answer: secrets". It holds NAME until its standard input closes.
#include <NetworkManagerQt/GenericTypes>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ADDRESS NAME [AGENT]\n", argv[0]);
        return 2;
    }
    qDBusRegisterMetaType<NMVariantMapMap>();
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("stranger"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "stranger: no bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    if (!bus.registerService(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "stranger: cannot own %s: %s\n", argv[2], qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("%s\n", qPrintable(bus.baseService()));
    std::fflush(stdout);

    if (argc > 3) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLocal8Bit(argv[3]),
                                                           QStringLiteral("/org/freedesktop/NetworkManager/SecretAgent"),
                                                           QStringLiteral("org.freedesktop.NetworkManager.SecretAgent"),
                                                           QStringLiteral("GetSecrets"));
        const NMVariantMapMap connection {
            { QStringLiteral("connection"), { { QStringLiteral("uuid"), QStringLiteral("5a1f0000-0000-4000-8000-00000000beef") } } },
            { QStringLiteral("802-11-wireless-security"), { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") } } },
        };
        call << QVariant::fromValue(connection) << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/1")))
             << QStringLiteral("802-11-wireless-security") << QStringList() << 0u;
        const QDBusMessage answer = bus.call(call, QDBus::Block, 30000);
        std::printf("answer: %s\n", answer.type() == QDBusMessage::ErrorMessage ? qPrintable(answer.errorName()) : "secrets");
        std::fflush(stdout);
    }

    // The name stays ours until the test closes our standard input.
    int c = 0;
    while ((c = std::getchar()) != EOF) { }
    return 0;
}
