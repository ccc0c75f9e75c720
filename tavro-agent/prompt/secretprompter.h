// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SECRETPROMPTER_H
#define SECRETPROMPTER_H

#include "settings/eapsecrets.h"
#include "settings/secretsettings.h"

#include <NetworkManagerQt/SecretAgent>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class SecretNotification;
struct NotificationText;
class SecretRequest;
class TavroPasswordDialog;
class TavroRequestQueue;
class VpnAuthDialog;
struct VpnAuthForm;
struct VpnPlugin;
class VpnQuestion;

// How a request asks the user: chooses the kind of prompt (our dialog, a
// form, a VPN plugin's auth dialog), runs it in its turn, and hands back the
// answer in the request's reply map or the refusal. What is stored, and when
// a request asks at all, is the agent's to decide.
class SecretPrompter : public QObject
{
    Q_OBJECT
public:
    using Error = NetworkManager::SecretAgent::Error;

    explicit SecretPrompter(TavroRequestQueue *requests, QObject *parent = nullptr);
    ~SecretPrompter() override;

    // When a request's prompt opens (once no other prompt shows). A request
    // the user did not start first asks through a desktop notification,
    // unless it is to be asked at once.
    enum class When { AsFlagsSay, AtOnce };

    void ask(SecretRequest *request, When when = When::AsFlagsSay);
    // The request's secret may be in a locked keyring: a notification offers
    // to unlock it, since the user did not start the request.
    void offerUnlock(SecretRequest *request);
    // Whatever the request shows comes to nothing. True when it ends later,
    // with ended(), once a VPN plugin's auth dialog has gone.
    bool cancel(SecretRequest *request);

Q_SIGNALS:
    // The reply map holds the answer. `typedKeys`: the keys a form asked for;
    // the other prompts answer their whole setting.
    void answered(SecretRequest *request, const QStringList &typedKeys);
    void refused(SecretRequest *request, Error error, const QString &explanation);
    // The user chose to unlock the keyring (or no notification could ask).
    void unlockChosen(SecretRequest *request);
    // The request ends with its reply as it stands: no prompt fitted, or a
    // cancelled auth dialog has gone.
    void ended(SecretRequest *request);

private:
    using Continuation = std::function<void()>;

    void askForSecret(SecretRequest *request);

    // What the log says when the user takes the notification's action, and
    // when no service can show it.
    struct Outcome
    {
        const char *chosen;
        const char *withoutService;
    };
    // Asks through a notification first, holding neither the keyring nor
    // the prompt; `chosen` runs on its action, or when none can show.
    void notifyFirst(SecretRequest *request, const NotificationText &text, const Outcome &outcome, const Continuation &chosen);

    // What shows a request, while it shows. The request does not know: it
    // sits below every kind of prompt.
    struct Shown
    {
        QPointer<SecretNotification> notification;
        QPointer<TavroPasswordDialog> dialog;
        QPointer<VpnAuthDialog> authDialog;
        // The notification's click, for the window that answers it.
        QString activationToken;
    };
    // The request's entry; it goes with the request, and takes an open dialog along.
    Shown &shown(SecretRequest *request);

    // Shows the request's dialog, which goes with the request at the latest;
    // `finished` runs when it closes, while the dialog can still be read.
    void showPrompt(SecretRequest *request, TavroPasswordDialog *dialog, std::function<void(bool accepted)> finished);

    void askSecretForWireless(SecretRequest *request);
    void askSecretForPassword(SecretRequest *request,
                              QVariantMap &securityMap,
                              QString passwordKey,
                              const QString &settingName,
                              QString connectionID,
                              int minimumLength,
                              Continuation then);
    void askSecretForWep(SecretRequest *request, QVariantMap &wirelessSecurityMap, const QString &settingName, QString connectionID, Continuation then);
    void askSecretForLeap(SecretRequest *request, QVariantMap &wirelessSecurityMap, const QString &settingName, QString connectionID, Continuation then);

    void askSecretForEnterpriceWireless(SecretRequest *request);
    // A private key's password, with the key file's name when it has one.
    void askSecretForTls(
        SecretRequest *request, QVariantMap securityMap, const QString &settingName, QString connectionID, const QString &keyFile, Continuation then);
    // Tokens' PINs and any other mix of EAP secrets: a form of one field per token or key.
    void askEapSecretsForm(SecretRequest *request, const QVariantMap &securityMap, const QList<QList<eapsecrets::Need>> &groups, const QString &connectionID);
    void askSecretWithIdentityAndPassword(SecretRequest *request,
                                          QVariantMap securityMap,
                                          QString userKey,
                                          QString passwordKey,
                                          const QString &settingName,
                                          QString connectionID,
                                          Continuation then);

    // Mobile broadband, DSL, WireGuard, MACsec: a form of the keys asked for.
    void askSecretWithForm(SecretRequest *request, const SecretSetting &row);

    void askSecretForVpn(SecretRequest *request);
    // Without a plugin: our own prompt for every secret the data marks as
    // the user's.
    void askVpnSecretsGeneric(SecretRequest *request, const QVariantMap &vpnSetingMap);
    // The plugin's auth dialog; the request ends or prompts once its process is gone.
    void runVpnAuthDialog(SecretRequest *request, const VpnPlugin &plugin, const QVariantMap &vpnSetingMap);
    void askVpnPluginForm(SecretRequest *request, const VpnAuthForm &form, const QVariantMap &vpnSetingMap);
    // The plugin's question during the connection, in our own form.
    void askVpnQuestionForm(SecretRequest *request, const VpnQuestion &question, const QVariantMap &vpnSetingMap);
    // The VPN setting with these secrets is the answer.
    void answerVpn(SecretRequest *request, const QVariantMap &vpnSetingMap, const NMStringMap &secrets);

    TavroRequestQueue *const m_requests;
    QHash<const SecretRequest *, Shown> m_shown;
};

#endif // SECRETPROMPTER_H
