// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrosecretagent.h"

#include "agentlog.h"
#include "agentutils.h"
#include "lockedkeyring.h"
#include "networkmanager/agentregistrar.h"
#include "networkmanager/networkmanagerwatcher.h"
#include "pendingstores.h"
#include "prompt/secretprompter.h"
#include "settings/connectiondump.h"
#include "settings/eapsecrets.h"
#include "settings/settingvalues.h"
#include "storedvpnkeys.h"
#include "vpn/vpnquestion.h"
#include "vpn/vpnsecrets.h"

#include <QAbstractEventDispatcher>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>

#include <gio/gio.h>

#include <algorithm>
#include <optional>

namespace {

const QString wirelessSecuritySetting = QStringLiteral("802-11-wireless-security");
const QString enterpriseSetting = QStringLiteral("802-1x");
const QString vpnSetting = QStringLiteral("vpn");
const QString vpnType = QStringLiteral("vpn");
const QString hiddenSecret = connectiondump::hiddenValue();

// A value read off the wire is taken only in the D-Bus type NetworkManager
// sends; any other type reads as absent (settingvalues).
using settingvalues::connectionText;
using settingvalues::hasText;
using settingvalues::textOf;

std::optional<uint> flagsOf(const QVariantMap &setting, const QString &key)
{
    return settingvalues::number(setting.value(key));
}

// The label of a Wi-Fi or 802.1X secret's keyring item.
QString networkSecretLabel(const QString &connectId, const QString &settingName, const QString &secretKey)
{
    return QStringLiteral("Network secret for ") + connectId + QLatin1Char('/') + settingName + QLatin1Char('/') + secretKey;
}

// NetworkManager's 802.1X request names no secret: what its EAP method needs
// (a key's and a certificate's PIN, say) tells whether the keyring's items are
// all of it. Hints, where a caller gives them, say that themselves.
bool lacksEapSecret(const SecretRequest &request)
{
    return request.settingName == enterpriseSetting && request.hints.isEmpty() &&
        !eapsecrets::needed(request.connection.value(enterpriseSetting), request.secretMap.value(enterpriseSetting), false).needs.isEmpty();
}

} // namespace

TavroSecretAgent::TavroSecretAgent(const QString &id, QObject *parent)
    // The base class exports the agent's object and registers it, but keeps
    // NetworkManager's answer to itself. It is given an identifier the daemon
    // refuses, and the registrar registers the real one, once the object is
    // there, so that a refusal (the identifier taken above all) is read.
    : NetworkManager::SecretAgent(QString(), capabilities, parent)
    , m_requests(new TavroRequestQueue(this))
    , m_networkManager(new NetworkManagerWatcher(QDBusConnection::systemBus(), this))
    , m_prompter(new SecretPrompter(m_requests, this))
    , m_registrar(new AgentRegistrar(this, m_networkManager, id, capabilities, this))
{
    // NetworkManager takes VPN data and secrets only as a{ss}; an unregistered
    // type makes Qt drop the whole reply.
    qDBusRegisterMetaType<NMStringMap>();
    qDBusRegisterMetaType<NMVariantMapMap>();

    // WireGuard's peers go back as aa{sv}.
    qDBusRegisterMetaType<NMVariantMapList>();

    enterpriceInfo = secretsettings::find(enterpriseSetting);
    wirelessInfo = secretsettings::find(wirelessSecuritySetting);

    connect(m_requests, &TavroRequestQueue::runRequest, this, &TavroSecretAgent::runRequest);
    connect(m_prompter, &SecretPrompter::answered, this, &TavroSecretAgent::storeAnswer);
    connect(m_prompter, &SecretPrompter::refused, this, &TavroSecretAgent::endWithError);
    connect(m_prompter, &SecretPrompter::ended, this, &TavroSecretAgent::finishRequest);
    connect(m_prompter, &SecretPrompter::unlockChosen, this, &TavroSecretAgent::unlockAndSearch);
    connect(m_requests, &TavroRequestQueue::cancelRequest, this, [this](SecretRequest *request) { cancelRequest(request, SecretRequest::KeepStore); });
    connect(m_networkManager, &NetworkManagerWatcher::ownerChanged, m_requests, &TavroRequestQueue::callerLeft);
    connect(m_registrar, &AgentRegistrar::identifierTaken, this, [this, id](const QString &, const QString &explanation) {
        Q_EMIT identifierTaken(id, explanation);
    });

    TavroKeyring::prepare();

    // libsecret answers on GLib's default main context, which only Qt's GLib
    // event dispatcher runs.
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        agentWarning() << "no GLib event loop (is QT_NO_GLIB set?): keyring calls will never be answered";
    }
}

