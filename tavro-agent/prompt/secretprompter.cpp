// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secretprompter.h"

#include "agentlog.h"
#include "agentutils.h"
#include "prompt/secretnotification.h"
#include "prompt/secretprompts.h"
#include "prompt/tavropassworddialog.h"
#include "prompt/windowactivation.h"
#include "settings/connectiondump.h"
#include "settings/eapsecrets.h"
#include "settings/settingvalues.h"
#include "tavrorequestqueue.h"
#include "vpn/vpnauthdialog.h"
#include "vpn/vpnquestion.h"
#include "vpn/vpnsecrets.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using settingvalues::connectionText;
using settingvalues::hasText;
using settingvalues::textOf;

// Setting names in NetworkManager's own spelling. They index both the connection and the reply, so
// an answer has to go back under the exact name it was asked for.
const QString wirelessSecuritySetting = QStringLiteral("802-11-wireless-security");
const QString enterpriseSetting = QStringLiteral("802-1x");
const QString vpnSetting = QStringLiteral("vpn");
// Same text as vpnSetting but another use: it is compared with the connection's type, while
// vpnSetting looks up a setting in a map.
const QString vpnType = QStringLiteral("vpn");
// Log lines print this where the password would stand, so a typed secret does not reach the log
// through them.
const QString hiddenSecret = connectiondump::hiddenValue();
// WPA keys are 8 to 63 characters long.
const int wpaMinimumLength = 8;

// Reasons passed along with refused(). VpnAuthDialog has an enumerator named UserCanceled too,
// which is why the switch over its outcomes spells out the class.
constexpr auto InvalidConnection = NetworkManager::SecretAgent::InvalidConnection;
constexpr auto UserCanceled = NetworkManager::SecretAgent::UserCanceled;
constexpr auto InternalError = NetworkManager::SecretAgent::InternalError;
// Kept as plain uint so that they can be tested with & against the request's flags.
constexpr uint RequestNew = NetworkManager::SecretAgent::RequestNew;
constexpr uint AllowInteraction = NetworkManager::SecretAgent::AllowInteraction;
constexpr uint UserRequested = NetworkManager::SecretAgent::UserRequested;

// A secret already in the reply (from the keyring) wins over the connection's own.
QString prefillSecret(const NMVariantMapMap &secretMap, const QString &settingName, const QVariantMap &settingMap, const QString &key)
{
    QString value;
    const QVariantMap replied = secretMap.value(settingName);
    if (!replied.isEmpty()) {
        value = textOf(replied, key);
    }
    // An empty stored text counts as no secret, just like a missing one. With "" in the reply and
    // "abc" in the connection the result is "abc"; with "xyz" in the reply it is "xyz". If neither
    // has text, the field starts empty.
    if (value.isEmpty()) {
        value = textOf(settingMap, key);
    }
    return value;
}

// A prompt that is not accepted empties the whole reply: that is how the
// entries learn that the user cancelled.
bool promptAccepted(bool accepted, NMVariantMapMap &secretMap)
{
    // The continuations built by the wireless and 802.1X entries are not told whether the user
    // accepted; they only test whether the map is empty. An accepted prompt inserts its setting
    // afterwards, so even an empty password does not look like a cancel.
    if (!accepted) {
        secretMap.clear();
    }
    return accepted;
}

// 802.1X also guards wired networks, whose prompt must not speak of Wi-Fi.
TavroPasswordDialog::ConnectionKind enterpriseKind(const NMVariantMapMap &connection)
{
    const QString type = connectionText(connection, QStringLiteral("type"));
    // Whatever is not wired, a missing type included, is spoken of as wireless.
    return type == QLatin1String("802-3-ethernet") ? TavroPasswordDialog::Wired : TavroPasswordDialog::Wireless;
}

// What the notification calls the connection.
SecretNotification::ConnectionKind notificationKind(const NMVariantMapMap &connection)
{
    const QString type = connectionText(connection, QStringLiteral("type"));
    if (type == vpnType) {
        return SecretNotification::Vpn;
    }
    if (type == QLatin1String("802-11-wireless")) {
        return SecretNotification::Wireless;
    }
    if (type == QLatin1String("802-3-ethernet")) {
        return SecretNotification::Wired;
    }
    // Types without wording of their own end up here, for example "gsm", and so does a connection
    // that names no type.
    return SecretNotification::Other;
}

} // namespace

// Prompts open only on the queue's promptRequest signal; nothing here calls askForSecret()
// directly. ask() merely hands the request to the queue's waitForPrompt(), which lets the queue
// decide when a window may appear. The queue pointer is used without a check, so it must not be
// null and has to remain valid while requests are being handled.
SecretPrompter::SecretPrompter(TavroRequestQueue *requests, QObject *parent)
    : QObject(parent)
    , m_requests(requests)
{
    connect(m_requests, &TavroRequestQueue::promptRequest, this, &SecretPrompter::askForSecret);
}

SecretPrompter::~SecretPrompter() = default;

// Gives the record of what a request has on screen, creating an empty one at first use. The
// clean-up is connected only while the request has no entry, so a request that shows a
// notification and later a dialog is still cleaned up once. Use the returned reference straight
// away instead of keeping it: the entry disappears with the request.
SecretPrompter::Shown &SecretPrompter::shown(SecretRequest *request)
{
    if (!m_shown.contains(request)) {
        connect(request, &QObject::destroyed, this, [this, request] {
            // When destroyed arrives the request is already being torn down. Its pointer serves
            // only as the key to look up here and must not be dereferenced.
            const Shown gone = m_shown.take(request);
            if (gone.dialog) {
                // The dialogs are created without a parent, so they do not go with the request as
                // the notification and the VPN process do. Disconnecting first matters because the
                // finished handler holds the request's pointer, which is no longer valid.
                gone.dialog->disconnect(this);
                gone.dialog->deleteLater();
            }
        });
    }
    return m_shown[request];
}

