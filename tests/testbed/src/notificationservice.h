// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef NOTIFICATIONSERVICE_H
#define NOTIFICATIONSERVICE_H

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace testbed {

// One Notify call as the service received it.
struct PostedNotification
{
    uint id = 0;
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = -1;
};

// A desktop notification service on the test bed's session bus: owns
// "org.freedesktop.Notifications" from a connection of its own, records
// Notify and CloseNotification, and emits ActionInvoked and
// NotificationClosed when the test says so, as a real one does when the user
// clicks, after ActivationToken when the click carries one (protocol 1.3). It can
// answer Notify late, as a shell that is still starting. The name is released
// when it goes.
class NotificationService
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // A service that shows no actions leaves "actions" out of its capabilities.
    enum Actions { WithActions, WithoutActions };

    explicit NotificationService(Actions actions = WithActions, QObject *parent = nullptr);
    ~NotificationService() override;

    bool isServing() const;
    // Its own connection to the session bus.
    QDBusConnection connection() const;
    QList<PostedNotification> posted() const;
    // The ids of CloseNotification calls, in order.
    QList<uint> closed() const;
    // True once `count` notifications have been posted (at once when they have).
    bool waitForPosted(int count = 1, int timeoutMs = 10000);
    bool waitForClosed(uint id, int timeoutMs = 10000);

    // What a click on the action with this key sends; with a token, the
    // click's activation token first.
    void invokeAction(uint id, const QString &actionKey, const QString &activationToken = QString());
    // An activation token alone, as a server sends it for another notification.
    void sendActivationToken(uint id, const QString &token);
    // Notify is answered this long after it came (0: at once).
    void setAnswerDelay(int ms);
    // Gives the name up and keeps the connection, so that a late answer to
    // Notify still comes from it.
    bool releaseName();
    // What a user's dismissal (reason 2) or an expiry (1) sends.
    void closeByUser(uint id, uint reason = 2);

public Q_SLOTS:
    // org.freedesktop.Notifications
    Q_SCRIPTABLE QStringList GetCapabilities();
    Q_SCRIPTABLE uint Notify(const QString &app_name,
                             uint replaces_id,
                             const QString &app_icon,
                             const QString &summary,
                             const QString &body,
                             const QStringList &actions,
                             const QVariantMap &hints,
                             int expire_timeout);
    Q_SCRIPTABLE void CloseNotification(uint id);
    Q_SCRIPTABLE QString GetServerInformation(QString &vendor, QString &version, QString &spec_version);

Q_SIGNALS:
    Q_SCRIPTABLE void NotificationClosed(uint id, uint reason);
    Q_SCRIPTABLE void ActionInvoked(uint id, const QString &action_key);
    Q_SCRIPTABLE void ActivationToken(uint id, const QString &activation_token);
    // Not on the bus: for the test's waits.
    void recorded(uint id);
    void closeRecorded(uint id);

private:
    QDBusConnection m_bus;
    const Actions m_actions;
    bool m_serving = false;
    uint m_nextId = 1;
    int m_answerDelayMs = 0;
    QList<PostedNotification> m_posted;
    QList<uint> m_closed;
};

} // namespace testbed

#endif // NOTIFICATIONSERVICE_H
