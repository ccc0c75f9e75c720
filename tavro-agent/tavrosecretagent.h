#ifndef TAVROSECRETAGENT_H
#define TAVROSECRETAGENT_H

#include <NetworkManagerQt/SecretAgent>

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

typedef struct _GList GList;

// NetworkManager's secret agent: answers its secret requests from the user's
// keyring or by asking the user, and keeps agent-owned secrets in the keyring.
class TavroSecretAgent : public NetworkManager::SecretAgent
{
    Q_OBJECT
public:
    explicit TavroSecretAgent(const QString &id, QObject *parent = nullptr);
    ~TavroSecretAgent() override;

public Q_SLOTS:
    NMVariantMapMap GetSecrets(
        const NMVariantMapMap &connection, const QDBusObjectPath &connection_path, const QString &setting_name, const QStringList &hints, uint flags) override;
    void CancelGetSecrets(const QDBusObjectPath &connection_path, const QString &setting_name) override;
    void SaveSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path) override;
    void DeleteSecrets(const NMVariantMapMap &connection, const QDBusObjectPath &connection_path) override;

private:
    // Every error NetworkManager is to see goes through here.
    void replyError(Error error, const QString &explanation);
    bool callerIsNetworkManager();

    bool saveOneSecret(QString &connectUuid, QString settingName, QString secretKey, QString &secretValue, QString &displayName);
    // Removes the connection's items but the ones this call just wrote: those
    // named (setting name, setting key) in kept, as the store writes them.
    void removeConnectionSecrets(const QString &connectUuid, const QSet<QPair<QString, QString>> &kept);

    void getSecretFromKeyring(GList *p_secretList, const QString &settingName, QString connectType, NMVariantMapMap &secretMap);
    bool hintIsFind(GList *p_secretList, const QStringList &hints);
    void askForSecret(const NMVariantMapMap &connection, const QString &settingName, QString connectType, NMVariantMapMap &secretMap);

    void saveSecretForWireless(const NMVariantMapMap &connection, QString &connectId, QString &connectUuid);
    void saveWirelessSecret(QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid);
    void saveEnterpriceSecret(QVariantMap &enterpriceSecurityMap, QString &connectId, QString &connectUuid);
    void saveWepSecret(QVariantMap &wirelessSecurityMap, QString &connectId, QString &connectUuid);
    void saveConnectSecret(QVariantMap &securityMap, QString secretSettingName, QString &secretKey, QString &connectId, QString &connectUuid);
    QString getWepKeyFromId(uint wepId);

    void saveSecretForVpn(QVariantMap &vpnSetingMap, QString &connectId, QString &connectUuid);
    QStringList getVpnPassword(QVariantMap &vpnMap);
    QString getVpnDataItemByKey(QVariantMap &vpnMap, QString key);

    void askSecretForWireless(const NMVariantMapMap &connection, const QString settingName, NMVariantMapMap &secretMap);
    void askSecretForPassword(QVariantMap &securityMap, QString passwordKey, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID);
    void askSecretForWep(QVariantMap &wirelessSecurityMap, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID);
    void askSecretForLeap(QVariantMap &wirelessSecurityMap, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID);

    void askSecretForEnterpriceWireless(const NMVariantMapMap &connection, const QString settingName, NMVariantMapMap &secretMap);
    void askSecretForTls(QVariantMap securityMap, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID);
    void askSecretWithIdentityAndPassword(
        QVariantMap securityMap, QString userKey, QString passwordKey, const QString &settingName, NMVariantMapMap &secretMap, QString connectionID);

    void askSecretForVpn(const NMVariantMapMap &connection, const QString settingName, NMVariantMapMap &secretMap);

    QMap<QString, QString> enterpriceInfo;
    QMap<QString, QString> wirelessInfo;

    // What the SaveSecrets call in progress stored, so that it removes only what it replaced.
    struct StoreRecord
    {
        QSet<QPair<QString, QString>> stored;
        bool failed = false;
    };
    StoreRecord *m_storeRecord = nullptr;
};

#endif // TAVROSECRETAGENT_H