// Sends a request to its prompt, either directly or by way of a notification. Both ways meet in
// waitForPrompt(); only a dismissed notification ends in a refusal instead.
void SecretPrompter::ask(SecretRequest *request, When when)
{
    // A request the user did not start must not put a window over whatever
    // they are doing: a notification offers the prompt instead.
    if (when == When::AtOnce || (request->flags & UserRequested)) {
        m_requests->waitForPrompt(request);
        return;
    }
    const NotificationText text = SecretNotification::textFor(notificationKind(request->connection), connectionText(request->connection, QStringLiteral("id")));
    agentDebug() << "not started by the user: asks through a notification first";
    // The two phrases only complete the log lines in notifyFirst(). What really happens on a
    // click, or without a notification service, is the continuation passed last.
    notifyFirst(request, text, { "opens the prompt", "the prompt opens at once" }, [this, request] { m_requests->waitForPrompt(request); });
}

// Asks the user's leave to unlock, but does not unlock anything itself: it emits unlockChosen()
// and leaves the rest to whoever listens. The activation token of the click stays in the request's
// record, where a dialog opened later for the same request finds it.
void SecretPrompter::offerUnlock(SecretRequest *request)
{
    const NotificationText text =
        SecretNotification::lockedTextFor(notificationKind(request->connection), connectionText(request->connection, QStringLiteral("id")));
    agentDebug() << "not started by the user, the keyring locked: asks through a notification first";
    // Without a notification the keyring's own prompt opens, as our prompt
    // would without one.
    notifyFirst(request, text, { "unlocks the keyring", "the keyring is unlocked at once" }, [this, request] { Q_EMIT unlockChosen(request); });
}

void SecretPrompter::notifyFirst(SecretRequest *request, const NotificationText &text, const Outcome &outcome, const Continuation &chosen)
{
    // A child of the request: it is withdrawn when the request goes.
    auto *notification = new SecretNotification(text, request);
    // Recorded before the notification is posted, so that cancel() can withdraw it from the start.
    shown(request).notification = notification;
    // Shared by the two outcomes that go on. It captures copies because it runs long after this
    // function has returned, and it deletes the notification with deleteLater() because it is
    // called from one of that object's own signals.
    const auto take = [notification, chosen] {
        notification->deleteLater();
        chosen();
    };
    connect(notification, &SecretNotification::opened, this, [this, request, take, outcome](const QString &activationToken) {
        // Only the presence of a token is logged, not the token itself.
        agentDebug() << "the notification" << outcome.chosen
                     << (activationToken.isEmpty() ? "without an activation token" : "with the click's activation token");
        // Must be stored before take(): the continuation may lead to the dialog being opened, and
        // showPrompt() looks for the token at that moment.
        shown(request).activationToken = activationToken;
        take();
    });
    connect(notification, &SecretNotification::unavailable, this, [take, outcome] {
        agentDebug() << "no notification service that shows actions:" << outcome.withoutService;
        take();
    });
    // Dismissing counts as the user's refusal. The notification needs no deleting here, since it
    // is a child of the request and goes with it.
    connect(notification, &SecretNotification::dismissed, this, [this, request] {
        Q_EMIT refused(request, UserCanceled, QStringLiteral("user dismissed the notification"));
    });
    // The handlers are connected and the queue is told to wait before anything is posted. Should
    // post() report at once that there is no service, the continuation's waitForPrompt() still
    // comes after waitForUser() and is not overridden by it.
    m_requests->waitForUser(request);
    notification->post();
}

// Takes away whatever the request has on screen. True means that the end comes later: the finished
// handler set up in runVpnAuthDialog() emits ended() for a canceled process, so the caller must
// not end the request itself. False means there is no such process to wait for.
bool SecretPrompter::cancel(SecretRequest *request)
{
    // Reads a copy with value() instead of calling shown(), so a request that has shown nothing
    // gets no entry, and changes to the record during the calls below do not matter.
    const Shown showing = m_shown.value(request);
    if (showing.notification) {
        showing.notification->withdraw();
    }
    // The dialog's answer is neither stored nor sent.
    if (showing.dialog) {
        // Cutting the connection first keeps the finished handler from running for a canceled
        // request. The dialog is only hidden here; it is deleted by the handler in shown() once
        // the request is destroyed.
        showing.dialog->disconnect(this);
        showing.dialog->hide();
    }
    // A VPN plugin's auth dialog is ended first: the request ends once its
    // process has gone, so that none outlives it.
    if (showing.authDialog) {
        showing.authDialog->cancel();
        return true;
    }
    return false;
}