TavroSecretAgent::~TavroSecretAgent() = default;

SecretRequest *TavroSecretAgent::takeCall(SecretRequest::Kind kind, const NMVariantMapMap &connection, const QDBusObjectPath &connectionPath)
{
    auto *request = new SecretRequest(kind, connection, connectionPath);
    if (calledFromDBus()) {
        request->message = message();
        request->bus = QDBusContext::connection();
        // Answered later, through the request: Qt must not send the slot's return value.
        setDelayedReply(true);
    }
    return request;
}

bool TavroSecretAgent::callerIsNetworkManager(SecretRequest *request)
{
    // Secrets go to NetworkManager only: any other peer on the system bus
    // could otherwise read the user's keyring through us.
    // Only root may own NetworkManager's name on a real system bus; the
    // agent checks both, from facts it keeps, without asking the bus.
    if (request->message.type() != QDBusMessage::MethodCallMessage) {
        return true;
    }
    if (m_networkManager->isNetworkManager(request->message.service())) {
        return true;
    }
    agentWarning() << "refused a call from" << request->message.service();
    replyError(request, NotAuthorized, QStringLiteral("only NetworkManager may call this agent"));
    return false;
}

void TavroSecretAgent::replyError(SecretRequest *request, Error error, const QString &explanation)
{
    if (request->replied) {
        return;
    }
    if (request->message.type() != QDBusMessage::MethodCallMessage) {
        agentWarning() << "no D-Bus call to answer with error" << explanation;
        return;
    }
    // One answer per call: the first error stands.
    if (request->failed) {
        agentWarning() << "call already answered, dropping error" << explanation;
        return;
    }
    // Sent when the request ends, so that NetworkManager sees the keyring as
    // the request left it.
    request->failed = true;
    request->error = error;
    request->errorText = explanation;
}

void TavroSecretAgent::endWithError(SecretRequest *request, Error error, const QString &explanation)
{
    replyError(request, error, explanation);
    agentWarning() << explanation;
    finishRequest(request);
}

void TavroSecretAgent::finishRequest(SecretRequest *request)
{
    if (request->state == SecretRequest::Done) {
        return;
    }
    answer(request);
    m_requests->finish(request);
}

void TavroSecretAgent::answer(SecretRequest *request)
{
    if (request->replied || request->message.type() != QDBusMessage::MethodCallMessage) {
        return;
    }
    request->replied = true;
    if (request->failed) {
        sendError(request->error, request->errorText, request->message);
    } else if (request->kind == SecretRequest::GetSecrets) {
        request->bus.send(request->message.createReply(QVariant::fromValue(request->secretMap)));
    } else {
        request->bus.send(request->message.createReply());
    }
}

void TavroSecretAgent::cancelRequest(SecretRequest *request, SecretRequest::StoreRule rule)
{
    // Whatever it waits for comes to nothing: the keyring call, or the
    // prompt, whose answer is neither stored nor sent.
    replyError(request, AgentCanceled, QStringLiteral("the request was canceled by NetworkManager"));
    request->cancel(rule);
    if (request->storingAnswer) {
        // What the user confirmed still goes into the keyring; NetworkManager
        // has its answer now, and the request ends after the store.
        answer(request);
        return;
    }
    // A VPN plugin's auth dialog ends the request once its process has gone,
    // so that none outlives it.
    if (!m_prompter->cancel(request)) {
        finishRequest(request);
    }
}

