// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/secretnotification.h"
#include "prompt/tavropassworddialog.h"
#include "tavrotestbed.h"

#include <NetworkManagerQt/SecretAgent>

#include <QDBusArgument>
#include <QLoggingCategory>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString userCanceled = agentErrors + QStringLiteral("UserCanceled");
const QString agentCanceled = agentErrors + QStringLiteral("AgentCanceled");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString enterprise = QStringLiteral("802-1x");
const QString vpn = QStringLiteral("vpn");
const QString openAction = QStringLiteral("open-prompt");
const QString defaultAction = QStringLiteral("default");
const QString secretMarker = QStringLiteral("made-up-");

const uint allowInteraction = NetworkManager::SecretAgent::AllowInteraction;
const uint userRequested = NetworkManager::SecretAgent::UserRequested;

// What a connection asks for: its profile, the setting and the key of the secret.
struct Ask
{
    NMVariantMapMap profile;
    QString settingName;
    QString key;
};

Ask wifi()
{
    const NMVariantMapMap settings {
        { QStringLiteral("802-11-wireless"), { { QStringLiteral("ssid"), QByteArray("Home") } } },
        { wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } } },
    };
    return { connectionProfile(newUuid(), QStringLiteral("Home"), QStringLiteral("802-11-wireless"), settings), wirelessSecurity, QStringLiteral("psk") };
}

Ask wired8021x()
{
    const NMVariantMapMap settings {
        { QStringLiteral("802-3-ethernet"), {} },
        { enterprise,
          { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
            { QStringLiteral("identity"), QStringLiteral("alice") },
            { QStringLiteral("password-flags"), 1u } } },
    };
    return { connectionProfile(newUuid(), QStringLiteral("Office LAN"), QStringLiteral("802-3-ethernet"), settings), enterprise, QStringLiteral("password") };
}

// No plugin is installed for this service, so the agent asks itself.
Ask pluginlessVpn()
{
    const NMStringMap data { { QStringLiteral("password-flags"), QStringLiteral("1") }, { QStringLiteral("remote"), QStringLiteral("vpn.example.test") } };
    const QVariantMap setting { { QStringLiteral("service-type"), QStringLiteral("org.tavro.test.without-plugin") },
                                { QStringLiteral("data"), QVariant::fromValue(data) } };
    return { connectionProfile(newUuid(), QStringLiteral("Office"), QStringLiteral("vpn"), { { vpn, setting } }), vpn, QStringLiteral("password") };
}

QString uuidOf(const Ask &ask)
{
    return ask.profile.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
}

// The secret the reply carries for the key, a VPN's inside its a{ss} "secrets".
QString answeredSecret(const AgentReply &reply, const Ask &ask)
{
    const QVariantMap setting = reply.secrets.value(ask.settingName);
    if (ask.settingName == vpn) {
        return qdbus_cast<NMStringMap>(setting.value(QStringLiteral("secrets")).value<QDBusArgument>()).value(ask.key);
    }
    return setting.value(ask.key).toString();
}

QStringList storedSecrets(const Ask &ask)
{
    QStringList stored;
    const QList<KeyringItem> items = TestKeyring::itemsOf(uuidOf(ask));
    for (const KeyringItem &item : items) {
        stored.append(item.attributes.value(QStringLiteral("setting-key")) + QLatin1Char('=') + item.secret);
    }
    return stored;
}

QString errorOf(const AgentReply &reply)
{
    return reply.errorName + QLatin1Char(' ') + reply.errorMessage;
}

// Types the secret and answers "Connect".
DialogScript::Action answerWith(const QString &secret)
{
    return [secret](PasswordDialogDriver &dialog) {
        dialog.typePassword(secret);
        dialog.clickConnect();
        QVERIFY2(!dialog.isOpen(), "\"Connect\" left the dialog open");
    };
}
} // namespace

Q_DECLARE_METATYPE(Ask)