// Picks the kind of prompt, and the order of the tests decides. A VPN is recognised by the
// connection's type, whatever setting was asked for. Next come settings whose table row wants a
// form, found by the requested name. Only the remaining requests are judged by which security
// settings the connection carries.
void SecretPrompter::askForSecret(SecretRequest *request)
{
    const NMVariantMapMap &connection = request->connection;
    const QString connectType = connectionText(connection, QStringLiteral("type"));
    const SecretSetting *row = secretsettings::find(request->settingName);
    if (connectType == vpnType) {
        askSecretForVpn(request);
    } else if (row && row->prompt == SecretPrompt::Form) {
        askSecretWithForm(request, *row);
    } else if (!connection.value(enterpriseSetting).isEmpty()) {
        // Tested before wireless security because a WPA-Enterprise connection carries both
        // settings: "802-11-wireless-security" names the key management, while the secrets belong
        // to "802-1x". With the order reversed such a connection would land in
        // askSecretForWireless().
        askSecretForEnterpriceWireless(request);
    } else if (!connection.value(wirelessSecuritySetting).isEmpty()) {
        askSecretForWireless(request);
    } else {
        agentWarning() << "can not ask secret for wireless";
        Q_EMIT ended(request);
    }
}

// ---------------------------------------------------------------------------
// Prompting

void SecretPrompter::showPrompt(SecretRequest *request, TavroPasswordDialog *dialog, std::function<void(bool accepted)> finished)
{
    // Without these the user would take a retry for a first ask, or not
    // know that the router's button would do.
    if (request->flags & RequestNew) {
        dialog->addNotice(SecretPrompts::refusedNotice(connectionText(request->connection, QStringLiteral("id"))));
    }
    if ((request->flags & WPS_PBC_ACTIVE) && request->settingName == wirelessSecuritySetting) {
        dialog->addNotice(SecretPrompts::wpsNotice());
    }
    // Both conditions are needed: before an unlock has been tried there is nothing to explain, and
    // after a successful one the keyring is no longer locked.
    if (request->keyringLocked && request->unlockTried) {
        dialog->addNotice(SecretPrompts::lockedKeyringNotice());
    }
    // Recorded before the dialog is shown, so that cancel() and the clean-up in shown() can reach
    // it for as long as it is open.
    shown(request).dialog = dialog;
    // Shown without a nested event loop: the answer continues the request.
    connect(dialog, &QDialog::finished, this, [this, request, dialog, finished](int result) {
        // Qt keeps a running slot alive until it returns, so the captured values survive this
        // disconnect. The dialog is only marked for deletion, which lets finished() still read the
        // typed values from it. Calling finished() last is deliberate: it may refuse or answer the
        // request, and the lines before it still need the request.
        dialog->disconnect(this);
        dialog->deleteLater();
        shown(request).dialog.clear();
        m_requests->promptClosed(request);
        finished(result == QDialog::Accepted);
    });
    // Has to be set before the window is shown, as Qt does not apply a changed modality to a
    // visible window.
    dialog->setWindowModality(Qt::ApplicationModal);
    // The click's token belongs to the first window it opens.
    WindowActivation::show(dialog, std::exchange(shown(request).activationToken, QString()));
}

// ---------------------------------------------------------------------------
// Wireless prompting

void SecretPrompter::askSecretForWireless(SecretRequest *request)
{
    // References into the request, good for the duration of this call. The prompts' lambdas
    // capture by value, which copies the text behind the reference, so they do not depend on it
    // later.
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    agentDebug() << "askSecretForWireless connection" << connectiondump::loggable(connection);

    // Read under the requested setting name, not under the fixed wireless one. If the connection
    // lacks that setting the map is empty, the test for "key-mgmt" fails and the request is
    // refused as an invalid connection.
    QVariantMap wirelessSecurityMap = connection.value(settingName);
    if (!hasText(wirelessSecurityMap, QStringLiteral("key-mgmt"))) {
        Q_EMIT refused(request, InvalidConnection, QStringLiteral("can not get wireless secret type."));
        return;
    }
    const QString secretType = textOf(wirelessSecurityMap, QStringLiteral("key-mgmt"));
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    const QString connectId = textOf(connectMap, QStringLiteral("id"));

    // Runs when the password, WEP or LEAP prompt is done. It tells a cancel from an answer by the
    // reply alone: promptAccepted() has emptied the map on a cancel, while an accepted prompt has
    // put its setting into it.
    const Continuation then = [this, request] {
        if (request->secretMap.isEmpty()) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user cancel get wireless secret"));
            return;
        }
        Q_EMIT answered(request, {});
    };

    // WPA-PSK and WPA3's SAE both keep their passphrase under "psk", so one prompt serves the two.
    if (secretType == QLatin1String("wpa-psk") || secretType == QLatin1String("sae")) {
        askSecretForPassword(request, wirelessSecurityMap, QStringLiteral("psk"), settingName, connectId, wpaMinimumLength, then);
    } else if (secretType == QLatin1String("none") || secretType == QLatin1String("passphrase")) {
        // In NetworkManager "none" does not mean an open network but static WEP keys, hence a key
        // is asked for.
        askSecretForWep(request, wirelessSecurityMap, settingName, connectId, then);
    } else if (secretType == QLatin1String("ieee8021x")) {
        // Connections with an 802.1X setting have already been sent elsewhere by askForSecret(),
        // so what arrives here with this value is handled as LEAP, with a user name and password
        // in the wireless setting itself.
        askSecretForLeap(request, wirelessSecurityMap, settingName, connectId, then);
    } else {
        Q_EMIT refused(request, InvalidConnection, QStringLiteral("the secret type") + secretType + QStringLiteral("is undefined"));
    }
}

