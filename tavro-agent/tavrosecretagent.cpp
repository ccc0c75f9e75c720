#include "tavrosecretagent.h"

#include "agentutils.h"
#include "tavropassworddialog.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDebug>
#include <QScopeGuard>

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <optional>

namespace {

const SecretSchema network_manager_secret_schema = {
    "org.freedesktop.NetworkManager.Connection",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {
        { "connection-uuid", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { "setting-name", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { "setting-key", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
    },
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

const QString wirelessSecuritySetting = QStringLiteral("802-11-wireless-security");
const QString enterpriseSetting = QStringLiteral("802-1x");
const QString vpnSetting = QStringLiteral("vpn");
const QString vpnType = QStringLiteral("vpn");
const QString hiddenSecret = QStringLiteral("<hidden>");

// Our log lines share this tag; keep it in one place so that it cannot drift.
QDebug agentDebug()
{
    return qDebug() << "[TavroSecretAgent]";
}

QDebug agentWarning()
{
    return qWarning() << "[TavroSecretAgent]";
}

// Connection maps go to the log with every secret value masked.
bool isSecretKey(const QString &key)
{
    static const QStringList secretKeys = {
        QStringLiteral("psk"),
        QStringLiteral("leap-password"),
        QStringLiteral("wep-key0"),
        QStringLiteral("wep-key1"),
        QStringLiteral("wep-key2"),
        QStringLiteral("wep-key3"),
        QStringLiteral("password"),
        QStringLiteral("pin"),
        QStringLiteral("private-key-password"),
        QStringLiteral("client-cert-password"),
        QStringLiteral("ca-cert-password"),
        QStringLiteral("phase1-auth"),
        QStringLiteral("phase2-private-key-password"),
        QStringLiteral("phase2-client-cert-password"),
        QStringLiteral("phase2-ca-cert-password"),
        QStringLiteral("secrets"),
    };
    return secretKeys.contains(key);
}

QVariantMap hiddenSecrets(QVariantMap setting)
{
    for (auto it = setting.begin(); it != setting.end(); ++it) {
        if (isSecretKey(it.key())) {
            it.value() = hiddenSecret;
        }
    }
    return setting;
}

NMVariantMapMap hiddenSecrets(NMVariantMapMap connection)
{
    for (auto it = connection.begin(); it != connection.end(); ++it) {
        it.value() = hiddenSecrets(it.value());
    }
    return connection;
}

QByteArray attributeText(const QString &text)
{
    // D-Bus strings are UTF-8, and the reader decodes the secret as UTF-8.
    return text.toUtf8();
}

// The first found item that carries a "setting-key" and whose secret was loaded.
struct KeyedSecret
{
    QString key;
    QString secret;
};

std::optional<KeyedSecret> firstKeyedItem(GList *p_secretList)
{
    for (GList *node = p_secretList; node; node = node->next) {
        auto *item = static_cast<SecretItem *>(node->data);
        g_autoptr(SecretValue) value = secret_item_get_secret(item);
        if (!value) {
            continue;
        }
        g_autoptr(GHashTable) attributes = secret_item_get_attributes(item);
        const auto *settingKey = static_cast<const char *>(g_hash_table_lookup(attributes, "setting-key"));
        if (!settingKey) {
            continue;
        }
        return KeyedSecret { QString::fromUtf8(settingKey), QString::fromUtf8(secret_value_get(value, nullptr)) };
    }
    return std::nullopt;
}

// NetworkManager sends the VPN "data" and "secrets" as a{ss}; other callers may send text.
std::optional<NMStringMap> vpnStringMap(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        return qdbus_cast<NMStringMap>(value);
    }
    if (value.userType() == qMetaTypeId<NMStringMap>()) {
        return value.value<NMStringMap>();
    }
    return std::nullopt;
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
        value = replied.value(key).toString();
    }
    if (value.isEmpty()) {
        value = settingMap.value(key).toString();
    }
    return value;
}

// Runs one prompt. A prompt that is not accepted empties the whole reply: that is
// how the entries learn that the user cancelled.
bool promptAccepted(TavroPasswordDialog &dialog, NMVariantMapMap &secretMap)
{
    if (dialog.exec() == QDialog::Accepted) {
        return true;
    }
    secretMap.clear();
    return false;
}

} // namespace

TavroSecretAgent::TavroSecretAgent(const QString &id, QObject *parent)
    : NetworkManager::SecretAgent(id, parent)
{
    // NetworkManager takes VPN data and secrets only as a{ss}; an unregistered
    // type makes Qt drop the whole reply.
    qDBusRegisterMetaType<NMStringMap>();
    qDBusRegisterMetaType<NMVariantMapMap>();

    enterpriceInfo.insert(QStringLiteral("password-flags"), QStringLiteral("password"));
    enterpriceInfo.insert(QStringLiteral("pin-flags"), QStringLiteral("pin"));
    enterpriceInfo.insert(QStringLiteral("phase2-private-key-password-flags"), QStringLiteral("phase2-private-key-password"));
    enterpriceInfo.insert(QStringLiteral("private-key-password-flags"), QStringLiteral("private-key-password"));
    enterpriceInfo.insert(QStringLiteral("phase2-client-cert-password-flags"), QStringLiteral("phase2-client-cert-password"));
    enterpriceInfo.insert(QStringLiteral("phase2-ca-cert-password-flags"), QStringLiteral("phase2-ca-cert-password"));
    enterpriceInfo.insert(QStringLiteral("phase1-auth-flags"), QStringLiteral("phase1-auth"));
    enterpriceInfo.insert(QStringLiteral("client-cert-password-flags"), QStringLiteral("client-cert-password"));
    enterpriceInfo.insert(QStringLiteral("ca-cert-password-flags"), QStringLiteral("ca-cert-password"));

    wirelessInfo.insert(QStringLiteral("psk-flags"), QStringLiteral("psk"));
    wirelessInfo.insert(QStringLiteral("leap-password-flags"), QStringLiteral("leap-password"));
}

TavroSecretAgent::~TavroSecretAgent() = default;

void TavroSecretAgent::replyError(Error error, const QString &explanation)
{
    // The base class answers "the call being delivered": outside a D-Bus call
    // there is none, and it would dereference an empty message.
    if (!calledFromDBus()) {
        agentWarning() << "no D-Bus call to answer with error" << explanation;
        return;
    }
    // One answer per call: the first error stands.
    if (isDelayedReply()) {
        agentWarning() << "call already answered, dropping error" << explanation;
        return;
    }
    sendError(error, explanation);
    // Otherwise Qt would also send the slot's return value as a second answer.
    setDelayedReply(true);
}

bool TavroSecretAgent::callerIsNetworkManager()
{
    // Secrets go to NetworkManager only: any other peer on the system bus
    // could otherwise read the user's keyring through us.
    if (!calledFromDBus()) {
        return true;
    }
    const QDBusReply<QString> owner = connection().interface()->serviceOwner(QStringLiteral("org.freedesktop.NetworkManager"));
    if (owner.isValid() && owner.value() == message().service()) {
        return true;
    }
    agentWarning() << "refused a call from" << message().service();
    replyError(NotAuthorized, QStringLiteral("only NetworkManager may call this agent"));
    return false;
}

// ---------------------------------------------------------------------------
// D-Bus interface

NMVariantMapMap TavroSecretAgent::GetSecrets(
    const NMVariantMapMap &connection, const QDBusObjectPath &connection_path, const QString &setting_name, const QStringList &hints, uint flags)
{
    Q_UNUSED(connection_path)
    const QString &settingName = setting_name;

    agentDebug() << "GetSecrets setting name" << settingName;
    agentDebug() << "GetSecrets hints" << hints;
    agentDebug() << "GetSecrets flag" << flags;

    NMVariantMapMap secretMap;
    if (!callerIsNetworkManager()) {
        return secretMap;
    }

    g_autoptr(GCancellable) p_cancellable = g_cancellable_new();
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    const QString connectUuid = connectMap.value(QStringLiteral("uuid")).toString();
    const QString connectType = connectMap.value(QStringLiteral("type")).toString();

    const QByteArray uuidText = attributeText(connectUuid);
    const QByteArray settingText = attributeText(settingName);
    g_autoptr(GHashTable) p_attributes =
        secret_attributes_build(&network_manager_secret_schema, "connection-uuid", uuidText.constData(), "setting-name", settingText.constData(), nullptr);
    if (!p_attributes) {
        agentWarning() << "create secret arributes for getting secret failed.";
        return secretMap;
    }

    g_autoptr(GError) p_secretError = nullptr;
    g_autolist(SecretItem) p_secretList = secret_service_search_sync(nullptr,
                                                                     &network_manager_secret_schema,
                                                                     p_attributes,
                                                                     SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
                                                                     p_cancellable,
                                                                     &p_secretError);
    if (p_secretError) {
        if ((flags & AllowInteraction) && g_error_matches(p_secretError, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN)) {
            agentWarning() << "secret dbus failed";
        } else {
            const QString text = QStringLiteral("read secret from keyring error msg: (") + QString::fromUtf8(p_secretError->message) + QLatin1Char(')');
            agentWarning() << text;
            replyError(InternalError, text);
            return secretMap;
        }
    }

    if ((flags & AllowInteraction) && !p_secretList) {
        agentDebug() << "get secret list is empty";
        askForSecret(connection, settingName, connectType, secretMap);
        return secretMap;
    }

    getSecretFromKeyring(p_secretList, settingName, connectType, secretMap);
    const bool hintFound = hintIsFind(p_secretList, hints);
    if (flags == 0) {
        return secretMap;
    }
    if (!hintFound) {
        agentDebug() << "can not find hints int keyring";
        askForSecret(connection, settingName, connectType, secretMap);
    } else if (flags & RequestNew) {
        agentDebug() << "request new secret";
        askForSecret(connection, settingName, connectType, secretMap);
    }
    return secretMap;
}

void TavroSecretAgent::CancelGetSecrets(const QDBusObjectPath &connection_path, const QString &setting_name)
{
    Q_UNUSED(connection_path)
    Q_UNUSED(setting_name)
}

void TavroSecretAgent::SaveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path)
{
    Q_UNUSED(connection_path)
    if (!callerIsNetworkManager()) {
        return;
    }
    agentDebug() << "SaveSecrets connection" << hiddenSecrets(connection);

    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    QString connectUuid = connectMap.value(QStringLiteral("uuid")).toString();
    QString connectType = connectMap.value(QStringLiteral("type")).toString();
    QString connectId = connectMap.value(QStringLiteral("id")).toString();

    // Store first and remove the replaced items afterwards: a store that fails
    // (a locked keyring, a refused unlock) must not cost the secrets kept so far.
    StoreRecord record;
    m_storeRecord = &record;
    auto endRecord = qScopeGuard([this] { m_storeRecord = nullptr; });

    if (connectType == vpnType) {
        QVariantMap vpnSetingMap = connection.value(vpnSetting);
        saveSecretForVpn(vpnSetingMap, connectId, connectUuid);
    } else {
        saveSecretForWireless(connection, connectId, connectUuid);
    }

    if (!record.failed) {
        removeConnectionSecrets(connectUuid, record.stored);
    }
}

void TavroSecretAgent::DeleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path)
{
    Q_UNUSED(connection_path)
    if (!callerIsNetworkManager()) {
        return;
    }
    g_autoptr(GCancellable) p_cancellable = g_cancellable_new();
    const QString connectUuid = connection.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
    const QByteArray uuidText = attributeText(connectUuid);

    g_autoptr(GError) error = nullptr;
    secret_password_clear_sync(&network_manager_secret_schema, p_cancellable, &error, "connection-uuid", uuidText.constData(), nullptr);
    if (error) {
        replyError(InternalError, QStringLiteral("The request could not be completed (") + QString::fromUtf8(error->message) + QLatin1Char(')'));
    }
}

