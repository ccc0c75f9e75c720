// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notificationservice.h"

#include "testbedenvironment.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTimer>

namespace testbed {

namespace {
// Takes the place of a desktop's notification daemon on the session bus and keeps a log of what
// clients ask of it. Qt hands each bus call to the matching slot, which appends to a list and then
// emits an internal signal. The wait methods spin the event loop on that signal and check the list
// again after each one, so the list must be updated before the signal goes out. In the other
// direction, test code calls plain methods that emit the protocol's signals, which the exported
// object carries onto the bus.
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString connectionName = QStringLiteral("testbed-notifications");
// NotificationClosed's reason when CloseNotification closed it.
constexpr uint closedByCall = 3;
} // namespace

NotificationService::NotificationService(Actions actions, QObject *parent)
    : QObject(parent)
    , m_bus(QDBusConnection::connectToBus(sessionBusAddress(), connectionName))
    , m_actions(actions)
{
    // The object is exported before the name is requested, so a client that reacts to the name
    // already finds something to call. Only members marked Q_SCRIPTABLE are exported, which keeps
    // recorded() and closeRecorded() off the bus.
    m_serving = m_bus.isConnected() && m_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableContents) && m_bus.registerService(serviceName);
}

NotificationService::~NotificationService()
{
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(connectionName);
}

// Tells how the constructor's three steps went; releaseName() does not change it.
bool NotificationService::isServing() const
{
    return m_serving;
}

QDBusConnection NotificationService::connection() const
{
    return m_bus;
}

QList<PostedNotification> NotificationService::posted() const
{
    return m_posted;
}

QList<uint> NotificationService::closed() const
{
    return m_closed;
}

bool NotificationService::waitForPosted(int count, int timeoutMs)
{
    // The list is checked before the first wait, so notifications that came earlier count. The
    // timeout runs anew for each arrival: a count of 3 can take nearly three timeouts.
    QSignalSpy spy(this, &NotificationService::recorded);
    while (m_posted.size() < count) {
        if (!spy.wait(timeoutMs)) {
            return false;
        }
    }
    return true;
}

bool NotificationService::waitForClosed(uint id, int timeoutMs)
{
    // The closing of another id also ends a wait; the loop then waits again with the full timeout.
    QSignalSpy spy(this, &NotificationService::closeRecorded);
    while (!m_closed.contains(id)) {
        if (!spy.wait(timeoutMs)) {
            return false;
        }
    }
    return true;
}

void NotificationService::invokeAction(uint id, const QString &actionKey, const QString &activationToken)
{
    if (!activationToken.isEmpty()) {
        Q_EMIT ActivationToken(id, activationToken);
    }
    Q_EMIT ActionInvoked(id, actionKey);
}

void NotificationService::sendActivationToken(uint id, const QString &token)
{
    Q_EMIT ActivationToken(id, token);
}

void NotificationService::setAnswerDelay(int ms)
{
    m_answerDelayMs = ms;
}

bool NotificationService::releaseName()
{
    return m_bus.unregisterService(serviceName);
}

void NotificationService::closeByUser(uint id, uint reason)
{
    // Does not touch m_closed, which holds only what clients closed through CloseNotification().
    Q_EMIT NotificationClosed(id, reason);
}

QStringList NotificationService::GetCapabilities()
{
    QStringList capabilities { QStringLiteral("body") };
    if (m_actions == WithActions) {
        capabilities.append(QStringLiteral("actions"));
    }
    return capabilities;
}

uint NotificationService::Notify(const QString &app_name,
                                 uint replaces_id,
                                 const QString &app_icon,
                                 const QString &summary,
                                 const QString &body,
                                 const QStringList &actions,
                                 const QVariantMap &hints,
                                 int expire_timeout)
{
    PostedNotification notification;
    // A replacement keeps its id and uses up no new one: replaces_id values of 0, 0, 1 give the
    // ids 1, 2, 1, and the next new one is 3. The log still gains an entry for each call.
    notification.id = replaces_id ? replaces_id : m_nextId++;
    notification.appName = app_name;
    notification.replacesId = replaces_id;
    notification.icon = app_icon;
    notification.summary = summary;
    notification.body = body;
    notification.actions = actions;
    notification.hints = hints;
    notification.expireTimeout = expire_timeout;
    m_posted.append(notification);
    // Emitted while the caller has no answer yet, so with a delay set waitForPosted() can return
    // before the client knows the id.
    Q_EMIT recorded(notification.id);
    if (m_answerDelayMs > 0) {
        // Makes Qt ignore the value returned below. The reply is built now because message() is
        // valid only during the call; the timer keeps it along with a copy of the connection.
        setDelayedReply(true);
        QTimer::singleShot(m_answerDelayMs, this, [bus = m_bus, answer = message().createReply(notification.id)] { bus.send(answer); });
    }
    return notification.id;
}

void NotificationService::CloseNotification(uint id)
{
    // The id is not compared with the posted ones, so closing an unknown id is recorded and
    // announced too.
    m_closed.append(id);
    // As a real service does once it has taken the notification away.
    Q_EMIT NotificationClosed(id, closedByCall);
    Q_EMIT closeRecorded(id);
}

// On the bus the returned name is the first output argument and the three references follow it.
QString NotificationService::GetServerInformation(QString &vendor, QString &version, QString &spec_version)
{
    vendor = QStringLiteral("tavro-agent test bed");
    version = QStringLiteral("1");
    spec_version = QStringLiteral("1.2");
    return QStringLiteral("testbed-notifications");
}

} // namespace testbed