// The prompt for a single password. passwordKey says where the answer belongs, "psk" or the name
// of a WEP key, so the same code serves both. The reply gets the connection's whole setting with
// that one key replaced.
void SecretPrompter::askSecretForPassword(SecretRequest *request,
                                          QVariantMap &securityMap,
                                          QString passwordKey,
                                          const QString &settingName,
                                          QString connectionID,
                                          int minimumLength,
                                          Continuation then)
{
    const QString secretValue = prefillSecret(request->secretMap, settingName, securityMap, passwordKey);
    auto *pwdDialog = new TavroPasswordDialog(QString(), connectionID, nullptr);
    pwdDialog->setPasswordMinimumLength(minimumLength);
    pwdDialog->setPassword(secretValue);
    // securityMap refers to a local variable of askSecretForWireless(), which has returned long
    // before the user answers. Capturing it by value is what keeps it usable; a capture by
    // reference would dangle.
    showPrompt(request, pwdDialog, [request, pwdDialog, securityMap, passwordKey, settingName, then](bool accepted) {
        if (promptAccepted(accepted, request->secretMap)) {
            QVariantMap newSecurityMap = securityMap;
            newSecurityMap.insert(passwordKey, pwdDialog->getPassword());
            request->secretMap.insert(settingName, newSecurityMap);
            agentDebug() << "password:" << hiddenSecret;
        }
        then();
    });
}

void SecretPrompter::askSecretForWep(
    SecretRequest *request, QVariantMap &wirelessSecurityMap, const QString &settingName, QString connectionID, Continuation then)
{
    // The transmit index selects which of the setting's WEP keys is asked for. wepKeyName()
    // returns an empty name for an index it does not know, and in that case no dialog is opened.
    const uint wepId = settingvalues::numberOr0(wirelessSecurityMap.value(QStringLiteral("wep-tx-keyidx")));
    const QString wepKey = secretsettings::wepKeyName(wepId);
    if (wepKey.isEmpty()) {
        agentWarning() << "the wep key id" << wepId << "is undefined.";
        agentWarning() << "the wep key is invalide.";
        then();
        return;
    }
    // WEP keys are 5 or 13 characters long.
    askSecretForPassword(request, wirelessSecurityMap, wepKey, settingName, connectionID, 1, then);
}

// Asks for the LEAP user name and password. The name is prefilled from the connection alone,
// whereas the password prefers what the keyring gave.
void SecretPrompter::askSecretForLeap(
    SecretRequest *request, QVariantMap &wirelessSecurityMap, const QString &settingName, QString connectionID, Continuation then)
{
    const QString leapUserName = textOf(wirelessSecurityMap, QStringLiteral("leap-username"));
    const uint leapPasswordFlag = settingvalues::numberOr0(wirelessSecurityMap.value(QStringLiteral("leap-password-flags")));
    const QString leapPassword = prefillSecret(request->secretMap, settingName, wirelessSecurityMap, QStringLiteral("leap-password"));

    auto *pwdDialog = new TavroPasswordDialog(QStringLiteral("userAndPwd"), connectionID, nullptr);
    pwdDialog->setUserName(leapUserName);
    pwdDialog->setPassword(leapPassword);
    showPrompt(request, pwdDialog, [request, pwdDialog, leapPasswordFlag, settingName, then](bool accepted) {
        if (promptAccepted(accepted, request->secretMap)) {
            const QString userName = pwdDialog->getUserName();
            // Unlike the other wireless prompts, the reply is built from scratch: it holds these
            // three entries and none of the connection's other wireless values. The flags go back
            // as they were read.
            const QVariantMap leapMap {
                { QStringLiteral("leap-password"), pwdDialog->getPassword() },
                { QStringLiteral("leap-password-flags"), leapPasswordFlag },
                { QStringLiteral("leap-username"), userName },
            };
            request->secretMap.insert(settingName, leapMap);
            agentDebug() << "password:" << hiddenSecret << userName;
        }
        then();
    });
}

// ---------------------------------------------------------------------------
// 802.1X prompting

void SecretPrompter::askSecretForEnterpriceWireless(SecretRequest *request)
{
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    agentDebug() << "askSecretForEnterpriceWireless connection" << connectiondump::loggable(connection);

    const QVariantMap enterpriceSecurityMap = connection.value(settingName);
    // NetworkManager sends a string list; a lone string is taken as well.
    const QVariant eap = enterpriceSecurityMap.value(QStringLiteral("eap"));
    // A missing "eap" gives an invalid variant, which is neither of the two types, so it is
    // refused here as well.
    if (eap.userType() != QMetaType::QStringList && eap.userType() != QMetaType::QString) {
        Q_EMIT refused(request, InvalidConnection, QStringLiteral("can not get enterprice secret type."));
        return;
    }
    const QString connectId = connectionText(connection, QStringLiteral("id"));

    // Used by the identity and TLS prompts, which leave the outcome in the reply.
    // askEapSecretsForm() takes no continuation and emits its own refusal or answer.
    const Continuation then = [this, request] {
        if (request->secretMap.isEmpty()) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user cancel get enterprice wireless secret"));
            return;
        }
        Q_EMIT answered(request, {});
    };

    // What the keyring gave counts as known; NetworkManager asked all the
    // same, so where nothing is missing the method's secrets are asked anew.
    const QVariantMap known = request->secretMap.value(settingName);
    eapsecrets::Needs asked = eapsecrets::needed(enterpriceSecurityMap, known, request->flags & RequestNew);
    // The second call passes true in place of the RequestNew flag, so secrets that are already
    // known are asked again. If the list is still empty after that, there is really nothing to
    // ask, and the request ends below without a dialog.
    if (asked.needs.isEmpty()) {
        asked = eapsecrets::needed(enterpriceSecurityMap, known, true);
    }
    const QList<eapsecrets::Need> &needs = asked.needs;
    // all_of() is true for an empty list, which is why the test below also demands that something
    // is needed. Without that, a method with nothing to ask would get a password dialog.
    const bool passwordOnly = std::all_of(needs.cbegin(), needs.cend(), [](const eapsecrets::Need &need) { return need.kind == eapsecrets::Kind::Password; });
    // A method that is not known falls back to identity and password, whatever needs were found.
    if (!asked.methodKnown || (!needs.isEmpty() && passwordOnly)) {
        askSecretWithIdentityAndPassword(request, enterpriceSecurityMap, QStringLiteral("identity"), QStringLiteral("password"), settingName, connectId, then);
    } else if (needs.isEmpty()) {
        // Every secret the method could ask is "not required" (a PIN pad).
        Q_EMIT ended(request);
    } else if (needs.size() == 1 && needs.constFirst().kind == eapsecrets::Kind::KeyPassword &&
               needs.constFirst().key == QLatin1String("private-key-password")) {
        // A lone private key password has a dialog of its own, which can name the key file and
        // also lets the identity be edited. Any other mix, say a password together with a key
        // password, goes to the form below.
        askSecretForTls(request, enterpriceSecurityMap, settingName, connectId, needs.constFirst().name, then);
    } else {
        askEapSecretsForm(request, enterpriceSecurityMap, eapsecrets::grouped(needs, enterpriceSecurityMap), connectId);
    }
}