// ---------------------------------------------------------------------------
// Keyring store

bool TavroSecretAgent::saveOneSecret(QString &connectUuid, QString settingName, QString secretKey, QString &secretValue, QString &displayName)
{
    agentDebug() << "save one secret"
                 << "display name" << displayName << "uuid" << connectUuid << "setting name" << settingName << "psk key" << secretKey << "psk secret"
                 << hiddenSecret;

    const auto recordResult = [this, &settingName, &secretKey](bool stored) {
        if (m_storeRecord) {
            if (stored) {
                m_storeRecord->stored.insert({ settingName, secretKey });
            } else {
                m_storeRecord->failed = true;
            }
        }
        return stored;
    };

    g_autoptr(GCancellable) p_cancellable = g_cancellable_new();
    const QByteArray uuidText = attributeText(connectUuid);
    const QByteArray settingText = attributeText(settingName);
    const QByteArray keyText = attributeText(secretKey);
    g_autoptr(GHashTable) attributes = secret_attributes_build(&network_manager_secret_schema,
                                                               "connection-uuid",
                                                               uuidText.constData(),
                                                               "setting-name",
                                                               settingText.constData(),
                                                               "setting-key",
                                                               keyText.constData(),
                                                               nullptr);
    if (!attributes) {
        const QString text = QStringLiteral("create secret attri failed");
        agentWarning() << text;
        replyError(InternalError, text);
        return recordResult(false);
    }

    const QByteArray label = attributeText(displayName);
    const QByteArray secret = attributeText(secretValue);
    g_autoptr(GError) error = nullptr;
    if (!secret_password_storev_sync(&network_manager_secret_schema, attributes, nullptr, label.constData(), secret.constData(), p_cancellable, &error)) {
        agentWarning() << "save secret failed";
        if (error) {
            const QString text = QStringLiteral("secret password storev error msg: (") + QString::fromUtf8(error->message) + QLatin1Char(')');
            agentWarning() << text;
            replyError(InternalError, text);
        }
        return recordResult(false);
    }
    return recordResult(true);
}

