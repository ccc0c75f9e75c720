// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A steady stream of Settings.Connection.GetSecrets calls on one profile, as
// reconnects and "nmcli -s" make them, RATE calls a second from one
// connection, whether earlier calls have their answers or not: a process per
// call would cost the machine more than NetworkManager, the agent and the
// keyring together.
//
//   tavro-e2e-secrets-stream PATH SETTING KEY SECRET RATE TIMEOUT_S OUT
//
// Each answer appends one line to OUT: "secret" (KEY is SECRET), "empty" (an
// answer without it), "error" or "hang" (no answer within TIMEOUT_S), and the
// call's time in ms. It stops asking once its standard input ends, and exits
// when the calls under way have their answers.

#include <NetworkManagerQt/GenericTypes>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

namespace {

class Stream : public QObject
{
public:
    Stream(const QStringList &args, QFile *out)
        : m_path(args.at(1))
        , m_setting(args.at(2))
        , m_key(args.at(3))
        , m_secret(args.at(4))
        , m_timeoutMs(args.at(6).toInt() * 1000)
        , m_out(out)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, [this] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                m_input.setEnabled(false);
                m_pace.stop();
                m_stopping = true;
                finishIfDone();
            }
        });
        connect(&m_pace, &QTimer::timeout, this, &Stream::ask);
        m_pace.setTimerType(Qt::PreciseTimer);
        m_pace.start(1000 / qMax(1, args.at(5).toInt()));
    }

private:
    void ask()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.NetworkManager"),
                                                           m_path,
                                                           QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"),
                                                           QStringLiteral("GetSecrets"));
        call << m_setting;
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, m_timeoutMs), this);
        QElapsedTimer timer;
        timer.start();
        ++m_pending;
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, timer] {
            watcher->deleteLater();
            --m_pending;
            record(*watcher, timer.elapsed());
            finishIfDone();
        });
    }

    void record(const QDBusPendingCall &call, qint64 ms)
    {
        const char *kind = "error";
        const QDBusPendingReply<NMVariantMapMap> reply(call);
        if (reply.isValid()) {
            kind = reply.value().value(m_setting).value(m_key).toString() == m_secret ? "secret" : "empty";
        } else if (reply.error().type() == QDBusError::NoReply || reply.error().type() == QDBusError::Timeout) {
            kind = "hang";
        }
        m_out->write(QByteArray(kind) + ' ' + QByteArray::number(ms) + '\n');
        m_out->flush();
    }

    void finishIfDone()
    {
        if (m_stopping && m_pending == 0) {
            QCoreApplication::quit();
        }
    }

    const QString m_path;
    const QString m_setting;
    const QString m_key;
    const QString m_secret;
    const int m_timeoutMs;
    QFile *const m_out;
    QSocketNotifier m_input;
    QTimer m_pace;
    int m_pending = 0;
    bool m_stopping = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 8) {
        std::fprintf(stderr, "usage: %s PATH SETTING KEY SECRET RATE TIMEOUT_S OUT\n", argv[0]);
        return 2;
    }
    qDBusRegisterMetaType<NMVariantMapMap>();
    QFile out(args.at(7));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(7)));
        return 1;
    }
    Stream stream(args, &out);
    return app.exec();
}