void SecretPrompter::askSecretForTls(
    SecretRequest *request, QVariantMap securityMap, const QString &settingName, QString connectionID, const QString &keyFile, Continuation then)
{
    agentDebug() << "tls security map" << connectiondump::loggable(securityMap);

    const QString identity = textOf(securityMap, QStringLiteral("identity"));
    // Stays empty when the connection has no domain match. It is written into the reply in either
    // case, then as an empty text.
    QString domain;
    if (hasText(securityMap, QStringLiteral("domain-suffix-match"))) {
        domain = textOf(securityMap, QStringLiteral("domain-suffix-match"));
        agentDebug() << "domain match" << domain;
    }
    const QString password = prefillSecret(request->secretMap, settingName, securityMap, QStringLiteral("private-key-password"));

    auto *pwdDialog = new TavroPasswordDialog(QStringLiteral("tls"), connectionID, nullptr);
    pwdDialog->setConnectionKind(enterpriseKind(request->connection));
    pwdDialog->setPasswordLabel(SecretPrompts::keyPasswordLabel());
    // Without a file name the dialog keeps its own description, as there would be no key to point
    // at.
    if (!keyFile.isEmpty()) {
        pwdDialog->setDescription(SecretPrompts::keyPasswordText(connectionID, keyFile));
    }
    pwdDialog->setUserName(identity);
    pwdDialog->setPassword(password);
    showPrompt(request, pwdDialog, [request, pwdDialog, securityMap, domain, settingName, then](bool accepted) {
        if (promptAccepted(accepted, request->secretMap)) {
            const QString newIdentity = pwdDialog->getUserName();
            // Starts from the connection's setting, so its other values go back beside the three
            // replaced here. The entry the keyring gave for this setting is overwritten; its key
            // password has already served as the prefill.
            QVariantMap newSecurityMap = securityMap;
            newSecurityMap.insert(QStringLiteral("identity"), newIdentity);
            newSecurityMap.insert(QStringLiteral("private-key-password"), pwdDialog->getPassword());
            newSecurityMap.insert(QStringLiteral("domain-suffix-match"), domain);
            request->secretMap.insert(settingName, newSecurityMap);
            agentDebug() << "tls password:" << hiddenSecret << newIdentity << domain;
        }
        then();
    });
}

// Asks for several 802.1X secrets in one form. Needs that share an answer form a group and get one
// field. With the groups {a, b} and {c} the user sees two fields, named a and c, and the reply
// receives three keys: a and b with the first answer, c with the second.
void SecretPrompter::askEapSecretsForm(SecretRequest *request,
                                       const QVariantMap &securityMap,
                                       const QList<QList<eapsecrets::Need>> &groups,
                                       const QString &connectionID)
{
    const QString &settingName = request->settingName;
    const QVariantMap known = request->secretMap.value(settingName);
    // One field a group: the first key names it, and its answer goes to every
    // key of the group; the field shows what any of them holds.
    QVariantMap prefill;
    for (const QList<eapsecrets::Need> &group : groups) {
        for (const eapsecrets::Need &need : group) {
            const QString value = prefillSecret(request->secretMap, settingName, securityMap, need.key);
            if (!value.isEmpty()) {
                // Stored under the group's first key whichever key the value came from, since that
                // key names the field. The search stops at the first text found: if a is empty and
                // b holds "x", the field a shows "x".
                prefill.insert(group.constFirst().key, value);
                break;
            }
        }
    }
    const bool wired = enterpriseKind(request->connection) == TavroPasswordDialog::Wired;
    const DialogForm form = SecretPrompts::eapForm(groups, connectionID, wired, prefill);
    QStringList labels;
    for (const DialogField &field : form.fields) {
        labels << field.label;
    }
    // What the user is asked, by name: token and file names are no secrets.
    agentDebug() << "802.1X secrets asked:" << form.description << labels;
    auto *pwdDialog = new TavroPasswordDialog(form, connectionID, nullptr);
    showPrompt(request, pwdDialog, [this, request, pwdDialog, securityMap, known, groups, settingName](bool accepted) {
        if (!promptAccepted(accepted, request->secretMap)) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user cancel get enterprice wireless secret"));
            return;
        }
        // The keyring's secrets go along with the answers: a key's PIN it
        // held is still needed beside a certificate's that was asked.
        QVariantMap answer = securityMap;
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            answer.insert(it.key(), it.value());
        }
        const QMap<QString, QString> values = pwdDialog->fieldValues();
        QStringList keys;
        for (const QList<eapsecrets::Need> &group : groups) {
            for (const eapsecrets::Need &need : group) {
                answer.insert(need.key, values.value(group.constFirst().key));
                keys << need.key;
            }
        }
        request->secretMap.insert(settingName, answer);
        agentDebug() << "answered" << keys;
        Q_EMIT answered(request, {});
    });
}