void TavroSecretAgent::runRequest(SecretRequest *request)
{
    switch (request->kind) {
    case SecretRequest::GetSecrets:
        searchSecrets(request);
        break;
    case SecretRequest::SaveSecrets:
        saveSecrets(request);
        break;
    case SecretRequest::DeleteSecrets:
        deleteSecrets(request);
        break;
    case SecretRequest::CancelGetSecrets:
        finishRequest(request);
        break;
    }
}

// ---------------------------------------------------------------------------
// D-Bus interface

NMVariantMapMap TavroSecretAgent::GetSecrets(
    const NMVariantMapMap &connection, const QDBusObjectPath &connection_path, const QString &setting_name, const QStringList &hints, uint flags)
{
    agentDebug() << "GetSecrets setting name" << setting_name;
    agentDebug() << "GetSecrets hints" << hints;
    agentDebug() << "GetSecrets flag" << flags;

    SecretRequest *request = takeCall(SecretRequest::GetSecrets, connection, connection_path);
    if (!callerIsNetworkManager(request)) {
        finishRequest(request);
        return {};
    }
    request->settingName = setting_name;
    request->hints = hints;
    request->flags = flags;
    m_requests->add(request);
    return {};
}

void TavroSecretAgent::CancelGetSecrets(const QDBusObjectPath &connection_path, const QString &setting_name)
{
    SecretRequest *request = takeCall(SecretRequest::CancelGetSecrets, {}, connection_path);
    if (callerIsNetworkManager(request)) {
        const QList<SecretRequest *> cancelled = m_requests->find(connection_path, setting_name);
        for (SecretRequest *pending : cancelled) {
            agentDebug() << "CancelGetSecrets setting name" << setting_name;
            cancelRequest(pending);
        }
    }
    finishRequest(request);
}

void TavroSecretAgent::SaveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path)
{
    SecretRequest *request = takeCall(SecretRequest::SaveSecrets, connection, connection_path);
    if (!callerIsNetworkManager(request)) {
        finishRequest(request);
        return;
    }
    agentDebug() << "SaveSecrets connection" << connectiondump::loggable(connection);
    m_requests->add(request);
}

void TavroSecretAgent::DeleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path)
{
    SecretRequest *request = takeCall(SecretRequest::DeleteSecrets, connection, connection_path);
    if (!callerIsNetworkManager(request)) {
        finishRequest(request);
        return;
    }
    m_requests->add(request);
}

// ---------------------------------------------------------------------------
// Keyring store

void TavroSecretAgent::saveSecrets(SecretRequest *request)
{
    const NMVariantMapMap &connection = request->connection;
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    QString connectUuid = textOf(connectMap, QStringLiteral("uuid"));
    QString connectType = textOf(connectMap, QStringLiteral("type"));
    QString connectId = textOf(connectMap, QStringLiteral("id"));

    if (connectType == vpnType) {
        QVariantMap vpnSetingMap = connection.value(vpnSetting);
        saveSecretForVpn(request, vpnSetingMap, connectId, connectUuid);
        if (!request->failed) {
            StoredVpnKeys::keepUnnamed(request, m_requests, vpnSetingMap, [this, request, connectUuid](const QString &error) {
                if (error.isEmpty()) {
                    storeAndPrune(request, connectUuid);
                } else {
                    endWithError(request, InternalError, error);
                }
            });
            return;
        }
    } else {
        saveSecretForWireless(request, connection, connectId, connectUuid);
    }
    storeAndPrune(request, connectUuid);
}

