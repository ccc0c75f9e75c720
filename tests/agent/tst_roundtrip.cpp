// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <NetworkManagerQt/SecretAgent>

#include <QDBusArgument>
#include <QLoggingCategory>
#include <QTest>
#include <QUuid>

#include <memory>

using namespace testbed;

namespace {
const QString vpn = QStringLiteral("vpn");
const QString enterprise = QStringLiteral("802-1x");
const QString openVpn = QStringLiteral("org.freedesktop.NetworkManager.openvpn");
const QString libreswan = QStringLiteral("org.freedesktop.NetworkManager.libreswan");

// What one secret of a row should become: its key, its text and its keyring label.
struct Secret
{
    // The name in the keyring's "setting-key" attribute. For a WireGuard peer it is a path with
    // the peer's public key in it: "peers.", the public key, ".preshared-key".
    QString key;
    QString value;
    QString label;
};
using Secrets = QList<Secret>;

// Which wire form a row sends a VPN "data" or "secrets" value in.
enum class Form {
    Dict, // a{ss}, as NetworkManager sends it
    Text, // "key=value" items
};

QVariant vpnValue(const NMStringMap &entries, Form form)
{
    if (form == Form::Dict) {
        // Wrapped with its own type, so that the value goes over D-Bus as a{ss} and not as a map
        // of variants.
        return QVariant::fromValue(entries);
    }
    QStringList items;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        items.append(it.key() + QLatin1Char('=') + it.value());
    }
    // A QMap iterates in key order, so { password: b, cert-pass: a } becomes
    // "cert-pass=a,password=b".
    return items.join(QLatin1Char(','));
}

NMVariantMapMap vpnProfile(const QString &service, const NMStringMap &data, const NMStringMap &secrets, Form dataForm, Form secretsForm)
{
    // The flags that say who owns a secret go into "data" as strings, apart from the secrets
    // themselves. Both parts can be sent in either form, independently of each other.
    const QVariantMap setting {
        { QStringLiteral("service-type"), service },
        { QStringLiteral("data"), vpnValue(data, dataForm) },
        { QStringLiteral("secrets"), vpnValue(secrets, secretsForm) },
    };
    // Each call gets its own UUID, so the rows cannot find each other's keyring items. The name
    // "Office" is also part of the labels that vpnSecret() expects.
    return connectionProfile(QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Office"), vpn, { { vpn, setting } });
}

// The service is part of the label, so a profile of another service than openVpn has to pass its
// own here as well, as the IPsec row does.
Secret vpnSecret(const QString &key, const QString &value, const QString &service = openVpn)
{
    return { key, value, QStringLiteral("VPN") + key + QStringLiteral("secret forOffice") + service + QStringLiteral("/vpn") };
}

NMStringMap readStringMap(const QVariant &value)
{
    // Qt hands over a container nested in a D-Bus reply as a QDBusArgument that still has to be
    // read. A value that already has the right type takes the other way, and one of an unrelated
    // type gives an empty map.
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        return qdbus_cast<NMStringMap>(value.value<QDBusArgument>());
    }
    return value.value<NMStringMap>();
}

// The setting's secrets as a reply carries them: the VPN ones inside
// "secrets", WireGuard peers' keys inside "peers", which must be the aa{sv}
// NetworkManager takes; they are named as the keyring names them.
NMStringMap repliedSecrets(const AgentReply &reply, const QString &settingName)
{
    // A reply without this setting gives an empty map, which then fails the comparison with the
    // expected secrets.
    const QVariantMap setting = reply.secrets.value(settingName);
    if (settingName == vpn) {
        return readStringMap(setting.value(QStringLiteral("secrets")));
    }
    NMStringMap secrets;
    for (auto it = setting.cbegin(); it != setting.cend(); ++it) {
        if (it.key() != QLatin1String("peers")) {
            // Everything outside "peers" is taken over as it is, without a filter, so a value that
            // the reply should not carry shows up as an extra entry.
            secrets.insert(it.key(), it.value().toString());
            continue;
        }
        const auto peers = it.value().value<QDBusArgument>();
        // The signature is checked before the cast. A wrong one is put into the result as text, so
        // the failed comparison prints the type that came instead.
        if (peers.currentSignature() != QLatin1String("aa{sv}")) {
            secrets.insert(it.key(), QStringLiteral("of the D-Bus type ") + peers.currentSignature());
            continue;
        }
        for (const QVariantMap &peer : qdbus_cast<NMVariantMapList>(peers)) {
            // Each replied peer adds an entry, even one without a preshared key, whose text is
            // then empty. The reply may therefore list only the peers whose key the agent holds.
            secrets.insert(QStringLiteral("peers.") + peer.value(QStringLiteral("public-key")).toString() + QStringLiteral(".preshared-key"),
                           peer.value(QStringLiteral("preshared-key")).toString());
        }
    }
    return secrets;
}