// Asks for a name and a password whose keys are given by the caller. The name comes from the
// connection only, while the password may come from the keyring.
void SecretPrompter::askSecretWithIdentityAndPassword(
    SecretRequest *request, QVariantMap securityMap, QString userKey, QString passwordKey, const QString &settingName, QString connectionID, Continuation then)
{
    const QString userName = textOf(securityMap, userKey);
    const QString password = prefillSecret(request->secretMap, settingName, securityMap, passwordKey);

    auto *pwdDialog = new TavroPasswordDialog(QStringLiteral("userAndPwd"), connectionID, nullptr);
    pwdDialog->setConnectionKind(enterpriseKind(request->connection));
    pwdDialog->setUserName(userName);
    pwdDialog->setPassword(password);
    showPrompt(request, pwdDialog, [request, pwdDialog, securityMap, userKey, passwordKey, settingName, then](bool accepted) {
        if (promptAccepted(accepted, request->secretMap)) {
            const QString newUserName = pwdDialog->getUserName();
            // The user may have corrected the name in the dialog, so it goes back together with
            // the password on top of the connection's other values.
            QVariantMap newSecurityMap = securityMap;
            newSecurityMap.insert(userKey, newUserName);
            newSecurityMap.insert(passwordKey, pwdDialog->getPassword());
            request->secretMap.insert(settingName, newSecurityMap);
            agentDebug() << "password:" << hiddenSecret << newUserName;
        }
        then();
    });
}

// ---------------------------------------------------------------------------
// Form prompting

void SecretPrompter::askSecretWithForm(SecretRequest *request, const SecretSetting &row)
{
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    agentDebug() << "askSecretWithForm connection" << connectiondump::loggable(connection);

    // Connection and reply are both put through flattened(), so the lookups below can use the same
    // keys for either. toReply() has to be applied to the answer before it is stored.
    const QVariantMap setting = secretsettings::flattened(row, connection.value(settingName));
    const QVariantMap replied = secretsettings::flattened(row, request->secretMap.value(settingName));
    const QList<secretsettings::SettingKey> keys = SecretPrompts::keysToAsk(row, request->hints);
    // A secret the keyring gave wins over the connection's own.
    QVariantMap prefill;
    for (const secretsettings::SettingKey &key : keys) {
        const QString stored = textOf(replied, key.key);
        // An entry is made for each asked key, even if neither source has text. With nothing from
        // the keyring and "1234" in the connection, the field shows "1234".
        prefill.insert(key.key, stored.isEmpty() ? textOf(setting, key.key) : stored);
    }
    const QString connectId = connectionText(connection, QStringLiteral("id"));
    auto *pwdDialog = new TavroPasswordDialog(SecretPrompts::form(row, keys, connectId, setting, prefill), connectId, nullptr);
    // A pointer, not a copy, is handed to the lambda. The row must therefore outlive the dialog,
    // which relies on the pointer returned by secretsettings::find() remaining valid until the
    // user answers.
    const SecretSetting *answeredRow = &row;
    showPrompt(request, pwdDialog, [this, request, pwdDialog, answeredRow, replied, settingName](bool accepted) {
        // Refused right here, so the reply need not be emptied as promptAccepted() does for
        // prompts that report through a continuation.
        if (!accepted) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user cancel get ") + settingName + QStringLiteral(" secret"));
            return;
        }
        // The keyring's other secrets of the setting go along.
        QVariantMap answer = replied;
        // Typed values replace the keyring's of the same key, empty ones included.
        const QMap<QString, QString> values = pwdDialog->fieldValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            answer.insert(it.key(), it.value());
        }
        request->secretMap.insert(settingName, secretsettings::toReply(answeredRow, answer));
        agentDebug() << "answered" << values.keys();
        // Here the answered keys are named, whereas the other prompts pass an empty list.
        Q_EMIT answered(request, values.keys());
    });
}

// ---------------------------------------------------------------------------
// VPN prompting

namespace {

NMStringMap vpnData(const QVariantMap &vpnSetingMap)
{
    return settingvalues::vpnDataItems(vpnSetingMap.value(QStringLiteral("data")));
}

// The secrets the keyring gave a VPN request.
NMStringMap storedVpnSecrets(const NMVariantMapMap &secretMap)
{
    // VPN secrets sit one level deeper than others, in a map under the key "secrets" of the "vpn"
    // setting. A missing level yields an empty value at each step, so no check is needed before
    // the lookup.
    return settingvalues::vpnSecrets(secretMap.value(vpnSetting).value(QStringLiteral("secrets")));
}

NMStringMap knownVpnSecrets(const NMVariantMapMap &secretMap, const QVariantMap &vpnSetingMap)
{
    // Brings together the VPN's data items, the secrets in the connection and those from the
    // keyring. The generic prompt and the plugin's input both use it, so they start from the same
    // set.
    return vpnsecrets::known(vpnData(vpnSetingMap), settingvalues::vpnSecrets(vpnSetingMap.value(QStringLiteral("secrets"))), storedVpnSecrets(secretMap));
}

} // namespace