class TestNotifications : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void backgroundRequestNotifies_data();
    void backgroundRequestNotifies();
    void dismissingDeclines_data();
    void dismissingDeclines();
    void cancelWithdraws();
    void promptsAtOnce_data();
    void promptsAtOnce();
    void serviceGoneOpensPrompt();
    void notificationHoldsNoPrompt();
    void activationToken_data();
    void activationToken();
    void lateNotificationIsClosed_data();
    void lateNotificationIsClosed();

private:
    // Remembers the connection, so that cleanup() clears its keyring items.
    Ask track(const Ask &ask);

    std::unique_ptr<RegisteredAgent> m_agent;
    std::unique_ptr<LogCapture> m_log;
    QStringList m_uuids;
};

void TestNotifications::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestNotifications::cleanupTestCase()
{
    m_agent.reset();
}

void TestNotifications::init()
{
    m_log = std::make_unique<LogCapture>();
}

void TestNotifications::cleanup()
{
    const QStringList leaked = m_log->linesContaining(secretMarker);
    m_log.reset();
    for (const QString &uuid : qAsConst(m_uuids)) {
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("secrets in the log:\n") + leaked.join(QLatin1Char('\n'))));
}

Ask TestNotifications::track(const Ask &ask)
{
    m_uuids.append(uuidOf(ask));
    return ask;
}

void TestNotifications::backgroundRequestNotifies_data()
{
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("actionLabel");
    // The key of the action the user takes: the button, or a click on the notification.
    QTest::addColumn<QString>("actionKey");

    QTest::newRow("Wi-Fi, its button") << wifi() << QStringLiteral("Wi-Fi network “Home” needs a password") << QStringLiteral("Enter password") << openAction;
    QTest::newRow("wired 802.1X, a click on it") << wired8021x() << QStringLiteral("Wired network “Office LAN” needs a password")
                                                 << QStringLiteral("Enter password") << defaultAction;
    QTest::newRow("VPN, its button") << pluginlessVpn() << QStringLiteral("VPN connection “Office” asks you to sign in") << QStringLiteral("Sign in")
                                     << openAction;
}