void TavroSecretAgent::storeAndPrune(SecretRequest *request, const QString &connectUuid)
{
    // Store first and remove the replaced items afterwards: a store that fails
    // (a locked keyring, a refused unlock) must not cost the secrets kept so far.
    storePending(request, [this, request, connectUuid] {
        if (request->storeFailed) {
            finishRequest(request);
            return;
        }
        const QPointer<SecretRequest> alive(request);
        const QSet<QString> written(request->written.keyBegin(), request->written.keyEnd());
        TavroKeyring::prune(connectUuid, written, request->kept, request->cancellable(), [this, alive](const QSet<QString> &missing) {
            if (!alive) {
                return;
            }
            for (const QString &path : missing) {
                const KeyringItemId id = alive->written.value(path);
                const QString text = PendingStores::noItemText(id.first, id.second);
                agentWarning() << text;
                replyError(alive, InternalError, text);
            }
            finishRequest(alive);
        });
    });
}

void TavroSecretAgent::deleteSecrets(SecretRequest *request)
{
    const QString connectUuid = connectionText(request->connection, QStringLiteral("uuid"));
    const QPointer<SecretRequest> alive(request);
    TavroKeyring::clear(connectUuid, LockedKeyring::forWrite(request, m_requests), request->cancellable(), [this, alive](const QString &error, bool locked) {
        if (!alive) {
            return;
        }
        if (locked) {
            agentWarning() << "the keyring stayed locked: the secrets of deleted connection" << connectionText(alive->connection, QStringLiteral("id"))
                           << "are removed the next time it is open";
        }
        if (!error.isEmpty()) {
            replyError(alive, InternalError, QStringLiteral("The request could not be completed (") + error + QLatin1Char(')'));
        }
        finishRequest(alive);
    });
}

void TavroSecretAgent::saveOneSecret(
    SecretRequest *request, QString &connectUuid, QString settingName, QString secretKey, QString &secretValue, QString &displayName)
{
    agentDebug() << "save one secret"
                 << "display name" << displayName << "uuid" << connectUuid << "setting name" << settingName << "psk key" << secretKey << "psk secret"
                 << hiddenSecret;
    request->pendingStores.append(PendingStore { connectUuid, settingName, secretKey, displayName, secretValue });
}

void TavroSecretAgent::storePending(SecretRequest *request, Continuation then)
{
    // A save answers a failed store with an error; a prompt's answer goes to
    // NetworkManager all the same, since the connection needs it more than
    // the keyring does.
    const auto failed = [this](SecretRequest *failing, const QString &text) {
        failing->storeFailed = true;
        if (failing->kind == SecretRequest::SaveSecrets) {
            replyError(failing, InternalError, text);
        }
    };
    PendingStores::run(request, m_requests, failed, then);
}

// ---------------------------------------------------------------------------
// Secret retrieval

void TavroSecretAgent::searchSecrets(SecretRequest *request)
{
    const QString connectUuid = connectionText(request->connection, QStringLiteral("uuid"));
    const QPointer<SecretRequest> alive(request);
    const TavroKeyring::Unlocking unlocking = LockedKeyring::forSearch(request, m_requests);
    const bool started = TavroKeyring::search(connectUuid, request->settingName, unlocking, request->cancellable(), [this, alive](const KeyringSearch &found) {
        if (alive) {
            onSecretsFound(alive, found);
        }
    });
    if (!started) {
        agentWarning() << "create secret arributes for getting secret failed.";
        finishRequest(request);
    }
}

void TavroSecretAgent::unlockAndSearch(SecretRequest *request)
{
    request->unlockTried = true;
    request->keyringLocked = false;
    m_requests->waitForKeyring(request, [this, request] { searchSecrets(request); });
}

