// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROSECRETAGENT_H
#define TAVROSECRETAGENT_H

#include "keyring/tavrokeyring.h"
#include "settings/secretsettings.h"
#include "tavrorequestqueue.h"

#include <NetworkManagerQt/SecretAgent>

#include <QString>

#include <functional>

class AgentRegistrar;
class NetworkManagerWatcher;
class SecretPrompter;

// NetworkManager's secret agent: answers its secret requests from the user's
// keyring or by asking the user, and keeps agent-owned secrets in the keyring.
// Every call becomes a request that is answered later, so that neither the
// keyring nor a dialog ever holds the event loop.
class TavroSecretAgent : public NetworkManager::SecretAgent
{
    Q_OBJECT
public:
    // What the agent registers with, every time: with VPN hints NetworkManager
    // lets a plugin ask during the connection (a one-time code, a server's
    // challenge), which it does only when every agent of the user has them.
    static constexpr Capabilities capabilities { VpnHints };

    explicit TavroSecretAgent(const QString &id, QObject *parent = nullptr);
    ~TavroSecretAgent() override;

Q_SIGNALS:
    // NetworkManager refused the registration: another agent of this user
    // serves under the identifier.
    void identifierTaken(const QString &identifier, const QString &explanation);

public Q_SLOTS:
    NMVariantMapMap GetSecrets(
        const NMVariantMapMap &connection, const QDBusObjectPath &connection_path, const QString &setting_name, const QStringList &hints, uint flags) override;
    void CancelGetSecrets(const QDBusObjectPath &connection_path, const QString &setting_name) override;
    void SaveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path) override;
    void DeleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path) override;

private:
    using Continuation = std::function<void()>;

    // Takes the call being delivered into a request that is answered later.
    SecretRequest *takeCall(SecretRequest::Kind kind, const NMVariantMapMap &connection, const QDBusObjectPath &connectionPath);
    void runRequest(SecretRequest *request);
    bool callerIsNetworkManager(SecretRequest *request);
    // Every error NetworkManager is to see goes through here.
    void replyError(SecretRequest *request, Error error, const QString &explanation);
    // Answers, and forgets the request.
    void finishRequest(SecretRequest *request);
    // Answers with the request's reply map, unless an error was the answer;
    // once, and not to a caller that has left.
    void answer(SecretRequest *request);
    // Answers with the error, after a warning line of its explanation.
    void endWithError(SecretRequest *request, Error error, const QString &explanation);
    void cancelRequest(SecretRequest *request, SecretRequest::StoreRule rule = SecretRequest::DropStore);

    void searchSecrets(SecretRequest *request);
    void onSecretsFound(SecretRequest *request, const KeyringSearch &found);
    // The user chose to unlock the keyring: the search again, unlocking.
    void unlockAndSearch(SecretRequest *request);
    void saveSecrets(SecretRequest *request);
    void storeAndPrune(SecretRequest *request, const QString &connectUuid);
    void deleteSecrets(SecretRequest *request);

    void saveOneSecret(SecretRequest *request, QString &connectUuid, QString settingName, QString secretKey, QString &secretValue, QString &displayName);
    // Writes the request's pending items one after the other.
    void storePending(SecretRequest *request, Continuation then);

    void getSecretFromKeyring(const QList<KeyringSecret> &secrets, const QString &settingName, QString connectType, NMVariantMapMap &secretMap);
    bool hintIsFind(const QList<KeyringSecret> &secrets, const QStringList &hints);
    // Takes the request to the user, when the flags allow that at all.
    void promptUser(SecretRequest *request);
    // A locked keyring's unlock first, when the user did not start the request.
    void askUser(SecretRequest *request);
    // A VPN request that may ask: the stored secrets go to the plugin's auth
    // dialog (or our form), which asks only for what is missing.
    void askForMissingVpnSecrets(SecretRequest *request, const KeyringSearch &found);
    // A VPN plugin's question during the connection is asked, whatever the keyring holds.
    void askPluginQuestion(SecretRequest *request, const KeyringSearch &found);

    // Every secret setting of a connection that is not a VPN, as the table has them.
    void saveSecretForWireless(SecretRequest *request, const NMVariantMapMap &connection, QString &connectId, QString &connectUuid);
    // `setting` flattened (secretsettings::flattened), as the keyring keeps its keys.
    void saveSettingSecrets(SecretRequest *request, const SecretSetting &row, QVariantMap &setting, QString &connectId, QString &connectUuid);
    void saveWirelessSecret(SecretRequest *request, QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid);
    void saveEverySecret(SecretRequest *request, const SecretSetting &row, QVariantMap &setting, QString &connectId, QString &connectUuid);
    void saveWepSecret(SecretRequest *request, QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid);
    void saveConnectSecret(
        SecretRequest *request, QVariantMap &securityMap, QString secretSettingName, QString &secretKey, QString &connectId, QString &connectUuid);
    // The item the keyring holds for an agent-owned secret the save lacks outlives the save.
    void keepStoredSecret(SecretRequest *request, const QString &settingName, const QString &secretKey);
    QString getWepKeyFromId(uint wepId);

    // Stores the agent-owned secrets the save carries and keeps the items of
    // those it does not carry.
    void saveSecretForVpn(SecretRequest *request, QVariantMap &vpnSetingMap, QString &connectId, QString &connectUuid);
    // The agent-owned ones of these secrets go into the keyring, but those
    // the keyring holds as they are (`stored`).
    void storeVpnSecrets(
        SecretRequest *request, QVariantMap &vpnSetingMap, const NMStringMap &secrets, const NMStringMap &stored, QString &connectId, QString &connectUuid);
    QString getVpnDataItemByKey(QVariantMap &vpnMap, QString key);

    // The prompt's answer is in the reply: its agent-owned secrets are stored,
    // then it goes to NetworkManager.
    void storeAnswer(SecretRequest *request, const QStringList &typedKeys);
    // A form's typed secrets that the connection marks agent-owned.
    void saveTypedSecrets(SecretRequest *request, const SecretSetting &row, const QStringList &typedKeys, QString &connectId, QString &connectUuid);
    void storeAndAnswer(SecretRequest *request);

    // Their rows of the secret settings' table.
    const SecretSetting *enterpriceInfo = nullptr;
    const SecretSetting *wirelessInfo = nullptr;

    TavroRequestQueue *m_requests = nullptr;
    // Who may call: NetworkManager's name owner, running as root.
    NetworkManagerWatcher *m_networkManager = nullptr;
    // How a request asks the user.
    SecretPrompter *m_prompter = nullptr;
    // Registers the agent with every new owner of that name.
    AgentRegistrar *m_registrar = nullptr;
};

#endif // TAVROSECRETAGENT_H