void TavroSecretAgent::removeConnectionSecrets(const QString &connectUuid, const QSet<QPair<QString, QString>> &kept)
{
    g_autoptr(GCancellable) p_cancellable = g_cancellable_new();
    const QByteArray uuidText = attributeText(connectUuid);
    g_autoptr(GHashTable) attributes = secret_attributes_build(&network_manager_secret_schema, "connection-uuid", uuidText.constData(), nullptr);
    if (!attributes) {
        return;
    }
    // A store replaces only the item with the very same attributes in the
    // default collection: that one is what this call wrote. An item of the
    // same key elsewhere (another collection, another schema, more
    // attributes) is an earlier one and would still be served first.
    g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_NONE, p_cancellable, nullptr);
    g_autoptr(SecretCollection) defaultCollection =
        service ? secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, p_cancellable, nullptr) : nullptr;
    const QByteArray writtenPrefix = defaultCollection ? QByteArray(g_dbus_proxy_get_object_path(G_DBUS_PROXY(defaultCollection))) + '/' : QByteArray();
    g_autolist(SecretItem) items = secret_service_search_sync(
        service, &network_manager_secret_schema, attributes, SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), p_cancellable, nullptr);
    for (GList *node = items; node; node = node->next) {
        auto *item = static_cast<SecretItem *>(node->data);
        g_autoptr(GHashTable) itemAttributes = secret_item_get_attributes(item);
        const QPair<QString, QString> id { QString::fromUtf8(static_cast<const char *>(g_hash_table_lookup(itemAttributes, "setting-name"))),
                                           QString::fromUtf8(static_cast<const char *>(g_hash_table_lookup(itemAttributes, "setting-key"))) };
        // The three attributes and the schema name libsecret adds.
        const bool written = kept.contains(id) && g_hash_table_size(itemAttributes) == 4 &&
            g_strcmp0(static_cast<const char *>(g_hash_table_lookup(itemAttributes, "xdg:schema")), network_manager_secret_schema.name) == 0 &&
            QByteArray(g_dbus_proxy_get_object_path(G_DBUS_PROXY(item))).startsWith(writtenPrefix);
        if (!written) {
            secret_item_delete_sync(item, p_cancellable, nullptr);
        }
    }
}