void TavroSecretAgent::onSecretsFound(SecretRequest *request, const KeyringSearch &found)
{
    const QString &settingName = request->settingName;
    const uint flags = request->flags;
    const QString connectType = connectionText(request->connection, QStringLiteral("type"));
    LockedKeyring::searched(request, found);

    if (VpnQuestion::of(settingName, request->hints)) {
        askPluginQuestion(request, found);
        return;
    }

    if (!found.error.isEmpty()) {
        if ((flags & AllowInteraction) && found.serviceUnknown) {
            agentWarning() << "secret dbus failed";
        } else {
            endWithError(request, InternalError, QStringLiteral("read secret from keyring error msg: (") + found.error + QLatin1Char(')'));
            return;
        }
    }

    if (connectType == vpnType && (flags & AllowInteraction)) {
        askForMissingVpnSecrets(request, found);
        return;
    }
    if ((flags & AllowInteraction) && (!found.found || LockedKeyring::stayedLocked(request))) {
        agentDebug() << "get secret list is empty";
        promptUser(request);
        return;
    }

    getSecretFromKeyring(found.secrets, settingName, connectType, request->secretMap);
    const bool hintFound = hintIsFind(found.secrets, request->hints);
    if (flags == 0) {
        finishRequest(request);
    } else if (lacksEapSecret(*request)) {
        agentDebug() << "the keyring lacks a secret the EAP method needs";
        promptUser(request);
    } else if (!hintFound) {
        agentDebug() << "can not find hints int keyring";
        promptUser(request);
    } else if (flags & RequestNew) {
        agentDebug() << "request new secret";
        promptUser(request);
    } else {
        finishRequest(request);
    }
}

void TavroSecretAgent::getSecretFromKeyring(const QList<KeyringSecret> &secrets, const QString &settingName, QString connectType, NMVariantMapMap &secretMap)
{
    // Every stored secret of the setting; of two items with one key, the first found wins.
    QVariantMap secretKeyMap;
    NMStringMap vpnSecrets;
    for (const KeyringSecret &keyed : secrets) {
        if (connectType != vpnType) {
            if (!secretKeyMap.contains(keyed.key)) {
                secretKeyMap.insert(keyed.key, keyed.secret);
            }
        } else if (!vpnSecrets.contains(keyed.key)) {
            vpnSecrets.insert(keyed.key, keyed.secret);
        }
    }
    if (!vpnSecrets.isEmpty()) {
        // NetworkManager drops VPN secrets that are not a{ss}.
        secretKeyMap.insert(QStringLiteral("secrets"), QVariant::fromValue(vpnSecrets));
    }
    secretMap.insert(settingName, secretsettings::toReply(secretsettings::find(settingName), secretKeyMap));
}

bool TavroSecretAgent::hintIsFind(const QList<KeyringSecret> &secrets, const QStringList &hints)
{
    return hints.isEmpty() ||
        std::any_of(secrets.cbegin(), secrets.cend(), [&hints](const KeyringSecret &keyed) { return hints.contains(keyed.key, Qt::CaseSensitive); });
}

void TavroSecretAgent::promptUser(SecretRequest *request)
{
    // NetworkManager allows interaction exactly when a person may be asked:
    // a headless nmcli or an autoconnect at boot gets what the keyring gave.
    if (!(request->flags & AllowInteraction)) {
        finishRequest(request);
        return;
    }
    askUser(request);
}

void TavroSecretAgent::askUser(SecretRequest *request)
{
    if (LockedKeyring::offersUnlock(request)) {
        m_prompter->offerUnlock(request);
        return;
    }
    // The user who chose "Unlock" in the notification is there already.
    m_prompter->ask(request, request->unlockTried && !(request->flags & UserRequested) ? SecretPrompter::When::AtOnce : SecretPrompter::When::AsFlagsSay);
}

void TavroSecretAgent::askForMissingVpnSecrets(SecretRequest *request, const KeyringSearch &found)
{
    // Whether a stored item answers it all, only the plugin can tell: it knows
    // which secrets it needs. So it gets the stored ones and names the rest.
    getSecretFromKeyring(found.secrets, request->settingName, vpnType, request->secretMap);
    request->storedVpnSecrets = settingvalues::vpnSecrets(request->secretMap.value(vpnSetting).value(QStringLiteral("secrets")));
    agentDebug() << "vpn secrets: asking for what is missing";
    askUser(request);
}

