// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secretnotification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The name the dialog's window icon has in the icon theme.
const QString icon = QStringLiteral("tavro-network");

QDBusMessage notificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

// Fire and forget: the notification may already be gone. `server`: the
// connection that showed it, once another may own the name.
void closeNotification(const QDBusConnection &bus, uint id, const QString &server = service)
{
    QDBusMessage call = QDBusMessage::createMethodCall(server, path, interface, QStringLiteral("CloseNotification"));
    call << id;
    call.setAutoStartService(false);
    bus.call(call, QDBus::NoBlock);
}

} // namespace

NotificationText SecretNotification::textFor(ConnectionKind kind, const QString &connectionName)
{
    NotificationText text;
    switch (kind) {
    case Wireless:
        text.summary = tr("Wi-Fi network “%1” needs a password").arg(connectionName);
        text.actionLabel = tr("Enter password");
        break;
    case Wired:
        text.summary = tr("Wired network “%1” needs a password").arg(connectionName);
        text.actionLabel = tr("Enter password");
        break;
    case Vpn:
        text.summary = tr("VPN connection “%1” asks you to sign in").arg(connectionName);
        text.actionLabel = tr("Sign in");
        break;
    case Other:
        text.summary = tr("Network connection “%1” needs a secret").arg(connectionName);
        text.actionLabel = tr("Enter secret");
        break;
    }
    // The name stays out of the body, which a service may read as markup.
    text.body = tr("The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.");
    return text;
}

NotificationText SecretNotification::lockedTextFor(ConnectionKind kind, const QString &connectionName)
{
    NotificationText text;
    switch (kind) {
    case Wireless:
        text.summary = tr("Wi-Fi network “%1”: the keyring that holds its password is locked").arg(connectionName);
        break;
    case Wired:
        text.summary = tr("Wired network “%1”: the keyring that holds its password is locked").arg(connectionName);
        break;
    case Vpn:
        text.summary = tr("VPN connection “%1”: the keyring that holds its secrets is locked").arg(connectionName);
        break;
    case Other:
        text.summary = tr("Network connection “%1”: the keyring that holds its secret is locked").arg(connectionName);
        break;
    }
    text.actionLabel = tr("Unlock");
    text.body = tr("The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.");
    return text;
}

SecretNotification::SecretNotification(const NotificationText &text, QObject *parent)
    : QObject(parent)
    , m_text(text)
{
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        if (m_state == Posting) {
            closeWhenPosted();
            settle(&SecretNotification::unavailable);
        }
    });
}

SecretNotification::~SecretNotification()
{
    withdraw();
}

uint SecretNotification::id() const
{
    return m_id;
}

void SecretNotification::post()
{
    if (m_state != Idle) {
        return;
    }
    m_state = Asking;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notificationsCall(QStringLiteral("GetCapabilities")), callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &SecretNotification::onCapabilities);
}

void SecretNotification::onCapabilities(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    if (m_state != Asking) {
        return;
    }
    const QDBusPendingReply<QStringList> reply = *call;
    // Without actions the user could not answer it.
    if (reply.isError() || !reply.value().contains(QLatin1String("actions"))) {
        settle(&SecretNotification::unavailable);
        return;
    }
    // Listening before it is posted, so that no answer can slip by.
    listen(true);
    QDBusMessage notify = notificationsCall(QStringLiteral("Notify"));
    const QVariantMap hints {
        { QStringLiteral("desktop-entry"), QString::fromLatin1(applicationName) },
        { QStringLiteral("category"), QStringLiteral("network") },
    };
    // The action is also the default one: a click on the notification opens the prompt.
    const QStringList actions { QLatin1String(openAction), m_text.actionLabel, QLatin1String(defaultAction), m_text.actionLabel };
    // An expiry of 0: it stays until answered.
    notify << QString::fromLatin1(applicationName) << 0u << icon << m_text.summary << m_text.body << actions << hints << 0;
    m_state = Posting;
    m_posting = new QDBusPendingCallWatcher(m_bus.asyncCall(notify, lateAnswerTimeoutMs), this);
    connect(m_posting, &QDBusPendingCallWatcher::finished, this, &SecretNotification::onPosted);
    m_patience.start(callTimeoutMs);
}