// ---------------------------------------------------------------------------
// Secret retrieval

void TavroSecretAgent::getSecretFromKeyring(GList *p_secretList, const QString &settingName, QString connectType, NMVariantMapMap &secretMap)
{
    QVariantMap secretKeyMap;
    if (const auto keyed = firstKeyedItem(p_secretList)) {
        if (connectType != vpnType) {
            secretKeyMap.insert(keyed->key, keyed->secret);
        } else {
            // NetworkManager drops VPN secrets that are not a{ss}.
            secretKeyMap.insert(QStringLiteral("secrets"), QVariant::fromValue(NMStringMap { { keyed->key, keyed->secret } }));
        }
    }
    secretMap.insert(settingName, secretKeyMap);
}

bool TavroSecretAgent::hintIsFind(GList *p_secretList, const QStringList &hints)
{
    if (hints.isEmpty()) {
        return true;
    }
    const auto keyed = firstKeyedItem(p_secretList);
    return keyed && hints.contains(keyed->key, Qt::CaseSensitive);
}

void TavroSecretAgent::askForSecret(const NMVariantMapMap &connection, const QString &settingName, QString connectType, NMVariantMapMap &secretMap)
{
    if (connectType == vpnType) {
        askSecretForVpn(connection, settingName, secretMap);
    } else if (!connection.value(enterpriseSetting).isEmpty()) {
        askSecretForEnterpriceWireless(connection, settingName, secretMap);
    } else if (!connection.value(wirelessSecuritySetting).isEmpty()) {
        askSecretForWireless(connection, settingName, secretMap);
    } else {
        agentWarning() << "can not ask secret for wireless";
    }
}

