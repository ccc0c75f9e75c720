// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The agent's decisions on a whole connection map: retrieval (with a bare
// session bus, so that the keyring reads as not there), the saving walks,
// prompt routing with the dialog answered by the input's script, and the
// cancel. The slots are called in-process, as no D-Bus call: nothing is sent
// anywhere. An input is a four-byte script, then the connection as for the
// other targets:
//   byte 0  G(etSecrets), S(aveSecrets), D(eleteSecrets), C (GetSecrets, then CancelGetSecrets)
//   byte 1  GetSecrets flags: the low three bits
//   byte 2  A: the dialog is accepted with a made-up password; anything else rejects it
//   byte 3  the setting asked for: an index into the connection's settings,
//           then into "802-11-wireless-security", "802-1x", "vpn", ""
// Checks: every request ends, and no made-up secret ("made-up-..." as the
// value of a key the log hides) reaches the agent's log.
#include "fuzzinput.h"
#include "prompt/tavropassworddialog.h"
#include "settings/connectiondump.h"
#include "tavrorequestqueue.h"
#include "tavrosecretagent.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>

#include <cstdlib>

namespace {
const QString typedSecret = QStringLiteral("made-up-typed-in-the-dialog");
const QString secretMark = QStringLiteral("made-up-");

QStringList logLines;
QMutex logMutex;

void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&logMutex);
    logLines.append(text);
}

int argc = 1;
char name[] = "fuzz_decisions";
char *argv[] = { name, nullptr };

TavroSecretAgent *agent = nullptr;
TavroRequestQueue *queue = nullptr;

// The values of hidden keys that are made-up secrets, unless the dump
// shows the same text for another reason.
QStringList madeUpSecrets(const NMVariantMapMap &connection)
{
    QString shown;
    QDebug(&shown) << connectiondump::loggable(connection);
    QStringList secrets { typedSecret };
    for (const QVariantMap &setting : connection) {
        for (auto it = setting.cbegin(); it != setting.cend(); ++it) {
            const QString value = it.value().toString();
            if (!connectiondump::isShownKey(it.key()) && value.startsWith(secretMark) && value.size() > secretMark.size() && !shown.contains(value)) {
                secrets.append(value);
            }
        }
    }
    return secrets;
}

// Answers every dialog the agent shows, as the script says.
void answerDialogs(bool accept)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<TavroPasswordDialog *>(widget);
        if (dialog && dialog->isVisible()) {
            if (accept) {
                dialog->setPassword(typedSecret);
                dialog->accept();
            } else {
                dialog->reject();
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Never the machine's buses: scripts/fuzz gives this target a private one.
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        fuzz::fail("run through scripts/fuzz, which gives this target private buses");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A VPN plugin's auth dialog with a window of its own would wait for a
    // user; without a display it fails at once and the request ends.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    new QApplication(argc, argv);
    qInstallMessageHandler(collect);
    agent = new TavroSecretAgent(QStringLiteral("tavroagent"));
    queue = agent->findChild<TavroRequestQueue *>();
    if (!queue) {
        fuzz::fail("the agent has no request queue");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4) {
        return 0;
    }
    const auto connection = fuzz::receivedConnection(data + 4, size - 4);
    if (!connection) {
        return 0;
    }
    const char method = char(data[0]);
    const uint flags = data[1] & 0x7;
    const bool accept = data[2] == 'A';
    const QStringList settings =
        connection->keys() + QStringList { QStringLiteral("802-11-wireless-security"), QStringLiteral("802-1x"), QStringLiteral("vpn"), QString() };
    const QString setting = settings.at(data[3] % settings.size());
    const QDBusObjectPath path(QStringLiteral("/org/freedesktop/NetworkManager/Settings/1"));
    {
        QMutexLocker lock(&logMutex);
        logLines.clear();
    }

    switch (method) {
    case 'S':
        agent->SaveSecrets(*connection, path);
        break;
    case 'D':
        agent->DeleteSecrets(*connection, path);
        break;
    case 'C':
        agent->GetSecrets(*connection, path, setting, { QStringLiteral("psk") }, flags);
        agent->CancelGetSecrets(path, setting);
        break;
    default:
        agent->GetSecrets(*connection, path, setting, {}, flags);
        break;
    }
    const QDeadlineTimer deadline(10000);
    while (!queue->isEmpty()) {
        if (deadline.hasExpired()) {
            fuzz::fail("a request never ended");
        }
        answerDialogs(accept);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QMutexLocker lock(&logMutex);
    for (const QString &secret : madeUpSecrets(*connection)) {
        for (const QString &line : qAsConst(logLines)) {
            if (line.contains(secret)) {
                std::fprintf(stderr, "fuzz: a made-up secret in the log: %s\n", qPrintable(line.left(300)));
                fuzz::fail("a secret in the log");
            }
        }
    }
    return 0;
}
