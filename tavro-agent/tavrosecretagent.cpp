// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrosecretagent.h"

#include "agentlog.h"
#include "agentregistrar.h"
#include "agentutils.h"
#include "connectiondump.h"
#include "networkmanagerwatcher.h"
#include "secretprompts.h"
#include "settingvalues.h"
#include "tavropassworddialog.h"
#include "vpnauthdialog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>

#include <gio/gio.h>

#include <optional>

namespace {

// What NetworkManager is told of the agent, at start and by every later registration.
const NetworkManager::SecretAgent::Capabilities agentCapabilities = NetworkManager::SecretAgent::NoCapability;

const QString wirelessSecuritySetting = QStringLiteral("802-11-wireless-security");
const QString enterpriseSetting = QStringLiteral("802-1x");
const QString vpnSetting = QStringLiteral("vpn");
const QString vpnType = QStringLiteral("vpn");
const QString hiddenSecret = connectiondump::hiddenValue();
// WPA keys are 8 to 63 characters long.
const int wpaMinimumLength = 8;

// A value read off the wire is taken only in the D-Bus type NetworkManager
// sends; any other type reads as absent (settingvalues).
QString textOf(const QVariantMap &setting, const QString &key)
{
    return settingvalues::text(setting.value(key));
}

// A value of the profile's "connection" setting: "uuid", "id" or "type".
QString connectionText(const NMVariantMapMap &connection, const QString &key)
{
    return textOf(connection.value(QStringLiteral("connection")), key);
}

bool hasText(const QVariantMap &setting, const QString &key)
{
    return setting.value(key).userType() == QMetaType::QString;
}

std::optional<uint> flagsOf(const QVariantMap &setting, const QString &key)
{
    return settingvalues::number(setting.value(key));
}

// Whether the VPN "data" has an item with this key, without a word in the log.
bool vpnDataHasKey(const QVariant &data, const QString &key)
{
    return settingvalues::vpnDataItems(data).contains(key);
}

// The label of a Wi-Fi or 802.1X secret's keyring item.
QString networkSecretLabel(const QString &connectId, const QString &settingName, const QString &secretKey)
{
    return QStringLiteral("Network secret for ") + connectId + QLatin1Char('/') + settingName + QLatin1Char('/') + secretKey;
}

// A secret already in the reply (from the keyring) wins over the connection's own.
QString prefillSecret(const NMVariantMapMap &secretMap, const QString &settingName, const QVariantMap &settingMap, const QString &key)
{
    QString value;
    const QVariantMap replied = secretMap.value(settingName);
    if (!replied.isEmpty()) {
        value = textOf(replied, key);
    }
    if (value.isEmpty()) {
        value = textOf(settingMap, key);
    }
    return value;
}

// A prompt that is not accepted empties the whole reply: that is how the
// entries learn that the user cancelled.
bool promptAccepted(bool accepted, NMVariantMapMap &secretMap)
{
    if (!accepted) {
        secretMap.clear();
    }
    return accepted;
}

// A save whose store reported success yet left no item is no success.
QString noItemText(const QString &settingName, const QString &settingKey)
{
    return QStringLiteral("the keyring kept no item for ") + settingName + QLatin1Char('/') + settingKey;
}

// 802.1X also guards wired networks, whose prompt must not speak of Wi-Fi.
TavroPasswordDialog::ConnectionKind enterpriseKind(const NMVariantMapMap &connection)
{
    const QString type = connectionText(connection, QStringLiteral("type"));
    return type == QLatin1String("802-3-ethernet") ? TavroPasswordDialog::Wired : TavroPasswordDialog::Wireless;
}

} // namespace

TavroSecretAgent::TavroSecretAgent(const QString &id, QObject *parent)
    : NetworkManager::SecretAgent(id, agentCapabilities, parent)
    , m_requests(new TavroRequestQueue(this))
    , m_networkManager(new NetworkManagerWatcher(QDBusConnection::systemBus(), this))
    , m_registrar(new AgentRegistrar(this, m_networkManager, id, agentCapabilities, this))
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
    connect(m_requests, &TavroRequestQueue::promptRequest, this, &TavroSecretAgent::askForSecret);
    connect(m_requests, &TavroRequestQueue::cancelRequest, this, &TavroSecretAgent::cancelRequest);
    connect(m_networkManager, &NetworkManagerWatcher::ownerChanged, m_requests, &TavroRequestQueue::callerLeft);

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