// ---------------------------------------------------------------------------
// Secret saving

void TavroSecretAgent::saveSecretForWireless(const NMVariantMapMap &connection, QString &connectId, QString &connectUuid)
{
    QVariantMap enterpriceSecurityMap = connection.value(enterpriseSetting);
    QVariantMap wirelessSecurityMap = connection.value(wirelessSecuritySetting);
    if (!enterpriceSecurityMap.isEmpty()) {
        saveEnterpriceSecret(enterpriceSecurityMap, connectId, connectUuid);
    } else if (!wirelessSecurityMap.isEmpty()) {
        saveWirelessSecret(wirelessSecurityMap, connectId, connectUuid);
    } else {
        const QString text = QStringLiteral("wireless is invalid, save secret failed.");
        replyError(InvalidConnection, text);
        agentWarning() << text;
    }
}

void TavroSecretAgent::saveWirelessSecret(QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid)
{
    for (auto it = wirelessInfo.cbegin(); it != wirelessInfo.cend(); ++it) {
        if (!wirelessSecurityMap.contains(it.key())) {
            continue;
        }
        if (wirelessSecurityMap.value(it.key()).toUInt() == POLICY_AGENT_OWNED) {
            QString secretKey = it.value();
            saveConnectSecret(wirelessSecurityMap, wirelessSecuritySetting, secretKey, connectId, connectUuid);
        }
        return;
    }
    const QString wepFlags = QStringLiteral("wep-key-flags");
    if (wirelessSecurityMap.contains(wepFlags) && wirelessSecurityMap.value(wepFlags).toUInt() == POLICY_AGENT_OWNED) {
        saveWepSecret(wirelessSecurityMap, connectId, connectUuid);
    }
}

void TavroSecretAgent::saveEnterpriceSecret(QVariantMap &enterpriceSecurityMap, QString &connectId, QString &connectUuid)
{
    for (auto it = enterpriceInfo.cbegin(); it != enterpriceInfo.cend(); ++it) {
        if (enterpriceSecurityMap.contains(it.key()) && enterpriceSecurityMap.value(it.key()).toUInt() == POLICY_AGENT_OWNED) {
            QString secretKey = it.value();
            saveConnectSecret(enterpriceSecurityMap, enterpriseSetting, secretKey, connectId, connectUuid);
        }
    }
}

void TavroSecretAgent::saveWepSecret(QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid)
{
    QString wepKey = getWepKeyFromId(wirelessSecurityMap.value(QStringLiteral("wep-tx-keyidx")).toUInt());
    if (wepKey.isEmpty()) {
        agentWarning() << QStringLiteral("save wep secret, but wep key is invalide.");
        return;
    }
    if (!wirelessSecurityMap.contains(wepKey)) {
        agentWarning() << "wireless is not contain key" << wepKey;
        return;
    }
    QString secretValue = wirelessSecurityMap.value(wepKey).toString();
    if (secretValue.isEmpty()) {
        agentDebug() << "can not get wep key or secret";
        return;
    }
    QString label = networkSecretLabel(connectId, wirelessSecuritySetting, wepKey);
    saveOneSecret(connectUuid, wirelessSecuritySetting, wepKey, secretValue, label);
}