// The profile as NetworkManager sends it once the agent owns the secrets:
// without them, also inside the WireGuard peers.
NMVariantMapMap withoutSecrets(NMVariantMapMap profile, const QString &settingName, const Secrets &secrets)
{
    // The profile came in by value, so the caller keeps the one with the secrets for its other
    // checks.
    QVariantMap &setting = profile[settingName];
    // A VPN setting loses its secrets as a whole, those that were never stored included. Settings
    // without this entry are left unchanged.
    setting.remove(QStringLiteral("secrets"));
    for (const Secret &secret : secrets) {
        // Works for plain keys such as "pin". VPN keys and "peers." paths are not entries of the
        // setting itself, so removing them here does nothing. A secret that the agent does not own
        // stays in, such as the PIN in the second gsm row.
        setting.remove(secret.key);
    }
    if (setting.contains(QStringLiteral("peers"))) {
        // A QVariant gives out a copy of the list, so the changed peers have to be put back into
        // the setting below.
        NMVariantMapList peers = setting.value(QStringLiteral("peers")).value<NMVariantMapList>();
        for (QVariantMap &peer : peers) {
            // Taken from every peer, also from the one whose key the agent does not own.
            peer.remove(QStringLiteral("preshared-key"));
        }
        setting.insert(QStringLiteral("peers"), QVariant::fromValue(peers));
    }
    return profile;
}

QList<KeyringItem> expectedItems(const QString &uuid, const QString &settingName, const Secrets &secrets)
{
    QList<KeyringItem> items;
    for (const Secret &secret : secrets) {
        // The complete set of attributes, schema included: an item with a missing, extra or
        // different attribute is not equal to this one.
        items.append(KeyringItem { {
                                       { QStringLiteral("connection-uuid"), uuid },
                                       { QStringLiteral("setting-name"), settingName },
                                       { QStringLiteral("setting-key"), secret.key },
                                       { QStringLiteral("xdg:schema"), TestKeyring::connectionSchema },
                                   },
                                   secret.label,
                                   secret.value });
    }
    // The result is compared directly with what itemsOf() returns, so the order in which a row
    // lists its secrets must not matter.
    return TestKeyring::sorted(items);
}

// Drops the labels and keeps what a reply can carry, in the same shape that repliedSecrets()
// returns.
NMStringMap asMap(const Secrets &secrets)
{
    NMStringMap map;
    for (const Secret &secret : secrets) {
        map.insert(secret.key, secret.value);
    }
    return map;
}
} // namespace

// QtTest needs the list as a metatype for addColumn() and QFETCH. The macro has to stand outside
// any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Secrets)

// Settings with several agent-owned secrets: saved, served back whole and
// forgotten again.
class TestRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everySecret_data();
    void everySecret();
    void vpnPromptKeepsTheOtherSecrets();

private:
    std::unique_ptr<RegisteredAgent> m_agent;
};

