// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavro-testbed-keyring-prompter accept|refuse
//
// The test bed's stand-in for gcr's keyring prompter as a program of its own,
// for the end-to-end tier: owns "org.gnome.keyring.SystemPrompter" on the
// session bus that DBUS_SESSION_BUS_ADDRESS names and answers every unlock
// prompt of gnome-keyring the same way: "accept" with the password read from
// standard input (the keyring's own, never on the command line), "refuse" as
// the user's "Cancel". Prints "serving" once it owns the name, and runs until
// it is ended by a signal.
#include "keyringprompter.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString answer = app.arguments().value(1);
    if (answer != QLatin1String("accept") && answer != QLatin1String("refuse")) {
        std::fprintf(stderr, "usage: tavro-testbed-keyring-prompter accept|refuse (accept: the password on standard input)\n");
        return 2;
    }
    QByteArray password;
    if (answer == QLatin1String("accept")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            return 2;
        }
        password = input.readAll().trimmed();
        if (password.isEmpty()) {
            std::fprintf(stderr, "tavro-testbed-keyring-prompter: no password on standard input\n");
            return 2;
        }
    }
    testbed::KeyringPrompter prompter(answer == QLatin1String("accept") ? testbed::KeyringPrompter::Accept : testbed::KeyringPrompter::Refuse, password);
    if (!prompter.isServing()) {
        std::fprintf(stderr, "tavro-testbed-keyring-prompter: cannot serve on the session bus\n");
        return 1;
    }
    std::printf("serving\n");
    std::fflush(stdout);
    return app.exec();
}