void SecretNotification::onPosted(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    m_posting.clear();
    if (m_state != Posting) {
        return;
    }
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        settle(&SecretNotification::unavailable);
        return;
    }
    m_id = reply.value();
    m_state = Shown;
    m_patience.stop();
}

void SecretNotification::withdraw()
{
    if (m_state == Shown) {
        closeNotification(m_bus, m_id);
    } else if (m_state == Posting) {
        closeWhenPosted();
    }
    end();
}

void SecretNotification::closeWhenPosted()
{
    if (!m_posting) {
        return;
    }
    // Its id comes with the answer to Notify, which outlives us.
    QDBusPendingCallWatcher *posting = m_posting;
    m_posting.clear();
    posting->disconnect(this);
    posting->setParent(nullptr);
    const QDBusConnection bus = m_bus;
    connect(posting, &QDBusPendingCallWatcher::finished, posting, [bus](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<uint> reply = *call;
        if (!reply.isError()) {
            closeNotification(bus, reply.value(), reply.reply().service());
        }
        call->deleteLater();
    });
}

void SecretNotification::onActivationToken(uint id, const QString &token)
{
    if (m_state == Shown && id == m_id) {
        m_activationToken = token;
    }
}

void SecretNotification::onActionInvoked(uint id, const QString &actionKey)
{
    if (m_state != Shown || id != m_id) {
        return;
    }
    if (actionKey == QLatin1String(openAction) || actionKey == QLatin1String(defaultAction)) {
        // Some services leave it up after an action.
        closeNotification(m_bus, m_id);
        end();
        Q_EMIT opened(std::exchange(m_activationToken, QString()));
    }
}

void SecretNotification::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    // Whatever the reason (dismissed, expired although it should not, closed
    // by someone else), it can no longer be answered: that is the user's no.
    if (m_state == Shown && id == m_id) {
        settle(&SecretNotification::dismissed);
    }
}

void SecretNotification::onServiceOwnerChanged(const QString &, const QString &, const QString &)
{
    // A service that went, or came anew, no longer shows our notification.
    if (m_state == Posting || m_state == Shown) {
        closeWhenPosted();
        settle(&SecretNotification::unavailable);
    }
}

void SecretNotification::settle(void (SecretNotification::*outcome)())
{
    end();
    Q_EMIT(this->*outcome)();
}

void SecretNotification::end()
{
    m_state = Done;
    m_patience.stop();
    listen(false);
}

void SecretNotification::listen(bool on)
{
    const QString activationToken = QStringLiteral("ActivationToken");
    const QString actionInvoked = QStringLiteral("ActionInvoked");
    const QString notificationClosed = QStringLiteral("NotificationClosed");
    if (on) {
        // A server of the notifications protocol 1.3 sends the click's token just before the action.
        m_bus.connect(service, path, interface, activationToken, this, SLOT(onActivationToken(uint, QString)));
        m_bus.connect(service, path, interface, actionInvoked, this, SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(service, path, interface, notificationClosed, this, SLOT(onNotificationClosed(uint, uint)));
        m_serviceWatcher = new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_serviceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &SecretNotification::onServiceOwnerChanged);
    } else {
        m_bus.disconnect(service, path, interface, activationToken, this, SLOT(onActivationToken(uint, QString)));
        m_bus.disconnect(service, path, interface, actionInvoked, this, SLOT(onActionInvoked(uint, QString)));
        m_bus.disconnect(service, path, interface, notificationClosed, this, SLOT(onNotificationClosed(uint, uint)));
        // Not deleted here: this may run inside the watcher's own signal,
        // after which it goes on to emit serviceUnregistered.
        if (m_serviceWatcher) {
            m_serviceWatcher->disconnect(this);
            m_serviceWatcher->deleteLater();
            m_serviceWatcher.clear();
        }
    }
}