void TavroSecretAgent::saveConnectSecret(QVariantMap &securityMap, QString secretSettingName, QString &secretKey, QString &connectId, QString &connectUuid)
{
    if (!securityMap.contains(secretKey)) {
        agentWarning() << "the secret key" << secretKey << "is not contain in security map.";
        return;
    }
    QString secretValue = securityMap.value(secretKey).toString();
    if (secretValue.isEmpty()) {
        agentWarning() << "the leap password is invalid.";
        return;
    }
    QString label = networkSecretLabel(connectId, secretSettingName, secretKey);
    saveOneSecret(connectUuid, secretSettingName, secretKey, secretValue, label);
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

void TavroSecretAgent::saveSecretForVpn(QVariantMap &vpnSetingMap, QString &connectId, QString &connectUuid)
{
    if (vpnSetingMap.isEmpty()) {
        const QString text = QStringLiteral("VPN map is empty");
        replyError(InvalidConnection, text);
        agentWarning() << text;
        return;
    }
    const QString flagsText = getVpnDataItemByKey(vpnSetingMap, QStringLiteral("password-flags"));
    if (flagsText.isEmpty() || flagsText.toInt() != POLICY_AGENT_OWNED) {
        return;
    }
    const QStringList parts = getVpnPassword(vpnSetingMap);
    if (parts.size() < 2) {
        const QString text = QStringLiteral("the vpn secret is invalid");
        replyError(NoSecrets, text);
        agentWarning() << text;
        return;
    }
    QString secretKey = parts.at(0);
    QString secretValue = parts.at(1);
    const QString service = vpnSetingMap.value(QStringLiteral("service-type")).toString();
    QString label = QStringLiteral("VPN") + secretKey + QStringLiteral("secret for") + connectId + service + QStringLiteral("/vpn");
    saveOneSecret(connectUuid, vpnSetting, secretKey, secretValue, label);
}

QStringList TavroSecretAgent::getVpnPassword(QVariantMap &vpnMap)
{
    const QVariant secrets = vpnMap.value(QStringLiteral("secrets"));
    if (const auto map = vpnStringMap(secrets)) {
        if (map->isEmpty()) {
            return {};
        }
        const QString password = QStringLiteral("password");
        const auto entry = map->contains(password) ? map->find(password) : map->cbegin();
        return { entry.key(), entry.value() };
    }
    // Text form: the key ends at the first "=", the value may hold "=" itself.
    const QString text = secrets.toString();
    const int separator = text.indexOf(QLatin1Char('='));
    if (separator < 0) {
        return {};
    }
    return { text.left(separator), text.mid(separator + 1) };
}

QString TavroSecretAgent::getVpnDataItemByKey(QVariantMap &vpnMap, QString key)
{
    const QVariant data = vpnMap.value(QStringLiteral("data"));
    if (const auto map = vpnStringMap(data)) {
        if (map->isEmpty()) {
            agentWarning() << "vpn data is empty";
            return QString();
        }
        if (!map->contains(key)) {
            agentWarning() << "it can not find key" << key << "from vpn data";
            return QString();
        }
        return map->value(key);
    }

    const QString text = data.toString();
    if (text.isEmpty()) {
        agentWarning() << "vpn data is empty";
        return QString();
    }
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char('='));
        if (parts.at(0) == key) {
            return parts.size() >= 2 ? parts.at(1) : QString();
        }
    }
    agentWarning() << "it can not find key" << key << "from vpn data";
    return QString();
}

// ---------------------------------------------------------------------------
// Wireless prompting

void TavroSecretAgent::askSecretForWireless(const NMVariantMapMap &connection, const QString settingName, NMVariantMapMap &secretMap)
{
    agentDebug() << "askSecretForWireless connection" << hiddenSecrets(connection);

    QVariantMap wirelessSecurityMap = connection.value(settingName);
    if (!wirelessSecurityMap.contains(QStringLiteral("key-mgmt"))) {
        const QString text = QStringLiteral("can not get wireless secret type.");
        replyError(InvalidConnection, text);
        agentWarning() << text;
        return;
    }
    const QString secretType = wirelessSecurityMap.value(QStringLiteral("key-mgmt")).toString();
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    QString connectId = connectMap.value(QStringLiteral("id")).toString();

    if (secretType == QLatin1String("wpa-psk") || secretType == QLatin1String("sae")) {
        askSecretForPassword(wirelessSecurityMap, QStringLiteral("psk"), settingName, secretMap, connectId);
    } else if (secretType == QLatin1String("none") || secretType == QLatin1String("passphrase")) {
        askSecretForWep(wirelessSecurityMap, settingName, secretMap, connectId);
    } else if (secretType == QLatin1String("ieee8021x")) {
        askSecretForLeap(wirelessSecurityMap, settingName, secretMap, connectId);
    } else {
        const QString text = QStringLiteral("the secret type") + secretType + QStringLiteral("is undefined");
        replyError(InvalidConnection, text);
        agentWarning() << text;
        return;
    }

    if (secretMap.isEmpty()) {
        const QString text = QStringLiteral("user cancel get wireless secret");
        replyError(UserCanceled, text);
        agentWarning() << text;
        return;
    }
    QVariantMap newSecurityMap = secretMap.value(wirelessSecuritySetting);
    QString connectUuid = connectMap.value(QStringLiteral("uuid")).toString();
    saveWirelessSecret(newSecurityMap, connectId, connectUuid);
}

