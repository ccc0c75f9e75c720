// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SECRETNOTIFICATION_H
#define SECRETNOTIFICATION_H

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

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
    // How long Notify's answer is awaited all the same: a shell that is
    // still starting at login shows the notification late, and only its id
    // lets the agent take it away again.
    static constexpr int lateAnswerTimeoutMs = 10 * 60 * 1000;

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
    // The user chose the action: the prompt is to open, with the service's
    // activation token for the click (empty when it sent none).
    void opened(const QString &activationToken);
    // The user dismissed it.
    void dismissed();
    // There is no service, it shows no actions, or it went away while the
    // notification was up: the prompt is to open without it.
    void unavailable();

private Q_SLOTS:
    void onActivationToken(uint id, const QString &token);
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
    void end();
    void listen(bool on);
    // Notify is no longer waited for: the notification it shows is closed
    // when its id comes, by the service that sent it.
    void closeWhenPosted();

    QDBusConnection m_bus = QDBusConnection::sessionBus();
    const NotificationText m_text;
    State m_state = Idle;
    uint m_id = 0;
    // The Notify call while it is on its way: a withdrawal then closes the
    // notification once its id is known.
    QPointer<QDBusPendingCallWatcher> m_posting;
    QTimer m_patience;
    // Sent just before the action, for this notification's id.
    QString m_activationToken;
    // Whether the service that shows it stays.
    QPointer<QDBusServiceWatcher> m_serviceWatcher;
};

#endif // SECRETNOTIFICATION_H