void TestRoundTrip::initTestCase()
{
    // With debug lines on, the search for "made-up-" at the end of everySecret() covers them too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestRoundTrip::cleanupTestCase()
{
    m_agent.reset();
}

void TestRoundTrip::everySecret_data()
{
    // A row holds the profile as NetworkManager saves it, the setting that is asked for, and
    // exactly the secrets that should end up in the keyring. Secrets in the profile that are
    // absent from the last column must be ignored.
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<Secrets>("stored");

    // VPN flags are strings inside "data", so these stand for the numbers 1 and 2. The other
    // settings carry theirs as uint, which is why later rows write 1u.
    const QString owned = QStringLiteral("1");
    const QString notSaved = QStringLiteral("2");
    const QString password = QStringLiteral("password");
    const QString certPass = QStringLiteral("cert-pass");
    const QString otp = QStringLiteral("otp");
    const NMStringMap two { { password, QStringLiteral("made-up-vpn-pw") }, { certPass, QStringLiteral("made-up-cert-pass") } };
    const NMStringMap three { { password, QStringLiteral("made-up-vpn-pw") },
                              { certPass, QStringLiteral("made-up-cert-pass") },
                              { otp, QStringLiteral("made-up-otp") } };
    const NMStringMap twoOwned { { QStringLiteral("password-flags"), owned }, { QStringLiteral("cert-pass-flags"), owned } };
    // Shared by the rows that should all end with the same two items, however the profile was
    // sent. The password is last, which makes it the key that everySecret() gives as a hint.
    const Secrets pwAndCert { vpnSecret(certPass, QStringLiteral("made-up-cert-pass")), vpnSecret(password, QStringLiteral("made-up-vpn-pw")) };

    QTest::newRow("VPN, one secret")
        << vpnProfile(openVpn, { { QStringLiteral("password-flags"), owned } }, { { password, QStringLiteral("made-up-vpn-pw") } }, Form::Dict, Form::Dict)
        << vpn << Secrets { vpnSecret(password, QStringLiteral("made-up-vpn-pw")) };
    // The value itself contains an equals sign. In text form the item reads
    // "password=made-up-vpn=pw", which gives the right secret only if it is split at the first
    // one.
    QTest::newRow("VPN, one secret, text forms")
        << vpnProfile(openVpn, { { QStringLiteral("password-flags"), owned } }, { { password, QStringLiteral("made-up-vpn=pw") } }, Form::Text, Form::Text)
        << vpn << Secrets { vpnSecret(password, QStringLiteral("made-up-vpn=pw")) };
    QTest::newRow("VPN, two secrets") << vpnProfile(openVpn, twoOwned, two, Form::Dict, Form::Dict) << vpn << pwAndCert;
    // The data comes as text and the secrets as a map, so the agent has to detect the form of each
    // value on its own.
    QTest::newRow("VPN, two secrets, data as text") << vpnProfile(openVpn, twoOwned, two, Form::Text, Form::Dict) << vpn << pwAndCert;
    // The one-time password is handed over with the others, but its flag is 2, so two of the three
    // are stored and served.
    QTest::newRow("VPN, three secrets, one not saved")
        << vpnProfile(openVpn,
                      { { QStringLiteral("password-flags"), owned }, { QStringLiteral("cert-pass-flags"), owned }, { QStringLiteral("otp-flags"), notSaved } },
                      three,
                      Form::Dict,
                      Form::Dict)
        << vpn << pwAndCert;
    // The password's flag is 0, so it does not belong to the agent. This guards against treating
    // "password" as stored whatever its flag says.
    QTest::newRow("VPN, three secrets, the password not agent-owned")
        << vpnProfile(openVpn,
                      { { QStringLiteral("password-flags"), QStringLiteral("0") },
                        { QStringLiteral("cert-pass-flags"), owned },
                        { QStringLiteral("otp-flags"), owned } },
                      three,
                      Form::Text,
                      Form::Dict)
        << vpn << Secrets { vpnSecret(certPass, QStringLiteral("made-up-cert-pass")), vpnSecret(otp, QStringLiteral("made-up-otp")) };
    // Neither key is called "password". The agent has to go by the entries and their "-flags"
    // partners, not by one fixed name.
    QTest::newRow("IPsec, group secret and user password")
        << vpnProfile(libreswan,
                      { { QStringLiteral("pskvalue-flags"), owned }, { QStringLiteral("xauthpassword-flags"), owned } },
                      { { QStringLiteral("pskvalue"), QStringLiteral("made-up-group") }, { QStringLiteral("xauthpassword"), QStringLiteral("made-up-xauth") } },
                      Form::Dict,
                      Form::Dict)
        << vpn
        << Secrets { vpnSecret(QStringLiteral("pskvalue"), QStringLiteral("made-up-group"), libreswan),
                     vpnSecret(QStringLiteral("xauthpassword"), QStringLiteral("made-up-xauth"), libreswan) };

    const QVariantMap tls {
        { QStringLiteral("eap"), QStringList { QStringLiteral("tls") } },
        { QStringLiteral("identity"), QStringLiteral("alice") },
        { QStringLiteral("password"), QStringLiteral("made-up-8021x-pw") },
        { QStringLiteral("password-flags"), 1u },
        { QStringLiteral("private-key-password"), QStringLiteral("made-up-key-pass") },
        { QStringLiteral("private-key-password-flags"), 1u },
    };
    // The label is made of the connection's name, the setting and the key, as in "Network secret
    // for Office/802-1x/pin".
    const auto enterpriseSecret = [](const QString &key, const QString &value) {
        return Secret { key, value, QStringLiteral("Network secret for Office/802-1x/") + key };
    };
    // The connection's type is 802-3-ethernet while the secrets are in 802-1x, so the setting
    // cannot be derived from the type.
    QTest::newRow("802.1X TLS, private-key password beside a password")
        << connectionProfile(
               QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Office"), QStringLiteral("802-3-ethernet"), { { enterprise, tls } })
        << enterprise
        << Secrets { enterpriseSecret(QStringLiteral("password"), QStringLiteral("made-up-8021x-pw")),
                     enterpriseSecret(QStringLiteral("private-key-password"), QStringLiteral("made-up-key-pass")) };

    // Each 802.1X secret on its own: a key the agent does not know would be
    // neither stored nor served.
    for (const char *key : { "ca-cert-password",
                             "client-cert-password",
                             "password",
                             "phase2-ca-cert-password",
                             "phase2-client-cert-password",
                             "phase2-private-key-password",
                             "pin",
                             "private-key-password" }) {
        const QString secretKey = QLatin1String(key);
        // The key is part of the value, as in "made-up-8021x-pin", so a secret filed under a wrong
        // key would not compare equal.
        const QString secret = QStringLiteral("made-up-8021x-") + secretKey;
        // The flag's name is the key with "-flags" behind it, so for "pin" the setting holds "pin"
        // and "pin-flags".
        const QVariantMap setting {
            { QStringLiteral("eap"), QStringList { QStringLiteral("ttls") } },
            { QStringLiteral("identity"), QStringLiteral("alice") },
            { QStringLiteral("phase2-autheap"), QStringLiteral("tls") },
            { secretKey, secret },
            { secretKey + QStringLiteral("-flags"), 1u },
        };
        // addRow() formats the name like printf, which newRow() does not, so each key gets a row
        // name of its own.
        QTest::addRow("802.1X %s", key) << connectionProfile(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                             QStringLiteral("Office"),
                                                             QStringLiteral("802-3-ethernet"),
                                                             { { enterprise, setting } })
                                        << enterprise << Secrets { enterpriseSecret(secretKey, secret) };
    }

    // The other settings that hold secrets, named "Line" whatever they are.
    const auto profileOf = [](const QString &type, const QString &settingName, const QVariantMap &setting) {
        // The type and the setting are separate parameters, though the rows below pass the same
        // name for both.
        return connectionProfile(QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Line"), type, { { settingName, setting } });
    };
    // Builds the same kind of label as the 802.1X rows, with the setting as a parameter: gsm's PIN
    // becomes "Network secret for Line/gsm/pin".
    const auto secretOf = [](const QString &settingName, const QString &key, const QString &value) {
        return Secret { key, value, QStringLiteral("Network secret for Line/") + settingName + QLatin1Char('/') + key };
    };
    const QString gsm = QStringLiteral("gsm");
    QTest::newRow("gsm, password and SIM PIN") << profileOf(gsm,
                                                            gsm,
                                                            { { QStringLiteral("apn"), QStringLiteral("internet.example") },
                                                              { QStringLiteral("password"), QStringLiteral("made-up-gsm-pw") },
                                                              { QStringLiteral("password-flags"), 1u },
                                                              { QStringLiteral("pin"), QStringLiteral("made-up-pin") },
                                                              { QStringLiteral("pin-flags"), 1u } })
                                               << gsm
                                               << Secrets { secretOf(gsm, QStringLiteral("password"), QStringLiteral("made-up-gsm-pw")),
                                                            secretOf(gsm, QStringLiteral("pin"), QStringLiteral("made-up-pin")) };
    // The PIN's flag is 0, so only the password is stored. withoutSecrets() leaves this PIN in the
    // profile, and the agent must not copy it into its reply.
    QTest::newRow("gsm, the PIN not agent-owned") << profileOf(gsm,
                                                               gsm,
                                                               { { QStringLiteral("password"), QStringLiteral("made-up-gsm-pw") },
                                                                 { QStringLiteral("password-flags"), 1u },
                                                                 { QStringLiteral("pin"), QStringLiteral("made-up-system-pin") },
                                                                 { QStringLiteral("pin-flags"), 0u } })
                                                  << gsm << Secrets { secretOf(gsm, QStringLiteral("password"), QStringLiteral("made-up-gsm-pw")) };
    // These three have the same shape, one agent-owned password, and the name serves as row name,
    // type, setting and end of the secret alike.
    for (const char *name : { "cdma", "pppoe", "adsl" }) {
        const QString setting = QLatin1String(name);
        QTest::newRow(name) << profileOf(setting,
                                         setting,
                                         { { QStringLiteral("username"), QStringLiteral("dsl-user") },
                                           { QStringLiteral("password"), QStringLiteral("made-up-") + setting },
                                           { QStringLiteral("password-flags"), 1u } })
                            << setting << Secrets { secretOf(setting, QStringLiteral("password"), QStringLiteral("made-up-") + setting) };
    }
    const QString macsec = QStringLiteral("macsec");
    QTest::newRow("macsec") << profileOf(macsec,
                                         macsec,
                                         { { QStringLiteral("mode"), 0 },
                                           { QStringLiteral("mka-cak"), QStringLiteral("made-up-cak") },
                                           { QStringLiteral("mka-cak-flags"), 1u } })
                            << macsec << Secrets { secretOf(macsec, QStringLiteral("mka-cak"), QStringLiteral("made-up-cak")) };

    const QString wireguard = QStringLiteral("wireguard");
    const QString ownedPeer = QStringLiteral("mFNDOM3Wl3Aa13BmHhNnt0lqc5zz4NnM+GtJ8r9F1D0=");
    const QString systemPeer = QStringLiteral("xTIBA5rboUvnH4htodjb6e697QjLERt1NAB4mZqp8Dg=");
    // Two peers with different owners: the first one's key has the flag 1 and goes to the keyring,
    // the second one's has 0 and stays out.
    const NMVariantMapList peers {
        { { QStringLiteral("public-key"), ownedPeer },
          { QStringLiteral("preshared-key"), QStringLiteral("made-up-peer-psk") },
          { QStringLiteral("preshared-key-flags"), 1u },
          { QStringLiteral("allowed-ips"), QStringList { QStringLiteral("10.44.0.0/24") } } },
        { { QStringLiteral("public-key"), systemPeer },
          { QStringLiteral("preshared-key"), QStringLiteral("made-up-system-peer-psk") },
          { QStringLiteral("preshared-key-flags"), 0u } },
    };
    // Two items are expected from three secrets: the interface's private key and the first peer's
    // preshared key. The peer's public key goes into the item's key unchanged, so that the agent
    // can find the peer again when it serves the secret.
    QTest::newRow("wireguard, private key and one peer's key")
        << profileOf(wireguard,
                     wireguard,
                     { { QStringLiteral("private-key"), QStringLiteral("made-up-wg-private") },
                       { QStringLiteral("private-key-flags"), 1u },
                       { QStringLiteral("peers"), QVariant::fromValue(peers) } })
        << wireguard
        << Secrets { secretOf(wireguard, QStringLiteral("private-key"), QStringLiteral("made-up-wg-private")),
                     secretOf(wireguard, QStringLiteral("peers.") + ownedPeer + QStringLiteral(".preshared-key"), QStringLiteral("made-up-peer-psk")) };
}

void TestRoundTrip::everySecret()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(Secrets, stored);

    const QString uuid = profile.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const DialogScript noDialog;
    LogCapture log;

    const AgentReply saved = networkManager.saveSecrets(profile);
    QVERIFY2(!saved.isError(), qPrintable(saved.errorName + QLatin1Char(' ') + saved.errorMessage));
    // Compares all items of the connection, so a secret that should not have been stored fails the
    // row just like a missing one.
    QCOMPARE(TestKeyring::itemsOf(uuid), expectedItems(uuid, settingName, stored));

    // What NetworkManager gets back carries no secret: the agent serves them all.
    const NMVariantMapMap bare = withoutSecrets(profile, settingName, stored);
    // The flags are 0, so the agent may not ask: whatever it returns comes from the keyring.
    const AgentReply served = networkManager.getSecrets(bare, settingName, {}, 0);
    QVERIFY2(!served.isError(), qPrintable(served.errorName + QLatin1Char(' ') + served.errorMessage));
    // The reply has to match in full. A secret left out fails here, and so does one that the agent
    // does not own.
    QCOMPARE(repliedSecrets(served, settingName), asMap(stored));

    // Any one stored key among the hints is enough to answer without asking.
    // A VPN request that may ask goes to the plugin, which alone knows what is
    // missing: the rule holds for one that may not.
    const uint flags = settingName == vpn ? uint(NetworkManager::SecretAgent::UserRequested) : uint(NetworkManager::SecretAgent::AllowInteraction);
    // The first hint matches nothing and the second is one stored key. The reply still has to hold
    // all stored secrets, not just the hinted one.
    const AgentReply hinted = networkManager.getSecrets(bare, settingName, { QStringLiteral("no-such-key"), stored.constLast().key }, flags);
    QCOMPARE(repliedSecrets(hinted, settingName), asMap(stored));

    // The profile without secrets is enough for the deletion, as it still has the UUID by which
    // the items are found.
    const AgentReply deleted = networkManager.deleteSecrets(bare);
    QVERIFY(!deleted.isError());
    QCOMPARE(TestKeyring::itemsOf(uuid), QList<KeyringItem>());
    // Covers saving, serving and deleting alike, since the capture began before the first call.
    QVERIFY(log.linesContaining(QStringLiteral("made-up-")).isEmpty());
}

// The VPN prompt asks for the password alone; the other stored secrets go
// back with the typed one, unchanged.
void TestRoundTrip::vpnPromptKeepsTheOtherSecrets()
{
    // No plugin is installed for it: the agent's own prompt asks for both
    // agent-owned secrets, pre-filled from the keyring.
    const QString service = QStringLiteral("org.tavro.test.without-plugin");
    const NMStringMap data { { QStringLiteral("password-flags"), QStringLiteral("1") }, { QStringLiteral("cert-pass-flags"), QStringLiteral("1") } };
    const NMStringMap secrets { { QStringLiteral("password"), QStringLiteral("made-up-old-pw") },
                                { QStringLiteral("cert-pass"), QStringLiteral("made-up-cert-pass") } };
    const NMVariantMapMap profile = vpnProfile(service, data, secrets, Form::Dict, Form::Dict);
    const QString uuid = profile.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
    NetworkManagerSide &networkManager = m_agent->networkManager();
    // Saved first, so that the prompt has old values to show.
    QVERIFY(!networkManager.saveSecrets(profile).isError());

    QStringList prefilled;
    // The script works while getSecrets() below waits for its reply. It writes to prefilled
    // through a reference, so that list has to be declared before it and outlive it.
    const DialogScript script([&prefilled](PasswordDialogDriver &dialog) {
        FormDriver form(dialog.dialog());
        // Read before anything is typed, so the values are those that the agent filled in. The
        // labels come first and the values after them, four texts in all.
        prefilled = form.labels() + form.values();
        // The password is changed, the certificate password left as it is.
        form.type(1, QStringLiteral("made-up-new-pw"));
        dialog.clickConnect();
    });
    NMVariantMapMap bare = profile;
    // The request carries no secrets, so what the dialog shows can come only from the keyring.
    bare[vpn].remove(QStringLiteral("secrets"));
    // AllowInteraction permits the dialog and RequestNew asks for new secrets although stored ones
    // exist. Their bits 1 and 2 combine to 3.
    const uint allowInteractionRequestNew = NetworkManager::SecretAgent::AllowInteraction | NetworkManager::SecretAgent::RequestNew;
    const AgentReply reply = networkManager.getSecrets(bare, vpn, {}, allowInteractionRequestNew);
    // One dialog asks for both secrets. A separate one for each would count as two.
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(prefilled,
             QStringList({ QStringLiteral("cert-pass"), QStringLiteral("password"), QStringLiteral("made-up-cert-pass"), QStringLiteral("made-up-old-pw") }));
    const NMStringMap expected { { QStringLiteral("password"), QStringLiteral("made-up-new-pw") },
                                 { QStringLiteral("cert-pass"), QStringLiteral("made-up-cert-pass") } };
    // The reply holds the untouched certificate password as well, not just the field that was
    // changed.
    QCOMPARE(repliedSecrets(reply, vpn), expected);
    // Still two items: the new password has replaced the old one instead of being added beside it,
    // and the certificate password is as it was.
    QCOMPARE(TestKeyring::itemsOf(uuid),
             expectedItems(uuid,
                           vpn,
                           { vpnSecret(QStringLiteral("cert-pass"), QStringLiteral("made-up-cert-pass"), service),
                             vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-new-pw"), service) }));
    // This class has no cleanup() slot and the case never calls deleteSecrets(), so it removes its
    // own items.
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

TAVRO_TESTBED_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