void TavroSecretAgent::askSecretForPassword(
    QVariantMap &securityMap, QString passwordKey, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID)
{
    const QString secretValue = prefillSecret(secretMap, settingName, securityMap, passwordKey);
    TavroPasswordDialog pwdDialog(tr(""), connectionID, nullptr);
    pwdDialog.setPassword(secretValue);
    if (!promptAccepted(pwdDialog, secretMap)) {
        return;
    }
    const QString password = pwdDialog.getPassword();
    QVariantMap newSecurityMap = securityMap;
    newSecurityMap.insert(passwordKey, password);
    secretMap.insert(settingName, newSecurityMap);
    agentDebug() << "password:" << hiddenSecret;
}

void TavroSecretAgent::askSecretForWep(QVariantMap &wirelessSecurityMap, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID)
{
    const uint wepId = wirelessSecurityMap.value(QStringLiteral("wep-tx-keyidx")).toUInt();
    const QString wepKey = getWepKeyFromId(wepId);
    if (wepKey.isEmpty()) {
        agentWarning() << "the wep key is invalide.";
        return;
    }
    const QString wepSecretValue = prefillSecret(secretMap, settingName, wirelessSecurityMap, wepKey);
    TavroPasswordDialog pwdDialog(QString(), connectionID, nullptr);
    // WEP keys are 5 or 13 characters long.
    pwdDialog.setPasswordMinimumLength(1);
    pwdDialog.setPassword(wepSecretValue);
    if (!promptAccepted(pwdDialog, secretMap)) {
        return;
    }
    QVariantMap newSecurityMap = wirelessSecurityMap;
    newSecurityMap.insert(wepKey, pwdDialog.getPassword());
    secretMap.insert(settingName, newSecurityMap);
    agentDebug() << "password:" << hiddenSecret;
}

void TavroSecretAgent::askSecretForLeap(QVariantMap &wirelessSecurityMap, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID)
{
    const QString leapUserName = wirelessSecurityMap.value(QStringLiteral("leap-username")).toString();
    const uint leapPasswordFlag = wirelessSecurityMap.value(QStringLiteral("leap-password-flags")).toUInt();
    const QString leapPassword = prefillSecret(secretMap, settingName, wirelessSecurityMap, QStringLiteral("leap-password"));

    TavroPasswordDialog pwdDialog(QStringLiteral("userAndPwd"), connectionID, nullptr);
    pwdDialog.setUserName(leapUserName);
    pwdDialog.setPassword(leapPassword);
    if (!promptAccepted(pwdDialog, secretMap)) {
        return;
    }
    const QString userName = pwdDialog.getUserName();
    const QVariantMap leapMap {
        { QStringLiteral("leap-password"), pwdDialog.getPassword() },
        { QStringLiteral("leap-password-flags"), leapPasswordFlag },
        { QStringLiteral("leap-username"), userName },
    };
    secretMap.insert(settingName, leapMap);
    agentDebug() << "password:" << hiddenSecret << userName;
}

// ---------------------------------------------------------------------------
// 802.1X prompting

void TavroSecretAgent::askSecretForEnterpriceWireless(const NMVariantMapMap &connection, const QString settingName, NMVariantMapMap &secretMap)
{
    agentDebug() << "askSecretForEnterpriceWireless connection" << hiddenSecrets(connection);

    const QVariantMap enterpriceSecurityMap = connection.value(settingName);
    if (!enterpriceSecurityMap.contains(QStringLiteral("eap"))) {
        const QString text = QStringLiteral("can not get enterprice secret type.");
        replyError(InvalidConnection, text);
        agentWarning() << text;
        return;
    }
    // One method only is recognised: a list of several reads as empty.
    const QString secretType = enterpriceSecurityMap.value(QStringLiteral("eap")).toString();
    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    QString connectId = connectMap.value(QStringLiteral("id")).toString();

    if (secretType == QLatin1String("tls")) {
        askSecretForTls(enterpriceSecurityMap, settingName, secretMap, connectId);
    } else {
        askSecretWithIdentityAndPassword(enterpriceSecurityMap, QStringLiteral("identity"), QStringLiteral("password"), settingName, secretMap, connectId);
    }

    if (secretMap.isEmpty()) {
        const QString text = QStringLiteral("user cancel get enterprice wireless secret");
        replyError(UserCanceled, text);
        agentWarning() << text;
        return;
    }
    QVariantMap newSecurityMap = secretMap.value(settingName);
    QString connectUuid = connectMap.value(QStringLiteral("uuid")).toString();
    saveEnterpriceSecret(newSecurityMap, connectId, connectUuid);
}