void TavroSecretAgent::cancelRequest(SecretRequest *request)
{
    // Whatever it waits for comes to nothing: the keyring call, or the
    // prompt, whose answer is neither stored nor sent.
    replyError(request, AgentCanceled, QStringLiteral("the request was canceled by NetworkManager"));
    request->cancel();
    if (request->storingAnswer) {
        // What the user confirmed still goes into the keyring; NetworkManager
        // has its answer now, and the request ends after the store.
        answer(request);
        return;
    }
    // A VPN plugin's auth dialog ends the request once its process has gone,
    // so that none outlives it.
    if (!request->authDialog) {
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
    } else {
        saveSecretForWireless(request, connection, connectId, connectUuid);
    }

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
                const QString text = noItemText(id.first, id.second);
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
    TavroKeyring::clear(connectUuid, request->cancellable(), [this, alive](const QString &error) {
        if (!alive) {
            return;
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
    if (request->pendingStores.isEmpty()) {
        then();
        return;
    }
    const PendingStore item = request->pendingStores.takeFirst();
    // A save answers a failed store with an error; a prompt's answer goes to
    // NetworkManager all the same, since the connection needs it more than
    // the keyring does.
    const auto failed = [this, request](const QString &text) {
        request->storeFailed = true;
        if (request->kind == SecretRequest::SaveSecrets) {
            replyError(request, InternalError, text);
        }
    };
    const QPointer<SecretRequest> alive(request);
    const bool started = TavroKeyring::store(item.uuid,
                                             item.settingName,
                                             item.settingKey,
                                             item.label,
                                             item.secret,
                                             request->cancellable(),
                                             [this, alive, item, failed, then](const QString &path, const QString &error) {
                                                 if (!alive) {
                                                     return;
                                                 }
                                                 if (!path.isEmpty()) {
                                                     alive->written.insert(path, { item.settingName, item.settingKey });
                                                 } else {
                                                     agentWarning() << "save secret failed";
                                                     // Without an error the provider made no item all the same.
                                                     const QString text = error.isEmpty()
                                                         ? noItemText(item.settingName, item.settingKey)
                                                         : QStringLiteral("secret password storev error msg: (") + error + QLatin1Char(')');
                                                     agentWarning() << text;
                                                     failed(text);
                                                 }
                                                 storePending(alive, then);
                                             });
    if (!started) {
        const QString text = QStringLiteral("create secret attri failed");
        agentWarning() << text;
        failed(text);
        storePending(request, then);
    }
}

// ---------------------------------------------------------------------------
// Secret retrieval

void TavroSecretAgent::searchSecrets(SecretRequest *request)
{
    const QString connectUuid = connectionText(request->connection, QStringLiteral("uuid"));
    const QPointer<SecretRequest> alive(request);
    const bool started = TavroKeyring::search(connectUuid, request->settingName, request->cancellable(), [this, alive](const KeyringSearch &found) {
        if (alive) {
            onSecretsFound(alive, found);
        }
    });
    if (!started) {
        agentWarning() << "create secret arributes for getting secret failed.";
        finishRequest(request);
    }
}

void TavroSecretAgent::onSecretsFound(SecretRequest *request, const KeyringSearch &found)
{
    const QString &settingName = request->settingName;
    const uint flags = request->flags;
    const QString connectType = connectionText(request->connection, QStringLiteral("type"));

    if (!found.error.isEmpty()) {
        if ((flags & AllowInteraction) && found.serviceUnknown) {
            agentWarning() << "secret dbus failed";
        } else {
            endWithError(request, InternalError, QStringLiteral("read secret from keyring error msg: (") + found.error + QLatin1Char(')'));
            return;
        }
    }

    if ((flags & AllowInteraction) && !found.found) {
        agentDebug() << "get secret list is empty";
        promptUser(request);
        return;
    }

    getSecretFromKeyring(found.secrets, settingName, connectType, request->secretMap);
    const bool hintFound = hintIsFind(found.secrets, request->hints);
    if (flags == 0) {
        finishRequest(request);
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
    if (hints.isEmpty()) {
        return true;
    }
    for (const KeyringSecret &keyed : secrets) {
        if (hints.contains(keyed.key, Qt::CaseSensitive)) {
            return true;
        }
    }
    return false;
}

void TavroSecretAgent::promptUser(SecretRequest *request)
{
    // NetworkManager allows interaction exactly when a person may be asked:
    // a headless nmcli or an autoconnect at boot gets what the keyring gave.
    if (!(request->flags & AllowInteraction)) {
        finishRequest(request);
        return;
    }
    m_requests->waitForPrompt(request);
}

void TavroSecretAgent::askForSecret(SecretRequest *request)
{
    const NMVariantMapMap &connection = request->connection;
    const QString connectType = connectionText(connection, QStringLiteral("type"));
    const SecretSetting *row = secretsettings::find(request->settingName);
    if (connectType == vpnType) {
        askSecretForVpn(request);
    } else if (row && row->prompt == SecretPrompt::Form) {
        askSecretWithForm(request, *row);
    } else if (!connection.value(enterpriseSetting).isEmpty()) {
        askSecretForEnterpriceWireless(request);
    } else if (!connection.value(wirelessSecuritySetting).isEmpty()) {
        askSecretForWireless(request);
    } else {
        agentWarning() << "can not ask secret for wireless";
        finishRequest(request);
    }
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
    switch (wepId) {
    case KEY_TYPE0:
        return QStringLiteral("wep-key0");
    case KEY_TYPE1:
        return QStringLiteral("wep-key1");
    case KEY_TYPE2:
        return QStringLiteral("wep-key2");
    case KEY_TYPE3:
        return QStringLiteral("wep-key3");
    default:
        agentWarning() << "the wep key id" << wepId << "is undefined.";
        return QString();
    }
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
    const QString passwordFlags = QStringLiteral("password-flags");
    const NMStringMap secrets = settingvalues::vpnSecrets(vpnSetingMap.value(QStringLiteral("secrets")));
    if (secrets.isEmpty()) {
        const QString flagsText = getVpnDataItemByKey(vpnSetingMap, passwordFlags);
        if (flagsText.isEmpty() || flagsText.toInt() != POLICY_AGENT_OWNED) {
            return;
        }
        const QString text = QStringLiteral("the vpn secret is invalid");
        replyError(request, NoSecrets, text);
        agentWarning() << text;
        return;
    }
    const QVariant data = vpnSetingMap.value(QStringLiteral("data"));
    const QString service = textOf(vpnSetingMap, QStringLiteral("service-type"));
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
        // A secret's own flags decide. A lone secret without them goes with
        // the password's flags, which guarded the one VPN secret kept before.
        const QString ownFlags = it.key() + QStringLiteral("-flags");
        const bool hasOwnFlags = vpnDataHasKey(data, ownFlags);
        if (!hasOwnFlags && secrets.size() > 1) {
            continue;
        }
        const QString flagsText = getVpnDataItemByKey(vpnSetingMap, hasOwnFlags ? ownFlags : passwordFlags);
        if (flagsText.isEmpty() || flagsText.toInt() != POLICY_AGENT_OWNED) {
            continue;
        }
        QString secretValue = it.value();
        QString label = QStringLiteral("VPN") + it.key() + QStringLiteral("secret for") + connectId + service + QStringLiteral("/vpn");
        saveOneSecret(request, connectUuid, vpnSetting, it.key(), secretValue, label);
    }
}

QStringList TavroSecretAgent::getVpnPassword(QVariantMap &vpnMap)
{
    const auto secret = settingvalues::vpnSecret(vpnMap.value(QStringLiteral("secrets")));
    return secret ? QStringList { secret->key, secret->value } : QStringList();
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
// Prompting

void TavroSecretAgent::showPrompt(SecretRequest *request, TavroPasswordDialog *dialog, std::function<void(bool accepted)> finished)
{
    // Without these the user would take a retry for a first ask, or not
    // know that the router's button would do.
    if (request->flags & RequestNew) {
        dialog->addNotice(SecretPrompts::refusedNotice(connectionText(request->connection, QStringLiteral("id"))));
    }
    if ((request->flags & WPS_PBC_ACTIVE) && request->settingName == wirelessSecuritySetting) {
        dialog->addNotice(SecretPrompts::wpsNotice());
    }
    request->dialog = dialog;
    // A cancelled request's dialog goes without an answer; the request deletes it.
    connect(request, &SecretRequest::canceled, dialog, [this, dialog] {
        dialog->disconnect(this);
        dialog->hide();
    });
    // Shown without a nested event loop: the answer continues the request.
    connect(dialog, &QDialog::finished, this, [this, request, dialog, finished](int result) {
        dialog->disconnect(this);
        dialog->deleteLater();
        request->dialog.clear();
        m_requests->promptClosed(request);
        finished(result == QDialog::Accepted);
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void TavroSecretAgent::storeAndAnswer(SecretRequest *request)
{
    request->storingAnswer = true;
    storePending(request, [this, request] { finishRequest(request); });
}

// ---------------------------------------------------------------------------
// Wireless prompting

void TavroSecretAgent::askSecretForWireless(SecretRequest *request)
{
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    agentDebug() << "askSecretForWireless connection" << connectiondump::loggable(connection);

    QVariantMap wirelessSecurityMap = connection.value(settingName);
    if (!hasText(wirelessSecurityMap, QStringLiteral("key-mgmt"))) {
        endWithError(request, InvalidConnection, QStringLiteral("can not get wireless secret type."));
        return;
    }
    const QString secretType = textOf(wirelessSecurityMap, QStringLiteral("key-mgmt"));
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    const QString connectId = textOf(connectMap, QStringLiteral("id"));

    const Continuation then = [this, request, connectMap, connectId] {
        if (request->secretMap.isEmpty()) {
            endWithError(request, UserCanceled, QStringLiteral("user cancel get wireless secret"));
            return;
        }
        QVariantMap newSecurityMap = request->secretMap.value(wirelessSecuritySetting);
        QString id = connectId;
        QString connectUuid = textOf(connectMap, QStringLiteral("uuid"));
        saveWirelessSecret(request, newSecurityMap, id, connectUuid);
        storeAndAnswer(request);
    };

    if (secretType == QLatin1String("wpa-psk") || secretType == QLatin1String("sae")) {
        askSecretForPassword(request, wirelessSecurityMap, QStringLiteral("psk"), settingName, connectId, wpaMinimumLength, then);
    } else if (secretType == QLatin1String("none") || secretType == QLatin1String("passphrase")) {
        askSecretForWep(request, wirelessSecurityMap, settingName, connectId, then);
    } else if (secretType == QLatin1String("ieee8021x")) {
        askSecretForLeap(request, wirelessSecurityMap, settingName, connectId, then);
    } else {
        endWithError(request, InvalidConnection, QStringLiteral("the secret type") + secretType + QStringLiteral("is undefined"));
    }
}

void TavroSecretAgent::askSecretForPassword(SecretRequest *request,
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

void TavroSecretAgent::askSecretForWep(
    SecretRequest *request, QVariantMap &wirelessSecurityMap, const QString &settingName, QString connectionID, Continuation then)
{
    const uint wepId = settingvalues::numberOr0(wirelessSecurityMap.value(QStringLiteral("wep-tx-keyidx")));
    const QString wepKey = getWepKeyFromId(wepId);
    if (wepKey.isEmpty()) {
        agentWarning() << "the wep key is invalide.";
        then();
        return;
    }
    // WEP keys are 5 or 13 characters long.
    askSecretForPassword(request, wirelessSecurityMap, wepKey, settingName, connectionID, 1, then);
}

void TavroSecretAgent::askSecretForLeap(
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

void TavroSecretAgent::askSecretForEnterpriceWireless(SecretRequest *request)
{
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    agentDebug() << "askSecretForEnterpriceWireless connection" << connectiondump::loggable(connection);

    const QVariantMap enterpriceSecurityMap = connection.value(settingName);
    // NetworkManager sends a string list; a lone string is taken as well.
    const QVariant eap = enterpriceSecurityMap.value(QStringLiteral("eap"));
    if (eap.userType() != QMetaType::QStringList && eap.userType() != QMetaType::QString) {
        endWithError(request, InvalidConnection, QStringLiteral("can not get enterprice secret type."));
        return;
    }
    // One method only is recognised: a list of several reads as empty.
    const QStringList methods = settingvalues::stringList(eap);
    const QString secretType = methods.size() == 1 ? methods.constFirst() : QString();
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    const QString connectId = textOf(connectMap, QStringLiteral("id"));

    const Continuation then = [this, request, connectMap, connectId, settingName] {
        if (request->secretMap.isEmpty()) {
            endWithError(request, UserCanceled, QStringLiteral("user cancel get enterprice wireless secret"));
            return;
        }
        QVariantMap newSecurityMap = request->secretMap.value(settingName);
        QString id = connectId;
        QString connectUuid = textOf(connectMap, QStringLiteral("uuid"));
        saveEverySecret(request, *enterpriceInfo, newSecurityMap, id, connectUuid);
        storeAndAnswer(request);
    };

    if (secretType == QLatin1String("tls")) {
        askSecretForTls(request, enterpriceSecurityMap, settingName, connectId, then);
    } else {
        askSecretWithIdentityAndPassword(request, enterpriceSecurityMap, QStringLiteral("identity"), QStringLiteral("password"), settingName, connectId, then);
    }
}

void TavroSecretAgent::askSecretForTls(SecretRequest *request, QVariantMap securityMap, const QString &settingName, QString connectionID, Continuation then)
{
    agentDebug() << "tls security map" << connectiondump::loggable(securityMap);

    const QString identity = textOf(securityMap, QStringLiteral("identity"));
    QString domain;
    if (hasText(securityMap, QStringLiteral("domain-suffix-match"))) {
        domain = textOf(securityMap, QStringLiteral("domain-suffix-match"));
        agentDebug() << "domain match" << domain;
    }
    const QString password = prefillSecret(request->secretMap, settingName, securityMap, QStringLiteral("private-key-password"));

    auto *pwdDialog = new TavroPasswordDialog(QStringLiteral("tls"), connectionID, nullptr);
    pwdDialog->setConnectionKind(enterpriseKind(request->connection));
    pwdDialog->setUserName(identity);
    pwdDialog->setPassword(password);
    showPrompt(request, pwdDialog, [request, pwdDialog, securityMap, domain, settingName, then](bool accepted) {
        if (promptAccepted(accepted, request->secretMap)) {
            const QString newIdentity = pwdDialog->getUserName();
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

void TavroSecretAgent::askSecretWithIdentityAndPassword(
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

void TavroSecretAgent::askSecretWithForm(SecretRequest *request, const SecretSetting &row)
{
    const NMVariantMapMap &connection = request->connection;
    const QString &settingName = request->settingName;
    agentDebug() << "askSecretWithForm connection" << connectiondump::loggable(connection);

    const QVariantMap setting = secretsettings::flattened(row, connection.value(settingName));
    const QVariantMap replied = secretsettings::flattened(row, request->secretMap.value(settingName));
    const QList<secretsettings::SettingKey> keys = SecretPrompts::keysToAsk(row, request->hints);
    // A secret the keyring gave wins over the connection's own.
    QVariantMap prefill;
    for (const secretsettings::SettingKey &key : keys) {
        const QString stored = textOf(replied, key.key);
        prefill.insert(key.key, stored.isEmpty() ? textOf(setting, key.key) : stored);
    }
    const QString connectId = connectionText(connection, QStringLiteral("id"));
    auto *pwdDialog = new TavroPasswordDialog(SecretPrompts::form(row, keys, connectId, setting, prefill), connectId, nullptr);
    const SecretSetting *answeredRow = &row;
    showPrompt(request, pwdDialog, [this, request, pwdDialog, answeredRow, setting, replied, settingName](bool accepted) {
        if (!accepted) {
            endWithError(request, UserCanceled, QStringLiteral("user cancel get ") + settingName + QStringLiteral(" secret"));
            return;
        }
        // The keyring's other secrets of the setting go along.
        QVariantMap answered = replied;
        QVariantMap withAnswers = setting;
        const QMap<QString, QString> values = pwdDialog->fieldValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            answered.insert(it.key(), it.value());
            withAnswers.insert(it.key(), it.value());
        }
        request->secretMap.insert(settingName, secretsettings::toReply(answeredRow, answered));
        agentDebug() << "answered" << values.keys();

        QString connectId = connectionText(request->connection, QStringLiteral("id"));
        QString connectUuid = connectionText(request->connection, QStringLiteral("uuid"));
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto key = secretsettings::keyNamed(*answeredRow, it.key());
            if (key && flagsOf(setting, key->flagsKey) == uint(POLICY_AGENT_OWNED)) {
                QString secretKey = key->key;
                saveConnectSecret(request, withAnswers, settingName, secretKey, connectId, connectUuid);
            }
        }
        storeAndAnswer(request);
    });
}

// ---------------------------------------------------------------------------
// VPN prompting

namespace {

// What is known of a VPN's secrets: the profile's own, and over them what the keyring gave.
NMStringMap knownVpnSecrets(const NMVariantMapMap &secretMap, const QVariantMap &vpnSetingMap)
{
    NMStringMap known = settingvalues::vpnSecrets(vpnSetingMap.value(QStringLiteral("secrets")));
    const NMStringMap stored = settingvalues::vpnSecrets(secretMap.value(vpnSetting).value(QStringLiteral("secrets")));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        known.insert(it.key(), it.value());
    }
    return known;
}

// The secrets whose "<key>-flags" in the VPN data make them the user's to
// give: agent-owned or not saved, and needed.
QStringList userVpnSecretKeys(const QVariant &data)
{
    const QString suffix = QStringLiteral("-flags");
    const NMStringMap items = settingvalues::vpnDataItems(data);
    QStringList keys;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (!it.key().endsWith(suffix) || it.key().size() == suffix.size()) {
            continue;
        }
        bool isNumber = false;
        const uint flags = it.value().toUInt(&isNumber);
        if (isNumber && (flags & (POLICY_AGENT_OWNED | POLICY_NOT_SAVED)) && !(flags & POLICY_NOT_REQUIRED)) {
            keys.append(it.key().chopped(suffix.size()));
        }
    }
    return keys;
}

} // namespace

void TavroSecretAgent::askSecretForVpn(SecretRequest *request)
{
    const QVariantMap vpnSetingMap = request->connection.value(vpnSetting);
    if (vpnSetingMap.isEmpty()) {
        endWithError(request, InvalidConnection, QStringLiteral("the VPN map of connection is invalide"));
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

void TavroSecretAgent::askVpnSecretsGeneric(SecretRequest *request, const QVariantMap &vpnSetingMap)
{
    const NMStringMap known = knownVpnSecrets(request->secretMap, vpnSetingMap);
    QStringList keys = userVpnSecretKeys(vpnSetingMap.value(QStringLiteral("data")));
    if (keys.isEmpty()) {
        // Nothing marked: the secret the keyring or the profile names, else
        // NetworkManager's usual VPN password key.
        QVariantMap vpnSecretMap = request->secretMap.value(vpnSetting);
        QStringList vpnSecret = getVpnPassword(vpnSecretMap);
        if (vpnSecret.size() < 2) {
            QVariantMap ownSetting = vpnSetingMap;
            vpnSecret = getVpnPassword(ownSetting);
        }
        keys.append(vpnSecret.size() < 2 ? QStringLiteral("password") : vpnSecret.at(0));
    }
    DialogForm form;
    for (const QString &key : qAsConst(keys)) {
        // The usual key keeps the word the password dialog shows for it, in the user's language.
        const QString label = key == QLatin1String("password") ? QCoreApplication::translate("TavroPasswordDialog", "password") : key;
        form.fields.append({ key, label, known.value(key), true, QString() });
    }

    auto *pwdDialog = new TavroPasswordDialog(form, connectionText(request->connection, QStringLiteral("id")), nullptr);
    pwdDialog->setConnectionKind(TavroPasswordDialog::Vpn);
    showPrompt(request, pwdDialog, [this, request, pwdDialog, vpnSetingMap](bool accepted) {
        if (!accepted) {
            endWithError(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            return;
        }
        // The keyring's other secrets of this VPN go along unchanged.
        NMStringMap secrets = settingvalues::vpnSecrets(request->secretMap.value(vpnSetting).value(QStringLiteral("secrets")));
        const QMap<QString, QString> typed = pwdDialog->fieldValues();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            secrets.insert(it.key(), it.value());
        }
        answerVpn(request, vpnSetingMap, secrets);
    });
}

void TavroSecretAgent::runVpnAuthDialog(SecretRequest *request, const VpnPlugin &plugin, const QVariantMap &vpnSetingMap)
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
    request->authDialog = authDialog;
    connect(request, &SecretRequest::canceled, authDialog, &VpnAuthDialog::cancel);
    connect(authDialog, &VpnAuthDialog::finished, this, [this, request, authDialog, vpnSetingMap](VpnAuthDialog::Outcome outcome) {
        request->authDialog.clear();
        authDialog->deleteLater();
        agentDebug() << "VPN auth dialog" << authDialog->program() << "ended:" << authDialog->exitDescription() << "after" << authDialog->runTimeMs() << "ms";
        switch (outcome) {
        case VpnAuthDialog::Described:
            askVpnPluginForm(request, authDialog->form(), vpnSetingMap);
            break;
        case VpnAuthDialog::Answered:
            answerVpn(request, vpnSetingMap, authDialog->secrets());
            break;
        case VpnAuthDialog::UserCanceled:
            endWithError(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            break;
        case VpnAuthDialog::Failed:
            endWithError(
                request,
                InternalError,
                QStringLiteral("the VPN auth dialog %1 %2 after %3 ms").arg(authDialog->program(), authDialog->explanation()).arg(authDialog->runTimeMs()));
            break;
        case VpnAuthDialog::Canceled:
            finishRequest(request);
            break;
        }
    });
    agentDebug() << "VPN auth dialog" << plugin.authDialog << (plugin.externalUi ? "describes the secrets" : "asks in its own window");
    authDialog->start(input);
}

void TavroSecretAgent::askVpnPluginForm(SecretRequest *request, const VpnAuthForm &form, const QVariantMap &vpnSetingMap)
{
    // Every secret the plugin gave a value goes along, asked or not.
    NMStringMap given;
    DialogForm dialogForm { form.title, form.description, {} };
    for (const VpnSecretEntry &entry : form.entries) {
        if (entry.shouldAsk) {
            dialogForm.fields.append({ entry.key, entry.label, entry.value, entry.isSecret, QString() });
        } else if (!entry.value.isEmpty()) {
            given.insert(entry.key, entry.value);
        }
    }
    if (dialogForm.fields.isEmpty()) {
        answerVpn(request, vpnSetingMap, given);
        return;
    }

    auto *pwdDialog = new TavroPasswordDialog(dialogForm, connectionText(request->connection, QStringLiteral("id")), nullptr);
    showPrompt(request, pwdDialog, [this, request, pwdDialog, vpnSetingMap, given](bool accepted) {
        if (!accepted) {
            endWithError(request, UserCanceled, QStringLiteral("user canceled get vpn secret"));
            return;
        }
        NMStringMap secrets = given;
        const QMap<QString, QString> typed = pwdDialog->fieldValues();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            if (!it.value().isEmpty()) {
                secrets.insert(it.key(), it.value());
            }
        }
        answerVpn(request, vpnSetingMap, secrets);
    });
}

void TavroSecretAgent::answerVpn(SecretRequest *request, const QVariantMap &vpnSetingMap, const NMStringMap &secrets)
{
    QVariantMap newVpnSetingMap = vpnSetingMap;
    newVpnSetingMap.insert(QStringLiteral("secrets"), QVariant::fromValue(secrets));
    request->secretMap.insert(vpnSetting, newVpnSetingMap);

    QString connectUuid = connectionText(request->connection, QStringLiteral("uuid"));
    QString connectId = connectionText(request->connection, QStringLiteral("id"));
    saveSecretForVpn(request, newVpnSetingMap, connectId, connectUuid);
    agentDebug() << "vpn password:" << hiddenSecret;
    storeAndAnswer(request);
}