void TestNotifications::backgroundRequestNotifies()
{
    QFETCH(Ask, ask);
    QFETCH(QString, summary);
    QFETCH(QString, actionLabel);
    QFETCH(QString, actionKey);
    track(ask);

    NotificationService service;
    QVERIFY(service.isServing());
    const QString typed = QStringLiteral("made-up-notified-secret");
    DialogScript script(answerWith(typed));
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusPendingCall call = networkManager.getSecretsAsync(ask.profile, ask.settingName, {}, allowInteraction);

    QVERIFY(service.waitForPosted());
    const PostedNotification posted = service.posted().constFirst();
    QCOMPARE(posted.appName, QStringLiteral("tavro-agent"));
    QCOMPARE(posted.summary, summary);
    QCOMPARE(posted.body, QStringLiteral("The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected."));
    QCOMPARE(posted.actions, (QStringList { openAction, actionLabel, defaultAction, actionLabel }));
    QCOMPARE(posted.expireTimeout, 0);
    QCOMPARE(posted.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("tavro-agent"));
    qInfo().noquote() << "notification:" << posted.summary << "|" << posted.body << "|" << posted.actions.join(QLatin1Char(','));

    // Everything the agent sent so far has arrived: no window, no answer yet.
    QVERIFY(networkManager.pingAgent());
    QCOMPARE(script.dialogsSeen(), 0);
    QVERIFY(!call.isFinished());

    service.invokeAction(posted.id, actionKey);
    const AgentReply reply = AgentCaller::waitForReply(call);
    QVERIFY2(!reply.isError(), qPrintable(errorOf(reply)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answeredSecret(reply, ask), typed);
    QCOMPARE(storedSecrets(ask), QStringList { ask.key + QLatin1Char('=') + typed });
    // Answered, it leaves the screen.
    QVERIFY(service.waitForClosed(posted.id));
}

void TestNotifications::dismissingDeclines_data()
{
    QTest::addColumn<uint>("reason");
    QTest::newRow("dismissed by the user") << 2u;
    QTest::newRow("expired although it should not") << 1u;
}

void TestNotifications::dismissingDeclines()
{
    QFETCH(uint, reason);
    const Ask ask = track(wifi());
    NotificationService service;
    DialogScript noDialog;
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(ask.profile, ask.settingName, {}, allowInteraction);
    QVERIFY(service.waitForPosted());

    service.closeByUser(service.posted().constFirst().id, reason);
    const AgentReply reply = AgentCaller::waitForReply(call);
    QCOMPARE(reply.errorName, userCanceled);
    QVERIFY(m_log->contains(QtWarningMsg, QStringLiteral("user dismissed the notification")));
    QCOMPARE(storedSecrets(ask), QStringList());
}

void TestNotifications::cancelWithdraws()
{
    const Ask ask = track(wired8021x());
    NotificationService service;
    DialogScript noDialog;
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusPendingCall call = networkManager.getSecretsAsync(ask.profile, ask.settingName, {}, allowInteraction);
    QVERIFY(service.waitForPosted());

    const AgentReply cancel = networkManager.cancelGetSecrets(ask.settingName);
    QVERIFY2(!cancel.isError(), qPrintable(errorOf(cancel)));
    QCOMPARE(AgentCaller::waitForReply(call).errorName, agentCanceled);
    QVERIFY(service.waitForClosed(service.posted().constFirst().id));
    // Taken away, it answers nothing more.
    service.invokeAction(service.posted().constFirst().id, openAction);
    QVERIFY(networkManager.pingAgent());
    QCOMPARE(noDialog.dialogsSeen(), 0);
}

void TestNotifications::promptsAtOnce_data()
{
    QTest::addColumn<Ask>("ask");
    // Null: no service on the bus.
    QTest::addColumn<QString>("service");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("hints");

    const QString withActions = QStringLiteral("with actions");
    QTest::newRow("no notification service") << wifi() << QString() << allowInteraction << QStringList();
    QTest::newRow("a service without actions") << wired8021x() << QStringLiteral("without actions") << allowInteraction << QStringList();
    QTest::newRow("started by the user") << wifi() << withActions << (allowInteraction | userRequested) << QStringList();
    QTest::newRow("a VPN plugin's question during a connection")
        << pluginlessVpn() << withActions << allowInteraction << QStringList { QStringLiteral("password"), QStringLiteral("x-vpn-message:Your code, please") };
}

void TestNotifications::promptsAtOnce()
{
    QFETCH(Ask, ask);
    QFETCH(QString, service);
    QFETCH(uint, flags);
    QFETCH(QStringList, hints);
    track(ask);

    std::unique_ptr<NotificationService> notifications;
    if (!service.isNull()) {
        notifications = std::make_unique<NotificationService>(service == QLatin1String("with actions") ? NotificationService::WithActions
                                                                                                       : NotificationService::WithoutActions);
        QVERIFY(notifications->isServing());
    }
    const QString typed = QStringLiteral("made-up-at-once-secret");
    DialogScript script(answerWith(typed));
    const AgentReply reply = m_agent->networkManager().getSecrets(ask.profile, ask.settingName, hints, flags);
    QVERIFY2(!reply.isError(), qPrintable(errorOf(reply)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answeredSecret(reply, ask), typed);
    if (notifications) {
        QCOMPARE(notifications->posted().size(), 0);
    }
}

void TestNotifications::serviceGoneOpensPrompt()
{
    const Ask ask = track(wifi());
    auto service = std::make_unique<NotificationService>();
    const QString typed = QStringLiteral("made-up-service-gone");
    DialogScript script(answerWith(typed));
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(ask.profile, ask.settingName, {}, allowInteraction);
    QVERIFY(service->waitForPosted());

    // Nobody is left to show the notification: the prompt is the only way to answer.
    service.reset();
    const AgentReply reply = AgentCaller::waitForReply(call);
    QVERIFY2(!reply.isError(), qPrintable(errorOf(reply)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answeredSecret(reply, ask), typed);
}

void TestNotifications::notificationHoldsNoPrompt()
{
    const Ask background = track(wired8021x());
    const Ask started = track(wifi());
    NotificationService service;
    const QString typed = QStringLiteral("made-up-started-meanwhile");
    DialogScript script(answerWith(typed));
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusPendingCall waiting = networkManager.getSecretsAsync(background.profile, background.settingName, {}, allowInteraction);
    QVERIFY(service.waitForPosted());

    // While the notification waits for the user, another request asks and is answered.
    const AgentReply reply = networkManager.getSecrets(started.profile, started.settingName, {}, allowInteraction | userRequested);
    QVERIFY2(!reply.isError(), qPrintable(errorOf(reply)));
    QCOMPARE(answeredSecret(reply, started), typed);
    QVERIFY(!waiting.isFinished());

    QVERIFY(!networkManager.cancelGetSecrets(background.settingName).isError());
    QCOMPARE(AgentCaller::waitForReply(waiting).errorName, agentCanceled);
    QCOMPARE(script.dialogsSeen(), 1);
}

// The click's token goes to the prompt only when the service sent it for this
// notification (the window's startup id itself: e2e_activation-token, under Xvfb).
void TestNotifications::activationToken_data()
{
    QTest::addColumn<int>("tokenFor"); // 0: no token; 1: this notification; 2: another one
    QTest::addColumn<QString>("logged");

    QTest::newRow("token for this notification") << 1 << QStringLiteral("with the click's activation token");
    QTest::newRow("token for another notification") << 2 << QStringLiteral("without an activation token");
    QTest::newRow("no token, as GNOME 43") << 0 << QStringLiteral("without an activation token");
}

void TestNotifications::activationToken()
{
    QFETCH(int, tokenFor);
    QFETCH(QString, logged);
    const Ask ask = track(wifi());
    NotificationService service;
    const QString typed = QStringLiteral("made-up-token-secret");
    DialogScript script(answerWith(typed));
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(ask.profile, ask.settingName, {}, allowInteraction);
    QVERIFY(service.waitForPosted());

    const uint id = service.posted().constFirst().id;
    if (tokenFor == 2) {
        service.sendActivationToken(id + 1, QStringLiteral("other-notification-token"));
    }
    service.invokeAction(id, openAction, tokenFor == 1 ? QStringLiteral("this-notification-token") : QString());
    const AgentReply reply = AgentCaller::waitForReply(call);
    QVERIFY2(!reply.isError(), qPrintable(errorOf(reply)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(m_log->linesContaining(QStringLiteral("the notification opens the prompt")).size(), 1);
    QVERIFY(m_log->contains(QStringLiteral("the notification opens the prompt ") + logged));
}

// A service that answers Notify after the agent stopped waiting for it shows
// a notification nobody answers: the agent closes it once its id comes, with
// the service that showed it.
void TestNotifications::lateNotificationIsClosed_data()
{
    QTest::addColumn<int>("answerDelayMs");
    QTest::addColumn<bool>("leaves");

    QTest::newRow("answered after the agent's patience") << SecretNotification::callTimeoutMs + 1500 << false;
    QTest::newRow("service left the name meanwhile") << 1500 << true;
}

void TestNotifications::lateNotificationIsClosed()
{
    QFETCH(int, answerDelayMs);
    QFETCH(bool, leaves);
    const Ask ask = track(wifi());
    NotificationService service;
    service.setAnswerDelay(answerDelayMs);
    const QString typed = QStringLiteral("made-up-late-notification");
    DialogScript script(answerWith(typed));
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(ask.profile, ask.settingName, {}, allowInteraction);
    QVERIFY(service.waitForPosted());
    if (leaves) {
        QVERIFY(service.releaseName());
    }

    // The prompt opens without the notification.
    const AgentReply reply = AgentCaller::waitForReply(call);
    QVERIFY2(!reply.isError(), qPrintable(errorOf(reply)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answeredSecret(reply, ask), typed);
    QVERIFY(service.waitForClosed(service.posted().constFirst().id, answerDelayMs + 10000));
}

TAVRO_TESTBED_MAIN(TestNotifications)

#include "tst_notifications.moc"