void TavroSecretAgent::askSecretForTls(QVariantMap securityMap, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID)
{
    agentDebug() << "tls security map" << hiddenSecrets(securityMap);

    const QString identity = securityMap.value(QStringLiteral("identity")).toString();
    QString domain;
    if (securityMap.contains(QStringLiteral("domain-suffix-match"))) {
        domain = securityMap.value(QStringLiteral("domain-suffix-match")).toString();
        agentDebug() << "domain match" << domain;
    }
    const QString password = prefillSecret(secretMap, settingName, securityMap, QStringLiteral("private-key-password"));

    TavroPasswordDialog pwdDialog(tr("tls"), connectionID, nullptr);
    pwdDialog.setUserName(identity);
    pwdDialog.setPassword(password);
    if (!promptAccepted(pwdDialog, secretMap)) {
        return;
    }
    const QString newIdentity = pwdDialog.getUserName();
    QVariantMap newSecurityMap = securityMap;
    newSecurityMap.insert(QStringLiteral("identity"), newIdentity);
    newSecurityMap.insert(QStringLiteral("private-key-password"), pwdDialog.getPassword());
    newSecurityMap.insert(QStringLiteral("domain-suffix-match"), domain);
    secretMap.insert(settingName, newSecurityMap);
    agentDebug() << "tls password:" << hiddenSecret << newIdentity << domain;
}

void TavroSecretAgent::askSecretWithIdentityAndPassword(
    QVariantMap securityMap, QString userKey, QString passwordKey, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID)
{
    const QString userName = securityMap.value(userKey).toString();
    const QString password = prefillSecret(secretMap, settingName, securityMap, passwordKey);

    TavroPasswordDialog pwdDialog(tr("userAndPwd"), connectionID, nullptr);
    pwdDialog.setUserName(userName);
    pwdDialog.setPassword(password);
    if (!promptAccepted(pwdDialog, secretMap)) {
        return;
    }
    const QString newUserName = pwdDialog.getUserName();
    QVariantMap newSecurityMap = securityMap;
    newSecurityMap.insert(userKey, newUserName);
    newSecurityMap.insert(passwordKey, pwdDialog.getPassword());
    secretMap.insert(settingName, newSecurityMap);
    agentDebug() << "password:" << hiddenSecret << newUserName;
}

// ---------------------------------------------------------------------------
// VPN prompting

void TavroSecretAgent::askSecretForVpn(const NMVariantMapMap &connection, const QString settingName, NMVariantMapMap &secretMap)
{
    Q_UNUSED(settingName)
    const QVariantMap vpnSetingMap = connection.value(vpnSetting);
    if (vpnSetingMap.isEmpty()) {
        const QString text = QStringLiteral("the VPN map of connection is invalide");
        replyError(InvalidConnection, text);
        agentWarning() << text;
        return;
    }

    // The keyring's answer first, then the connection's own secret.
    QVariantMap vpnSecretMap = secretMap.value(vpnSetting);
    QStringList vpnSecret = getVpnPassword(vpnSecretMap);
    if (vpnSecret.size() < 2) {
        QVariantMap ownSetting = vpnSetingMap;
        vpnSecret = getVpnPassword(ownSetting);
    }
    // Neither names a secret: ask for NetworkManager's usual VPN password key.
    if (vpnSecret.size() < 2) {
        vpnSecret = QStringList { QStringLiteral("password"), QString() };
    }
    const QString secretKey = vpnSecret.at(0);
    const QString secretValue = vpnSecret.at(1);

    TavroPasswordDialog pwdDialog(QString(), QString(), nullptr);
    // VPN passwords include short one-time codes.
    pwdDialog.setPasswordMinimumLength(1);
    pwdDialog.setPassword(secretValue);
    if (pwdDialog.exec() != QDialog::Accepted) {
        const QString text = QStringLiteral("user canceled get vpn secret");
        replyError(UserCanceled, text);
        agentWarning() << text;
        return;
    }

    QVariantMap newVpnSetingMap = vpnSetingMap;
    newVpnSetingMap.insert(QStringLiteral("secrets"), QVariant::fromValue(NMStringMap { { secretKey, pwdDialog.getPassword() } }));
    secretMap.insert(vpnSetting, newVpnSetingMap);

    const QVariantMap connectMap = connection.value(QStringLiteral("connection"));
    QString connectUuid = connectMap.value(QStringLiteral("uuid")).toString();
    QString connectId = connectMap.value(QStringLiteral("id")).toString();
    saveSecretForVpn(newVpnSetingMap, connectId, connectUuid);
    agentDebug() << "vpn password:" << hiddenSecret;
}
