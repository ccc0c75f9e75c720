// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SECRETNOTIFICATION_H
#define SECRETNOTIFICATION_H

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// What a notification says, in the user's language.
struct NotificationText
{
    QString summary;
    QString body;
    QString actionLabel;
};

// A desktop notification that offers to open a request's prompt, through the
// freedesktop Notifications service on the session bus. It does not expire:
// it stays until the user answers it or it is withdrawn, at the latest when
// the object goes. Knows nothing of NetworkManager or the keyring.
class SecretNotification : public QObject
{
    Q_OBJECT
public:
    // What the connection is, for the texts.
    enum ConnectionKind { Wireless, Wired, Vpn, Other };
    Q_ENUM(ConnectionKind)

    static constexpr const char *applicationName = "tavro-agent";
    static constexpr const char *openAction = "open-prompt";
    static constexpr const char *defaultAction = "default";
    // A service that does not answer within this long counts as none.
    static constexpr int callTimeoutMs = 5000;

    static NotificationText textFor(ConnectionKind kind, const QString &connectionName);
    // The secret may be stored, but the keyring that holds it is locked: the
    // action unlocks it.
    static NotificationText lockedTextFor(ConnectionKind kind, const QString &connectionName);

    explicit SecretNotification(const NotificationText &text, QObject *parent = nullptr);
    ~SecretNotification() override;

    // Posts it; exactly one of the signals below follows, unless it is
    // withdrawn first.
    void post();
    // Takes it off the screen; no signal follows.
    void withdraw();
    // The service's id of it, 0 until it is shown.
    uint id() const;

Q_SIGNALS:
    // The user chose the action: the prompt is to open.
    void opened();
    // The user dismissed it.
    void dismissed();
    // There is no service, it shows no actions, or it went away while the
    // notification was up: the prompt is to open without it.
    void unavailable();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);
    void onServiceOwnerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

private:
    enum State {
        Idle,
        Asking, // GetCapabilities is on its way
        Posting, // Notify is on its way
        Shown,
        Done, // answered, unavailable or withdrawn
    };

    void onCapabilities(QDBusPendingCallWatcher *call);
    void onPosted(QDBusPendingCallWatcher *call);
    void settle(void (SecretNotification::*outcome)());
    void listen(bool on);

    QDBusConnection m_bus = QDBusConnection::sessionBus();
    const NotificationText m_text;
    State m_state = Idle;
    uint m_id = 0;
    // The Notify call while it is on its way: a withdrawal then closes the
    // notification once its id is known.
    QPointer<QDBusPendingCallWatcher> m_posting;
    // Whether the service that shows it stays.
    QPointer<QDBusServiceWatcher> m_serviceWatcher;
};

#endif // SECRETNOTIFICATION_H