void TavroSecretAgent::askPluginQuestion(SecretRequest *request, const KeyringSearch &found)
{
    // A saved password is no answer to a one-time code: the keyring never
    // answers the plugin's question on its own, it only tells the auth
    // dialog what is saved. The connection waits for the answer, so the
    // question is asked at once.
    if (!(request->flags & AllowInteraction)) {
        endWithError(request, NoSecrets, QStringLiteral("the VPN plugin asks the user, who may not be asked now"));
        return;
    }
    getSecretFromKeyring(found.secrets, request->settingName, vpnType, request->secretMap);
    m_prompter->ask(request, SecretPrompter::When::AtOnce);
}

// ---------------------------------------------------------------------------
// Secret saving

void TavroSecretAgent::saveSecretForWireless(SecretRequest *request, const NMVariantMapMap &connection, QString &connectId, QString &connectUuid)
{
    // A connection without any of them has nothing for the keyring, which is
    // no fault of the connection's.
    for (const SecretSetting &row : secretsettings::all()) {
        const QVariantMap setting = connection.value(QLatin1String(row.name));
        if (setting.isEmpty() || (row.yieldsTo && !connection.value(QLatin1String(row.yieldsTo)).isEmpty())) {
            continue;
        }
        QVariantMap flat = secretsettings::flattened(row, setting);
        saveSettingSecrets(request, row, flat, connectId, connectUuid);
    }
}

void TavroSecretAgent::saveSettingSecrets(SecretRequest *request, const SecretSetting &row, QVariantMap &setting, QString &connectId, QString &connectUuid)
{
    switch (row.walk) {
    case SaveWalk::FirstFlagsKeyThenWep:
        saveWirelessSecret(request, setting, connectId, connectUuid);
        break;
    case SaveWalk::EveryKey:
        saveEverySecret(request, row, setting, connectId, connectUuid);
        break;
    }
}

void TavroSecretAgent::saveWirelessSecret(SecretRequest *request, QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid)
{
    for (const SecretKey &key : wirelessInfo->keys) {
        const std::optional<uint> flags = flagsOf(wirelessSecurityMap, QLatin1String(key.flagsKey));
        if (!flags) {
            continue;
        }
        if (*flags == POLICY_AGENT_OWNED) {
            QString secretKey = QLatin1String(key.key);
            saveConnectSecret(request, wirelessSecurityMap, wirelessSecuritySetting, secretKey, connectId, connectUuid);
        }
        return;
    }
    const QString wepFlags = QStringLiteral("wep-key-flags");
    if (flagsOf(wirelessSecurityMap, wepFlags) == uint(POLICY_AGENT_OWNED)) {
        saveWepSecret(request, wirelessSecurityMap, connectId, connectUuid);
    }
}

void TavroSecretAgent::saveEverySecret(SecretRequest *request, const SecretSetting &row, QVariantMap &setting, QString &connectId, QString &connectUuid)
{
    const QString settingName = QLatin1String(row.name);
    const QList<secretsettings::SettingKey> keys = secretsettings::keysOf(row, setting);
    for (const secretsettings::SettingKey &key : keys) {
        if (flagsOf(setting, key.flagsKey) == uint(POLICY_AGENT_OWNED)) {
            QString secretKey = key.key;
            saveConnectSecret(request, setting, settingName, secretKey, connectId, connectUuid);
        }
    }
}

void TavroSecretAgent::saveWepSecret(SecretRequest *request, QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid)
{
    QString wepKey = getWepKeyFromId(settingvalues::numberOr0(wirelessSecurityMap.value(QStringLiteral("wep-tx-keyidx"))));
    if (wepKey.isEmpty()) {
        agentWarning() << QStringLiteral("save wep secret, but wep key is invalide.");
        return;
    }
    if (!hasText(wirelessSecurityMap, wepKey)) {
        agentWarning() << "wireless is not contain key" << wepKey;
        if (!wirelessSecurityMap.contains(wepKey)) {
            keepStoredSecret(request, wirelessSecuritySetting, wepKey);
        }
        return;
    }
    QString secretValue = textOf(wirelessSecurityMap, wepKey);
    if (secretValue.isEmpty()) {
        agentDebug() << "can not get wep key or secret";
        return;
    }
    QString label = networkSecretLabel(connectId, wirelessSecuritySetting, wepKey);
    saveOneSecret(request, connectUuid, wirelessSecuritySetting, wepKey, secretValue, label);
}

