// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavro-testbed-notifications
//
// The test bed's desktop notification service as a program of its own, for
// the end-to-end tier: owns "org.freedesktop.Notifications" on the session bus
// that DBUS_SESSION_BUS_ADDRESS names and prints a line for every call,
//   Notify ID|APP|SUMMARY|BODY|ACTION,LABEL,...|TIMEOUT
//   CloseNotification ID
// and does what a user's click would when it is called at
// /org/tavro/testbed/Notifications, interface org.tavro.testbed.NotificationControl:
//   InvokeAction(u id, s key)    emits ActionInvoked
//   InvokeActionWithToken(u id, s key, s token)
//                                emits ActivationToken, then ActionInvoked
//   SendActivationToken(u id, s token)
//                                emits ActivationToken alone
//   CloseByUser(u id, u reason)  emits NotificationClosed
// It runs until it is ended by a signal.
#include "notificationservice.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

namespace {

class NotificationControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tavro.testbed.NotificationControl")
public:
    explicit NotificationControl(testbed::NotificationService *service)
        : QObject(service)
        , m_service(service)
    { }

public Q_SLOTS:
    void InvokeAction(uint id, const QString &key) { m_service->invokeAction(id, key); }
    void InvokeActionWithToken(uint id, const QString &key, const QString &token) { m_service->invokeAction(id, key, token); }
    void SendActivationToken(uint id, const QString &token) { m_service->sendActivationToken(id, token); }
    void CloseByUser(uint id, uint reason) { m_service->closeByUser(id, reason); }

private:
    testbed::NotificationService *m_service;
};

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    testbed::NotificationService service;
    auto *control = new NotificationControl(&service);
    if (!service.isServing() ||
        !service.connection().registerObject(QStringLiteral("/org/tavro/testbed/Notifications"), control, QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "tavro-testbed-notifications: cannot serve on the session bus\n");
        return 1;
    }
    QObject::connect(&service, &testbed::NotificationService::recorded, [&service](uint id) {
        for (const testbed::PostedNotification &posted : service.posted()) {
            if (posted.id == id) {
                print(QStringLiteral("Notify %1|%2|%3|%4|%5|%6")
                          .arg(QString::number(id), posted.appName, posted.summary, posted.body, posted.actions.join(QLatin1Char(',')))
                          .arg(posted.expireTimeout));
            }
        }
    });
    QObject::connect(&service, &testbed::NotificationService::closeRecorded, [](uint id) { print(QStringLiteral("CloseNotification %1").arg(id)); });
    print(QStringLiteral("serving"));
    return app.exec();
}

#include "notifications.moc"