// Works on the "vpn" setting whatever setting name was requested. The service type decides who
// asks: the matching plugin's auth dialog if one is found, otherwise a form of our own.
void SecretPrompter::askSecretForVpn(SecretRequest *request)
{
    const QVariantMap vpnSetingMap = request->connection.value(vpnSetting);
    if (vpnSetingMap.isEmpty()) {
        Q_EMIT refused(request, InvalidConnection, QStringLiteral("the VPN map of connection is invalide"));
        return;
    }
    // The plugin knows its secrets and what to call them; our own prompt is
    // for a VPN whose plugin is not installed.
    const std::optional<VpnPlugin> plugin = VpnAuthDialog::findPlugin(textOf(vpnSetingMap, QStringLiteral("service-type")));
    if (plugin) {
        runVpnAuthDialog(request, *plugin, vpnSetingMap);
    } else {
        askVpnSecretsGeneric(request, vpnSetingMap);
    }
}

// Prompts without a plugin's help, in three steps. A question carried in the hints comes first and
// skips the rest. Otherwise the missing secrets are worked out, and if there are none the known
// ones are sent without any dialog.
void SecretPrompter::askVpnSecretsGeneric(SecretRequest *request, const QVariantMap &vpnSetingMap)
{
    if (const std::optional<VpnQuestion> question = VpnQuestion::of(request->settingName, request->hints)) {
        askVpnQuestionForm(request, *question, vpnSetingMap);
        return;
    }
    const NMStringMap data = vpnData(vpnSetingMap);
    const NMStringMap known = knownVpnSecrets(request->secretMap, vpnSetingMap);
    const QStringList keys =
        vpnsecrets::keysToAsk(data, vpnsecrets::usableStored(data, storedVpnSecrets(request->secretMap)), known, request->flags & RequestNew);
    if (keys.isEmpty()) {
        answerVpn(request, vpnSetingMap, known);
        return;
    }
    DialogForm form;
    for (const QString &key : keys) {
        // The usual key keeps the word the password dialog shows for it, in the user's language.
        const QString label = key == QLatin1String("password") ? QCoreApplication::translate("TavroPasswordDialog", "password") : key;
        // Each field is marked as secret, since without the plugin there is nothing to tell which
        // of them could be shown in the clear.
        form.fields.append({ key, label, known.value(key), true, QString() });
    }

    agentDebug() << "vpn secrets asked:" << keys;
    auto *pwdDialog = new TavroPasswordDialog(form, connectionText(request->connection, QStringLiteral("id")), nullptr);
    pwdDialog->setConnectionKind(TavroPasswordDialog::Vpn);
    showPrompt(request, pwdDialog, [this, request, pwdDialog, vpnSetingMap, known](bool accepted) {
        if (!accepted) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            return;
        }
        // Typed texts replace the known ones even when empty: with "old" known and the field
        // cleared, the reply holds an empty text. Known secrets that were not asked go along
        // unchanged.
        NMStringMap secrets = known;
        const QMap<QString, QString> typed = pwdDialog->fieldValues();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            secrets.insert(it.key(), it.value());
        }
        answerVpn(request, vpnSetingMap, secrets);
    });
}

// Starts the plugin's auth dialog and turns its outcome into an answer, a refusal or a further
// form. It returns at once; the finished handler does the rest, with its own copy of the VPN
// setting.
void SecretPrompter::runVpnAuthDialog(SecretRequest *request, const VpnPlugin &plugin, const QVariantMap &vpnSetingMap)
{
    VpnAuthInput input;
    input.uuid = connectionText(request->connection, QStringLiteral("uuid"));
    input.name = connectionText(request->connection, QStringLiteral("id"));
    input.data = settingvalues::vpnDataItems(vpnSetingMap.value(QStringLiteral("data")));
    input.secrets = knownVpnSecrets(request->secretMap, vpnSetingMap);
    input.hints = request->hints;
    input.allowInteraction = request->flags & AllowInteraction;
    input.requestNew = request->flags & RequestNew;

    // A child of the request: a request that goes takes its process along.
    auto *authDialog = new VpnAuthDialog(plugin, request);
    shown(request).authDialog = authDialog;
    connect(authDialog, &VpnAuthDialog::finished, this, [this, request, authDialog, vpnSetingMap](VpnAuthDialog::Outcome outcome) {
        // Cleared first, because the process has ended: a cancel() from now on must deal with a
        // dialog opened below instead of waiting for this process. deleteLater() keeps the object
        // readable for the form, secrets and explanation fetched in the switch.
        shown(request).authDialog.clear();
        authDialog->deleteLater();
        agentDebug() << "VPN auth dialog" << authDialog->program() << "ended:" << authDialog->exitDescription() << "after" << authDialog->runTimeMs() << "ms";
        switch (outcome) {
        // The plugin has only described its fields, so the user has yet to be asked and the
        // request stays open.
        case VpnAuthDialog::Described:
            askVpnPluginForm(request, authDialog->form(), vpnSetingMap);
            break;
        case VpnAuthDialog::Answered:
            answerVpn(request, vpnSetingMap, authDialog->secrets());
            break;
        // The user closed the plugin's dialog, which is a refusal. Canceled, further down, is the
        // other case: the request itself was withdrawn through cancel(), so it ends without an
        // error.
        case VpnAuthDialog::UserCanceled:
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            break;
        case VpnAuthDialog::Failed:
            Q_EMIT refused(
                request,
                InternalError,
                QStringLiteral("the VPN auth dialog %1 %2 after %3 ms").arg(authDialog->program(), authDialog->explanation()).arg(authDialog->runTimeMs()));
            break;
        case VpnAuthDialog::Canceled:
            Q_EMIT ended(request);
            break;
        }
    });
    agentDebug() << "VPN auth dialog" << plugin.authDialog << (plugin.externalUi ? "describes the secrets" : "asks in its own window");
    // Started only after the handler is connected and the record is set, so even a process that
    // fails immediately is reported and can be canceled.
    authDialog->start(input);
}