void TavroSecretAgent::saveConnectSecret(
    SecretRequest *request, QVariantMap &securityMap, QString secretSettingName, QString &secretKey, QString &connectId, QString &connectUuid)
{
    if (!hasText(securityMap, secretKey)) {
        agentWarning() << "the secret key" << secretKey << "is not contain in security map.";
        if (!securityMap.contains(secretKey)) {
            keepStoredSecret(request, secretSettingName, secretKey);
        }
        return;
    }
    QString secretValue = textOf(securityMap, secretKey);
    if (secretValue.isEmpty()) {
        agentWarning() << "the leap password is invalid.";
        return;
    }
    QString label = networkSecretLabel(connectId, secretSettingName, secretKey);
    saveOneSecret(request, connectUuid, secretSettingName, secretKey, secretValue, label);
}

void TavroSecretAgent::keepStoredSecret(SecretRequest *request, const QString &settingName, const QString &secretKey)
{
    // NetworkManager sends along only the agent-owned secrets it holds: after
    // "nmcli connection modify" of one secret, the others are missing, not
    // gone, and a save must not lose them.
    request->kept.insert({ settingName, secretKey });
}

QString TavroSecretAgent::getWepKeyFromId(uint wepId)
{
    const QString wepKey = secretsettings::wepKeyName(wepId);
    if (wepKey.isEmpty()) {
        agentWarning() << "the wep key id" << wepId << "is undefined.";
    }
    return wepKey;
}

// ---------------------------------------------------------------------------
// VPN secret data

void TavroSecretAgent::saveSecretForVpn(SecretRequest *request, QVariantMap &vpnSetingMap, QString &connectId, QString &connectUuid)
{
    if (vpnSetingMap.isEmpty()) {
        const QString text = QStringLiteral("VPN map is empty");
        replyError(request, InvalidConnection, text);
        agentWarning() << text;
        return;
    }
    const NMStringMap secrets = settingvalues::vpnSecrets(vpnSetingMap.value(QStringLiteral("secrets")));
    storeVpnSecrets(request, vpnSetingMap, secrets, {}, connectId, connectUuid);
    const NMStringMap data = settingvalues::vpnDataItems(vpnSetingMap.value(QStringLiteral("data")));
    for (const QString &key : vpnsecrets::keptKeys(data, secrets)) {
        keepStoredSecret(request, vpnSetting, key);
    }
}

void TavroSecretAgent::storeVpnSecrets(
    SecretRequest *request, QVariantMap &vpnSetingMap, const NMStringMap &secrets, const NMStringMap &stored, QString &connectId, QString &connectUuid)
{
    if (secrets.isEmpty()) {
        return;
    }
    const NMStringMap data = settingvalues::vpnDataItems(vpnSetingMap.value(QStringLiteral("data")));
    const QString service = textOf(vpnSetingMap, QStringLiteral("service-type"));
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
        const QString guard = vpnsecrets::storeGuard(data, it.key(), secrets.size());
        // What the keyring holds already needs no second write.
        const auto before = stored.constFind(it.key());
        if (guard.isEmpty() || (before != stored.cend() && before.value() == it.value())) {
            continue;
        }
        const QString flagsText = getVpnDataItemByKey(vpnSetingMap, guard);
        // An empty secret is no secret: its item goes with the save's prune.
        if (flagsText.isEmpty() || flagsText.toInt() != POLICY_AGENT_OWNED || it.value().isEmpty()) {
            continue;
        }
        QString secretValue = it.value();
        QString label = vpnsecrets::itemLabel(it.key(), connectId, service);
        saveOneSecret(request, connectUuid, vpnSetting, it.key(), secretValue, label);
    }
}

QString TavroSecretAgent::getVpnDataItemByKey(QVariantMap &vpnMap, QString key)
{
    const NMStringMap items = settingvalues::vpnDataItems(vpnMap.value(QStringLiteral("data")));
    if (items.isEmpty()) {
        agentWarning() << "vpn data is empty";
        return QString();
    }
    if (!items.contains(key)) {
        agentWarning() << "it can not find key" << key << "from vpn data";
        return QString();
    }
    return items.value(key);
}

// ---------------------------------------------------------------------------
// Answered prompts

void TavroSecretAgent::storeAnswer(SecretRequest *request, const QStringList &typedKeys)
{
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    QString connectId = connectionText(connection, QStringLiteral("id"));
    QString connectUuid = connectionText(connection, QStringLiteral("uuid"));
    const SecretSetting *row = secretsettings::find(settingName);
    if (LockedKeyring::stayedLocked(request)) {
        // Into a collection still locked it would only prompt again.
        agentWarning() << "the keyring stayed locked: the answer for" << connectId << "goes to NetworkManager and is not kept";
    } else if (VpnQuestion::of(settingName, request->hints)) {
        // The answer to the plugin's question is for this attempt only; the saved secrets stay as they are.
    } else if (connectionText(connection, QStringLiteral("type")) == vpnType) {
        // The answer is what the user gave, whatever it holds: only its
        // keyring part can fail.
        QVariantMap newVpnSetingMap = request->secretMap.value(vpnSetting);
        const NMStringMap secrets = settingvalues::vpnSecrets(newVpnSetingMap.value(QStringLiteral("secrets")));
        storeVpnSecrets(request, newVpnSetingMap, secrets, request->storedVpnSecrets, connectId, connectUuid);
    } else if (row && row->prompt == SecretPrompt::Form) {
        saveTypedSecrets(request, *row, typedKeys, connectId, connectUuid);
    } else if (!connection.value(enterpriseSetting).isEmpty()) {
        QVariantMap newSecurityMap = request->secretMap.value(settingName);
        saveEverySecret(request, *enterpriceInfo, newSecurityMap, connectId, connectUuid);
    } else {
        QVariantMap newSecurityMap = request->secretMap.value(wirelessSecuritySetting);
        saveWirelessSecret(request, newSecurityMap, connectId, connectUuid);
    }
    storeAndAnswer(request);
}

void TavroSecretAgent::saveTypedSecrets(
    SecretRequest *request, const SecretSetting &row, const QStringList &typedKeys, QString &connectId, QString &connectUuid)
{
    const QString &settingName = request->settingName;
    const QVariantMap setting = secretsettings::flattened(row, request->connection.value(settingName));
    const QVariantMap answer = secretsettings::flattened(row, request->secretMap.value(settingName));
    QVariantMap withAnswers = setting;
    for (const QString &typed : typedKeys) {
        withAnswers.insert(typed, answer.value(typed));
    }
    for (const QString &typed : typedKeys) {
        const auto key = secretsettings::keyNamed(row, typed);
        if (key && flagsOf(setting, key->flagsKey) == uint(POLICY_AGENT_OWNED)) {
            QString secretKey = key->key;
            saveConnectSecret(request, withAnswers, settingName, secretKey, connectId, connectUuid);
        }
    }
}

void TavroSecretAgent::storeAndAnswer(SecretRequest *request)
{
    request->storingAnswer = true;
    if (request->pendingStores.isEmpty()) {
        finishRequest(request);
        return;
    }
    // The keyring is one request's at a time: a save or removal of the same
    // connection that came meanwhile must not meet the store half-way.
    m_requests->waitForKeyring(request, [this, request] { storePending(request, [this, request] { finishRequest(request); }); });
}