void SecretPrompter::askVpnPluginForm(SecretRequest *request, const VpnAuthForm &form, const QVariantMap &vpnSetingMap)
{
    const std::optional<VpnQuestion> question = VpnQuestion::of(request->settingName, request->hints);
    // Every secret the plugin gave a value goes along, asked or not. Of what
    // it would ask, only what is missing is asked, and what answers the
    // plugin's question.
    const NMStringMap data = vpnData(vpnSetingMap);
    const bool requestNew = request->flags & RequestNew;
    // Each entry takes one of three ways: into a field if it must be asked, into this map if it
    // has a value and need not be asked, or nowhere if it has neither. An asked entry is not kept
    // here, so its value reaches the reply only through the field.
    NMStringMap given;
    QStringList asked;
    DialogForm dialogForm { form.title, form.description, {} };
    bool asksQuestion = false;
    for (const VpnSecretEntry &entry : form.entries) {
        // The saved password in the field of a one-time code would go
        // to the server as the code with one press of Connect.
        const bool answersQuestion = question && question->asks(entry.key);
        if (entry.shouldAsk && (answersQuestion || vpnsecrets::isMissing(data, entry.key, entry.value, requestNew))) {
            // Once true it stays true, whatever entries follow. It records that at least one field
            // of the plugin's form answers the question.
            asksQuestion = asksQuestion || answersQuestion;
            asked.append(entry.key);
            // The label and the secrecy of the field are the plugin's own. Only a field that
            // answers the question starts empty; the others show the value the plugin gave.
            dialogForm.fields.append({ entry.key, entry.label, answersQuestion ? QString() : entry.value, entry.isSecret, QString() });
        } else if (!entry.value.isEmpty()) {
            given.insert(entry.key, entry.value);
        }
    }
    // An auth dialog that does not read the question (a challenge, for the
    // older plugins) leaves it to our own form: the plugin asks, the user answers.
    if (question && !asksQuestion) {
        askVpnQuestionForm(request, *question, vpnSetingMap);
        return;
    }
    // The plugin gave all that is needed, so the request is answered without showing an empty
    // form.
    if (dialogForm.fields.isEmpty()) {
        answerVpn(request, vpnSetingMap, given);
        return;
    }
    agentDebug() << "vpn secrets asked:" << asked;

    auto *pwdDialog = new TavroPasswordDialog(dialogForm, connectionText(request->connection, QStringLiteral("id")), nullptr);
    showPrompt(request, pwdDialog, [this, request, pwdDialog, vpnSetingMap, given](bool accepted) {
        if (!accepted) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            return;
        }
        NMStringMap secrets = given;
        const QMap<QString, QString> typed = pwdDialog->fieldValues();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            // An empty field is left out of the reply instead of being sent as an empty secret. If
            // the form showed "old" and the user cleared it, the key is missing from the answer,
            // as given does not contain asked entries.
            if (!it.value().isEmpty()) {
                secrets.insert(it.key(), it.value());
            }
        }
        answerVpn(request, vpnSetingMap, secrets);
    });
}

// Reached from the generic prompt and from the plugin's form when that does not cover the
// question. The question is used only to build the form and is not captured, so the caller's local
// copy may go once this returns.
void SecretPrompter::askVpnQuestionForm(SecretRequest *request, const VpnQuestion &question, const QVariantMap &vpnSetingMap)
{
    const QString connectId = connectionText(request->connection, QStringLiteral("id"));
    auto *pwdDialog = new TavroPasswordDialog(SecretPrompts::vpnQuestionForm(question, connectId), connectId, nullptr);
    showPrompt(request, pwdDialog, [this, request, pwdDialog, vpnSetingMap](bool accepted) {
        if (!accepted) {
            Q_EMIT refused(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            return;
        }
        // The secrets sent are just the fields of this form; nothing is merged in from the keyring
        // or the connection.
        answerVpn(request, vpnSetingMap, pwdDialog->fieldValues());
    });
}

// The common way out for VPN answers, whether typed, given by the plugin or already known. It
// replaces the whole "secrets" map of the setting and does not merge, so callers must first add
// any known secrets they want to keep. The other VPN values are sent back as the connection had
// them.
void SecretPrompter::answerVpn(SecretRequest *request, const QVariantMap &vpnSetingMap, const NMStringMap &secrets)
{
    QVariantMap newVpnSetingMap = vpnSetingMap;
    // Wrapped with fromValue() because QVariant has no constructor for a map of strings to
    // strings.
    newVpnSetingMap.insert(QStringLiteral("secrets"), QVariant::fromValue(secrets));
    request->secretMap.insert(vpnSetting, newVpnSetingMap);
    agentDebug() << "vpn password:" << hiddenSecret;
    Q_EMIT answered(request, {});
}
