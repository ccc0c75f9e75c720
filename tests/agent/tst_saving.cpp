// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <libsecret/secret.h>

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
// Joined in front of the short error name a row gives, so "InvalidConnection" is compared as
// "org.freedesktop.NetworkManager.SecretAgent.InvalidConnection". Rows therefore hold just the
// last part of the name.
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
// Starts the agent's own log lines. agentWarnings() picks lines by it and keeps it in the text, so
// an expected warning has to be written with the tag in front.
const QString tag = QStringLiteral("[TavroSecretAgent] ");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString enterprise = QStringLiteral("802-1x");
const QString vpn = QStringLiteral("vpn");
const QString wifiType = QStringLiteral("802-11-wireless");
const QString wiredType = QStringLiteral("802-3-ethernet");
const QString openvpn = QStringLiteral("org.freedesktop.NetworkManager.openvpn");
// Every test secret carries this prefix, so that one search of the log finds any of them.
const QString secretPrefix = QStringLiteral("made-up-");
// The password gnome-keyring was started with by the test bed (tests/testbed/testbed.sh).

// One item as the agent should leave it: setting name, setting key, secret, label.
struct Stored
{
    QString setting;
    QString key;
    QString secret;
    QString label;
};
using StoredList = QList<Stored>;

// For id "Cafe" and key "psk" this yields "Network secret for Cafe/802-11-wireless-security/psk".
// The gsm rows use it too, as "Network secret for Mobile/gsm/password", so it serves settings
// other than Wi-Fi.
QString wirelessLabel(const QString &id, const QString &setting, const QString &key)
{
    return QStringLiteral("Network secret for ") + id + QLatin1Char('/') + setting + QLatin1Char('/') + key;
}

// The label has the connection name "Cafe" built in, so this fits only a profile saved under that
// name. A test that names its profile otherwise would fail on the label, not on the secret.
Stored wifiSecret(const QString &key, const QString &secret)
{
    return { wirelessSecurity, key, secret, wirelessLabel(QStringLiteral("Cafe"), wirelessSecurity, key) };
}

Stored enterpriseSecret(const QString &key, const QString &secret)
{
    return { enterprise, key, secret, wirelessLabel(QStringLiteral("Cafe"), enterprise, key) };
}

// The label is compared character for character and its parts join without blanks: key "password"
// gives "VPNpasswordsecret forOfficeorg.freedesktop.NetworkManager.openvpn/vpn". The profile under
// test has to be named "Office" and to use the openvpn service type for it to match.
Stored vpnSecret(const QString &key, const QString &secret)
{
    return { vpn, key, secret, QStringLiteral("VPN") + key + QStringLiteral("secret forOffice") + openvpn + QStringLiteral("/vpn") };
}

// These three attributes identify an item. The schema is left out because TestKeyring::store()
// takes it as an argument of its own, while expectedItems() adds it to the attributes by hand.
QMap<QString, QString> itemAttributes(const QString &uuid, const QString &setting, const QString &key)
{
    return {
        { QStringLiteral("connection-uuid"), uuid },
        { QStringLiteral("setting-name"), setting },
        { QStringLiteral("setting-key"), key },
    };
}

// What TestKeyring reports for an item the agent wrote, sorted as it sorts.
QList<KeyringItem> expectedItems(const QString &uuid, const StoredList &stored)
{
    QList<KeyringItem> items;
    for (const Stored &secret : stored) {
        KeyringItem item;
        item.attributes = itemAttributes(uuid, secret.setting, secret.key);
        // libsecret records the schema's name as an attribute of the item. With it in the
        // expectation, an item with the right key and secret but written under a different schema
        // counts as a mismatch.
        item.attributes.insert(QStringLiteral("xdg:schema"), TestKeyring::connectionSchema);
        item.label = secret.label;
        item.secret = secret.secret;
        items.append(item);
    }
    // Sorting makes the comparison independent of the order of the list passed in. Where the order
    // of storing matters, checkSave() reads it from the log through storedKeysInOrder().
    return TestKeyring::sorted(items);
}

// The setting keys of the "save one secret" lines, in the order the agent stored them.
QStringList storedKeysInOrder(const LogCapture &log)
{
    // Captures what stands between the quotes after "psk key", so a line ending in psk key "pin"
    // yields pin. The wording is the same for each kind of secret: VPN and 802.1X rows are matched
    // by it as well. If the agent's log text changes, this pattern has to follow.
    static const QRegularExpression keyField(QStringLiteral("save one secret .* psk key \"([^\"]*)\""));
    QStringList keys;
    for (const QString &line : log.texts()) {
        const QRegularExpressionMatch match = keyField.match(line);
        if (match.hasMatch()) {
            keys.append(match.captured(1));
        }
    }
    return keys;
}

QStringList agentWarnings(const LogCapture &log)
{
    // Keeps whole lines in the order they were logged. The callers compare the list exactly, so an
    // additional, missing or reordered warning fails a row.
    QStringList warnings;
    for (const LogCapture::Line &line : log.lines()) {
        // A provider that forgot the agent's session is the provider's
        // doing, and the agent's reopening of it is tested on its own.
        if (line.type == QtWarningMsg && line.text.startsWith(tag) && !line.text.contains(QLatin1String("the keyring has lost our session"))) {
            warnings.append(line.text);
        }
    }
    return warnings;
}

// An item in gnome-keyring's "session" collection, which stays unlocked while
// the default collection is locked: the agent can still find and remove it.
bool storeInSessionCollection(const QString &uuid, const QString &setting, const QString &key, const QString &secret)
{
    // The attributes and schema are those of an item written by the agent, and just the collection
    // differs. That makes the item match a search for the connection's secrets although it lies
    // outside the default collection.
    return TestKeyring::store(
        itemAttributes(uuid, setting, key), QStringLiteral("earlier secret"), secret, TestKeyring::connectionSchema, SECRET_COLLECTION_SESSION);
}

// The earlier item of the replacement rows: where it is and what it looks like.
struct EarlierItem
{
    QString setting;
    QString key;
    QString schema; // empty: stored in the session collection with the agent's schema
};
} // namespace

// Lets the type travel in a QVariant, which addColumn() and QFETCH need. The macro specialises a
// Qt template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(StoredList)
Q_DECLARE_METATYPE(EarlierItem)

class TestSaving : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the private slots itself: initTestCase() first, cleanupTestCase() last, and
    // each test once for every row that the slot of the same name ending in _data adds. A new
    // data-driven test needs both slots, with matching names.
    void initTestCase();
    void cleanupTestCase();
    void savesWirelessAndEnterprise_data();
    void savesWirelessAndEnterprise();
    void savesVpn_data();
    void savesVpn();
    void successReplacesEveryEarlierItem_data();
    void successReplacesEveryEarlierItem();
    void failedStoreKeepsEarlierItems_data();
    void failedStoreKeepsEarlierItems();
    void saveLogMasksEverySecret_data();
    void saveLogMasksEverySecret();
    void keepsSecretsNotSentAlong_data();
    void keepsSecretsNotSentAlong();

private:
    void checkSave(const NMVariantMapMap &profile,
                   const QString &uuid,
                   const StoredList &stored,
                   const QStringList &warnings,
                   const QString &errorName,
                   const QString &errorText);

    // One agent serves all tests and rows. Rows stay apart because each makes a new connection
    // UUID and looks at the items of that UUID, so what an earlier row left in the keyring does
    // not disturb a later one.
    std::unique_ptr<RegisteredAgent> m_agent;
};

void TestSaving::initTestCase()
{
    // The lines that must not carry secrets are debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    // A failure in initTestCase() makes Qt Test leave out the test functions, so none of them has
    // to check whether the agent is registered before it calls saveSecrets().
    QVERIFY(m_agent->waitForRegistration());
}

void TestSaving::cleanupTestCase()
{
    // Ends the agent as the last step of the run instead of leaving it to the destruction of the
    // test object.
    m_agent.reset();
}

// One SaveSecrets over D-Bus after an earlier item of the connection was stored:
// afterwards the connection holds only what this call stored, in the given order.
void TestSaving::checkSave(const NMVariantMapMap &profile,
                           const QString &uuid,
                           const StoredList &stored,
                           const QStringList &warnings,
                           const QString &errorName,
                           const QString &errorText)
{
    const QString earlierLabel = QStringLiteral("earlier");
    // This item belongs to a setting and key that nearly all rows do not store, so it has to be
    // gone afterwards. A row that expects an empty StoredList thus proves a removal and does not
    // merely find a connection that never had an item.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, enterprise, QStringLiteral("pin"), QStringLiteral("made-up-earlier"), earlierLabel));

    // Created after the earlier item is stored and directly before the call, so the lines checked
    // below come from this save and not from preparing the keyring.
    LogCapture log;
    const AgentReply reply = m_agent->networkManager().saveSecrets(profile);

    // An empty errorName means success: the reply must then carry an empty error name, without the
    // prefix. Joining the prefix regardless would make each successful row fail.
    QCOMPARE(reply.errorName, errorName.isEmpty() ? QString() : agentErrors + errorName);
    QCOMPARE(reply.errorMessage, errorText);
    QList<KeyringItem> expected = expectedItems(uuid, stored);
    // A row that stores the 802.1X "pin" writes over the earlier item instead of creating one, and
    // the label such an item ends up with is for labelAfterReplace() to say. "802.1X: only the
    // agent-owned of several" is the row that gets here; for the others the loop changes nothing.
    for (KeyringItem &item : expected) {
        if (item.attributes.value(QStringLiteral("setting-name")) == enterprise &&
            item.attributes.value(QStringLiteral("setting-key")) == QLatin1String("pin")) {
            item.label = TestKeyring::labelAfterReplace(earlierLabel, item.label);
        }
    }
    QCOMPARE(TestKeyring::itemsOf(uuid), expected);
    QStringList keys;
    for (const Stored &secret : stored) {
        keys.append(secret.key);
    }
    // itemsOf() returns sorted items and so says nothing about the sequence of the stores. The log
    // does: a row with "password" and "private-key-password" must list them in the order in which
    // the agent stores them.
    QCOMPARE(storedKeysInOrder(log), keys);
    QCOMPARE(agentWarnings(log), warnings);
    // Guards the next check. Were debug output switched off, the search for secrets would find
    // nothing and pass without having looked at the line that describes the whole connection.
    QVERIFY(log.contains(QtDebugMsg, tag + QStringLiteral("SaveSecrets connection")));
    // Searches the complete capture, not just the agent's tagged lines, for the prefix shared by
    // the test secrets. On failure the offending lines are printed, so the place that logged the
    // secret can be found.
    QVERIFY2(!log.contains(secretPrefix), qPrintable(log.linesContaining(secretPrefix).join(QLatin1Char('\n'))));
}

void TestSaving::savesWirelessAndEnterprise_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<NMVariantMapMap>("settings");
    QTest::addColumn<StoredList>("stored");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("errorText");

    const QVariant wpaPsk = QStringLiteral("wpa-psk");
    const QVariant psk = QStringLiteral("made-up-psk-1");
    // Base for several rows: one agent-owned secret beside ordinary 802.1X values. The flags are
    // unsigned (1u) because NetworkManager sends secret flags as a 32-bit unsigned number.
    const QVariantMap peap {
        { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
        { QStringLiteral("identity"), QStringLiteral("alice") },
        { QStringLiteral("password-flags"), 1u },
        { QStringLiteral("password"), QStringLiteral("made-up-8021x-password") },
    };
    // Keys 0 and 2 are present, 1 and 3 are not. The rows below use this to tell apart a selected
    // key that exists (0, 2), one that is missing (1) and an index out of range (7).
    const QVariantMap wepKeys {
        { QStringLiteral("key-mgmt"), QStringLiteral("none") },
        { QStringLiteral("wep-key-flags"), 1u },
        { QStringLiteral("wep-key0"), QStringLiteral("made-up-wep-0") },
        { QStringLiteral("wep-key2"), QStringLiteral("made-up-wep-2") },
    };
    // Takes the map by value and returns the changed copy, so peap and wepKeys stay as they are
    // for the following rows. Calls can be nested to add more than one entry; a key already
    // present would be overwritten.
    const auto withKey = [](QVariantMap map, const QString &key, const QVariant &value) {
        map.insert(key, value);
        return map;
    };

    QTest::newRow("psk flags 1: stored")
        << wifiType
        << NMVariantMapMap { { wirelessSecurity,
                               { { QStringLiteral("key-mgmt"), wpaPsk }, { QStringLiteral("psk-flags"), 1u }, { QStringLiteral("psk"), psk } } } }
        << StoredList { wifiSecret(QStringLiteral("psk"), psk.toString()) } << QStringList() << QString() << QString();
    // The profile does carry the psk, but flags 0 leave its keeping to NetworkManager. The agent
    // must neither store it nor warn, and the earlier item that checkSave() put there has to go.
    QTest::newRow("psk flags 0: system-owned, nothing left")
        << wifiType
        << NMVariantMapMap { { wirelessSecurity,
                               { { QStringLiteral("key-mgmt"), wpaPsk }, { QStringLiteral("psk-flags"), 0u }, { QStringLiteral("psk"), psk } } } }
        << StoredList() << QStringList() << QString() << QString();
    // 5 is 1 (agent-owned) plus 4 (not required). Testing the agent-owned bit alone would store
    // this psk; the row expects nothing stored and no warning.
    QTest::newRow("psk flags 5: agent-owned and not required, not stored")
        << wifiType
        << NMVariantMapMap { { wirelessSecurity,
                               { { QStringLiteral("key-mgmt"), wpaPsk }, { QStringLiteral("psk-flags"), 5u }, { QStringLiteral("psk"), psk } } } }
        << StoredList() << QStringList() << QString() << QString();
    // Both secrets are agent-owned and present, yet one is stored: LEAP is looked at first and
    // ends the search, so the psk is left out without a warning.
    QTest::newRow("leap before psk") << wifiType
                                     << NMVariantMapMap { { wirelessSecurity,
                                                            { { QStringLiteral("key-mgmt"), QStringLiteral("ieee8021x") },
                                                              { QStringLiteral("leap-password-flags"), 1u },
                                                              { QStringLiteral("leap-password"), QStringLiteral("made-up-leap") },
                                                              { QStringLiteral("psk-flags"), 1u },
                                                              { QStringLiteral("psk"), psk } } } }
                                     << StoredList { wifiSecret(QStringLiteral("leap-password"), QStringLiteral("made-up-leap")) } << QStringList() << QString()
                                     << QString();
    // What ends the search is that leap-password-flags is there, not its value. With 0 the LEAP
    // password is not stored, and the agent-owned psk behind it is not reached either.
    QTest::newRow("leap flags 0 ends the walk before psk") << wifiType
                                                           << NMVariantMapMap { { wirelessSecurity,
                                                                                  { { QStringLiteral("leap-password-flags"), 0u },
                                                                                    { QStringLiteral("leap-password"), QStringLiteral("made-up-leap") },
                                                                                    { QStringLiteral("psk-flags"), 1u },
                                                                                    { QStringLiteral("psk"), psk } } } }
                                                           << StoredList() << QStringList() << QString() << QString();
    // The same rule one step further: psk-flags is present, with 0, so the WEP keys are not
    // considered although wep-key-flags is 1 and two keys are sent.
    QTest::newRow("psk-flags present ends the walk before WEP")
        << wifiType << NMVariantMapMap { { wirelessSecurity, withKey(wepKeys, QStringLiteral("psk-flags"), 0u) } } << StoredList() << QStringList() << QString()
        << QString();
    // Without wep-tx-keyidx the index counts as 0. wep-key2 is sent as well but not stored, since
    // a single WEP key, the selected one, is kept.
    QTest::newRow("WEP index absent: key 0") << wifiType << NMVariantMapMap { { wirelessSecurity, wepKeys } }
                                             << StoredList { wifiSecret(QStringLiteral("wep-key0"), QStringLiteral("made-up-wep-0")) } << QStringList()
                                             << QString() << QString();
    QTest::newRow("WEP index 2") << wifiType << NMVariantMapMap { { wirelessSecurity, withKey(wepKeys, QStringLiteral("wep-tx-keyidx"), 2u) } }
                                 << StoredList { wifiSecret(QStringLiteral("wep-key2"), QStringLiteral("made-up-wep-2")) } << QStringList() << QString()
                                 << QString();
    // WEP has the indexes 0 to 3, so 7 selects no key. Two warnings are expected in this order,
    // one about the index and one about the save given up because of it; the inner quotation marks
    // belong to the logged text.
    QTest::newRow("WEP index 7: nothing, two warnings")
        << wifiType << NMVariantMapMap { { wirelessSecurity, withKey(wepKeys, QStringLiteral("wep-tx-keyidx"), 7u) } } << StoredList()
        << QStringList { tag + QStringLiteral("the wep key id 7 is undefined."), tag + QStringLiteral("\"save wep secret, but wep key is invalide.\"") }
        << QString() << QString();
    // Index 1 is valid, but wepKeys has no wep-key1. That gives a different warning from an index
    // out of range, and the agent must not fall back to one of the keys that are there.
    QTest::newRow("WEP selected key absent") << wifiType << NMVariantMapMap { { wirelessSecurity, withKey(wepKeys, QStringLiteral("wep-tx-keyidx"), 1u) } }
                                             << StoredList() << QStringList { tag + QStringLiteral("wireless is not contain key \"wep-key1\"") } << QString()
                                             << QString();
    // A QVariantMap is sorted by key, so "password" comes before "private-key-password" whatever
    // the order of the inserts. The StoredList has to name them in that order, because checkSave()
    // compares it with the order in the log.
    QTest::newRow("two 802.1X secrets in key order") << wifiType
                                                     << NMVariantMapMap { { enterprise,
                                                                            withKey(withKey(peap, QStringLiteral("private-key-password-flags"), 1u),
                                                                                    QStringLiteral("private-key-password"),
                                                                                    QStringLiteral("made-up-private-key-password")) } }
                                                     << StoredList { enterpriseSecret(QStringLiteral("password"), QStringLiteral("made-up-8021x-password")),
                                                                     enterpriseSecret(QStringLiteral("private-key-password"),
                                                                                      QStringLiteral("made-up-private-key-password")) }
                                                     << QStringList() << QString() << QString();
    // Unlike the Wi-Fi search, this one goes through all the entries. ca-cert-password has flags
    // but no secret: a warning, and on it goes. password (0) and private-key-password (4) are not
    // agent-owned and are passed over silently. pin (1) is stored, over the earlier item of the
    // same key.
    QTest::newRow("802.1X: only the agent-owned of several, past a missing one")
        << wifiType
        << NMVariantMapMap { { enterprise,
                               { { QStringLiteral("ca-cert-password-flags"), 1u },
                                 { QStringLiteral("password-flags"), 0u },
                                 { QStringLiteral("password"), QStringLiteral("made-up-system-owned") },
                                 { QStringLiteral("pin-flags"), 1u },
                                 { QStringLiteral("pin"), QStringLiteral("made-up-pin") },
                                 { QStringLiteral("private-key-password-flags"), 4u },
                                 { QStringLiteral("private-key-password"), QStringLiteral("made-up-not-required") } } } }
        << StoredList { enterpriseSecret(QStringLiteral("pin"), QStringLiteral("made-up-pin")) }
        << QStringList { tag + QStringLiteral("the secret key \"ca-cert-password\" is not contain in security map.") } << QString() << QString();
    // A bit mask of TLS versions, not the flags of a secret.
    QTest::newRow("802.1X phase1-auth-flags: no secret")
        << wifiType << NMVariantMapMap { { enterprise, withKey(peap, QStringLiteral("phase1-auth-flags"), 1u) } }
        << StoredList { enterpriseSecret(QStringLiteral("password"), QStringLiteral("made-up-8021x-password")) } << QStringList() << QString() << QString();
    // A filled 802.1X setting takes the place of the Wi-Fi security setting altogether: the psk is
    // agent-owned and present, and still neither stored nor warned about.
    QTest::newRow("802.1X beside Wi-Fi security: only 802.1X")
        << wifiType
        << NMVariantMapMap { { enterprise, peap },
                             { wirelessSecurity,
                               { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-eap") },
                                 { QStringLiteral("psk-flags"), 1u },
                                 { QStringLiteral("psk"), psk } } } }
        << StoredList { enterpriseSecret(QStringLiteral("password"), QStringLiteral("made-up-8021x-password")) } << QStringList() << QString() << QString();
    // Counterpart of the row above: a setting that is there but empty does not count, and the
    // search goes on to the Wi-Fi security. Checking merely whether the 802.1X setting exists
    // would lose the psk.
    QTest::newRow("empty 802.1X beside Wi-Fi security: Wi-Fi")
        << wifiType
        << NMVariantMapMap { { enterprise, QVariantMap() },
                             { wirelessSecurity,
                               { { QStringLiteral("key-mgmt"), wpaPsk }, { QStringLiteral("psk-flags"), 1u }, { QStringLiteral("psk"), psk } } } }
        << StoredList { wifiSecret(QStringLiteral("psk"), psk.toString()) } << QStringList() << QString() << QString();
    // The connection type plays no part in finding 802.1X secrets: the same setting gives the same
    // result on a wired profile as on Wi-Fi.
    QTest::newRow("wired 802.1X") << wiredType << NMVariantMapMap { { enterprise, peap } }
                                  << StoredList { enterpriseSecret(QStringLiteral("password"), QStringLiteral("made-up-8021x-password")) } << QStringList()
                                  << QString() << QString();
    // The type is compared with regard to case. The vpn setting holds a complete, agent-owned
    // password, but under the type "VPN" it is not read, and no warning or error is raised.
    QTest::newRow("type VPN in upper case is no VPN: nothing agent-owned")
        << QStringLiteral("VPN")
        << NMVariantMapMap { { vpn,
                               { { QStringLiteral("service-type"), openvpn },
                                 { QStringLiteral("data"), QStringLiteral("password-flags=1") },
                                 { QStringLiteral("secrets"), QStringLiteral("password=made-up-vpn") } } } }
        << StoredList() << QStringList() << QString() << QString();
    // A profile without any setting that holds secrets is still a valid save: no error, no
    // warning, and the earlier item is removed.
    QTest::newRow("plain wired profile: nothing agent-owned")
        << wiredType << NMVariantMapMap { { wiredType, { { QStringLiteral("mtu"), 0u } } } } << StoredList() << QStringList() << QString() << QString();
    QTest::newRow("missing secret entry") << wifiType
                                          << NMVariantMapMap { { wirelessSecurity,
                                                                 { { QStringLiteral("key-mgmt"), wpaPsk }, { QStringLiteral("psk-flags"), 1u } } } }
                                          << StoredList() << QStringList { tag + QStringLiteral("the secret key \"psk\" is not contain in security map.") }
                                          << QString() << QString();
    // An entry that is present but empty is told apart from a missing one by its warning, while
    // the outcome is the same: nothing is stored and the call succeeds.
    QTest::newRow("empty secret")
        << wifiType
        << NMVariantMapMap { { wirelessSecurity,
                               { { QStringLiteral("key-mgmt"), wpaPsk }, { QStringLiteral("psk-flags"), 1u }, { QStringLiteral("psk"), QString() } } } }
        << StoredList() << QStringList { tag + QStringLiteral("the leap password is invalid.") } << QString() << QString();
}

void TestSaving::savesWirelessAndEnterprise()
{
    QFETCH(QString, type);
    QFETCH(NMVariantMapMap, settings);
    QFETCH(StoredList, stored);
    QFETCH(QStringList, warnings);
    QFETCH(QString, errorName);
    QFETCH(QString, errorText);

    const QString uuid = newUuid();
    // The profile has to be named "Cafe", which wifiSecret() and enterpriseSecret() put in their
    // labels. The check macros return from checkSave() only, so code added after this call would
    // run even when the checks in it failed.
    checkSave(connectionProfile(uuid, QStringLiteral("Cafe"), type, settings), uuid, stored, warnings, errorName, errorText);
}

void TestSaving::savesVpn_data()
{
    // Held as a QVariant because the rows use both forms, a string map and a single text. An
    // invalid value leaves out the service type along with the data.
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QVariant>("secrets"); // invalid: no "secrets" entry
    QTest::addColumn<StoredList>("stored");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("errorText");

    // As NetworkManager sends them: a{ss}.
    const auto dict = [](const NMStringMap &map) {
        return QVariant::fromValue(map);
    };
    // Only "password" has flags here. Rows that send other secret names with this data show what
    // happens to a secret without flags of its own.
    const NMStringMap agentOwned { { QStringLiteral("password-flags"), QStringLiteral("1") }, { QStringLiteral("remote"), QStringLiteral("vpn.example") } };
    const QStringList notFound { tag + QStringLiteral("it can not find key \"password-flags\" from vpn data") };

    QTest::newRow("a{ss}: password") << dict(agentOwned) << dict({ { QStringLiteral("password"), QStringLiteral("made-up-vpn-1") } })
                                     << StoredList { vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-vpn-1")) } << QStringList() << QString()
                                     << QString();
    QTest::newRow("a{ss}: value with =") << dict(agentOwned) << dict({ { QStringLiteral("password"), QStringLiteral("made-up-a=b=") } })
                                         << StoredList { vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-a=b=")) } << QStringList() << QString()
                                         << QString();
    // password-flags covers the secret of that name. cert-pass has no cert-pass-flags in the data
    // and is left out without a warning, even though it arrives in the same map.
    QTest::newRow("a{ss}: password agent-owned, another secret without flags")
        << dict(agentOwned)
        << dict({ { QStringLiteral("cert-pass"), QStringLiteral("made-up-cert") }, { QStringLiteral("password"), QStringLiteral("made-up-vpn-2") } })
        << StoredList { vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-vpn-2")) } << QStringList() << QString() << QString();
    // Neither name has its own flags, and with two such secrets password-flags is applied to
    // neither. A lone secret without flags is treated differently, see the token rows of
    // keepsSecretsNotSentAlong_data().
    QTest::newRow("a{ss}: two secrets without flags of their own: neither")
        << dict(agentOwned)
        << dict({ { QStringLiteral("otp"), QStringLiteral("made-up-otp") }, { QStringLiteral("cert-pass"), QStringLiteral("made-up-cert") } }) << StoredList {}
        << QStringList() << QString() << QString();
    QTest::newRow("a{ss}: flags 0") << dict({ { QStringLiteral("password-flags"), QStringLiteral("0") } })
                                    << dict({ { QStringLiteral("password"), QStringLiteral("made-up-vpn-3") } }) << StoredList() << QStringList() << QString()
                                    << QString();
    QTest::newRow("a{ss}: no password-flags") << dict({ { QStringLiteral("remote"), QStringLiteral("vpn.example") } })
                                              << dict({ { QStringLiteral("password"), QStringLiteral("made-up-vpn-4") } }) << StoredList() << notFound
                                              << QString() << QString();
    // An empty map is still a valid QVariant, so savesVpn() sends the service type and the data
    // entry. The result is a warning but no error, unlike the last row, where the whole setting is
    // empty.
    QTest::newRow("a{ss}: empty data") << dict({}) << dict({ { QStringLiteral("password"), QStringLiteral("made-up-vpn-5") } }) << StoredList()
                                       << QStringList { tag + QStringLiteral("vpn data is empty") } << QString() << QString();
    // NetworkManager after a restart holds no agent-owned secret: a save then carries none.
    QTest::newRow("a{ss}: no secret, no error") << dict(agentOwned) << dict({}) << StoredList() << QStringList() << QString() << QString();

    QTest::newRow("text: password") << QVariant(QStringLiteral("password-flags=1")) << QVariant(QStringLiteral("password=made-up-vpn-6"))
                                    << StoredList { vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-vpn-6")) } << QStringList() << QString()
                                    << QString();
    // The text is split at the first "=" alone: "password=made-up-x=y=" gives the key "password"
    // and the secret "made-up-x=y=". Splitting at each "=" would cut the secret short.
    QTest::newRow("text: value with =") << QVariant(QStringLiteral("password-flags=1")) << QVariant(QStringLiteral("password=made-up-x=y="))
                                        << StoredList { vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-x=y=")) } << QStringList() << QString()
                                        << QString();
    // Entries are separated at the comma and not trimmed, so the second key reads "
    // password-flags" with a leading blank and is not found. The next row has the same data
    // without the blank and is stored.
    QTest::newRow("text: blank after a comma") << QVariant(QStringLiteral("remote=vpn.example, password-flags=1"))
                                               << QVariant(QStringLiteral("password=made-up-vpn-7")) << StoredList() << notFound << QString() << QString();
    QTest::newRow("text: no blank after the comma") << QVariant(QStringLiteral("remote=vpn.example,password-flags=1"))
                                                    << QVariant(QStringLiteral("password=made-up-vpn-8"))
                                                    << StoredList { vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-vpn-8")) } << QStringList()
                                                    << QString() << QString();
    // The first entry is 2, not saved, so the password is not stored although a later entry says
    // 1. Putting the text in a map where later entries overwrite earlier ones would reverse this
    // result.
    QTest::newRow("text: the first of two password-flags decides")
        << QVariant(QStringLiteral("password-flags=2,password-flags=1")) << QVariant(QStringLiteral("password=made-up-vpn-9")) << StoredList() << QStringList()
        << QString() << QString();
    // The key is found but has no value, so it does not count as agent-owned. Since it was found,
    // the warning about a missing key is not expected either.
    QTest::newRow("text: password-flags without value") << QVariant(QStringLiteral("password-flags")) << QVariant(QStringLiteral("password=made-up-vpn-10"))
                                                        << StoredList() << QStringList() << QString() << QString();
    // Without "=" there is no name to store the text under. It still starts with the test prefix,
    // so checkSave() also makes sure that such unparsed text does not reach the log.
    QTest::newRow("text: no = in the secrets is no secret") << QVariant(QStringLiteral("password-flags=1")) << QVariant(QStringLiteral("made-up-no-separator"))
                                                            << StoredList() << QStringList() << QString() << QString();
    QTest::newRow("text: no secrets entry") << QVariant(QStringLiteral("password-flags=1")) << QVariant() << StoredList() << QStringList() << QString()
                                            << QString();
    // Splits into an empty key and an empty secret. Nothing is stored under the empty key, and no
    // warning is given.
    QTest::newRow("text: = alone is an empty secret, not stored")
        << QVariant(QStringLiteral("password-flags=1")) << QVariant(QStringLiteral("=")) << StoredList() << QStringList() << QString() << QString();
    // With both columns invalid savesVpn() sends an empty vpn setting, the one case in this table
    // answered with an error. The same text appears as warning and as error message, and the empty
    // StoredList means that the earlier item is expected to be gone here too.
    QTest::newRow("empty vpn setting") << QVariant() << QVariant() << StoredList() << QStringList { tag + QStringLiteral("\"VPN map is empty\"") }
                                       << QStringLiteral("InvalidConnection") << QStringLiteral("VPN map is empty");
}

void TestSaving::savesVpn()
{
    QFETCH(QVariant, data);
    QFETCH(QVariant, secrets);
    QFETCH(StoredList, stored);
    QFETCH(QStringList, warnings);
    QFETCH(QString, errorName);
    QFETCH(QString, errorText);

    QVariantMap setting;
    if (data.isValid()) {
        setting.insert(QStringLiteral("service-type"), openvpn);
        setting.insert(QStringLiteral("data"), data);
    }
    if (secrets.isValid()) {
        setting.insert(QStringLiteral("secrets"), secrets);
    }
    const QString uuid = newUuid();
    // The name "Office" is part of the label that vpnSecret() expects, and the type doubles as the
    // name of the setting.
    checkSave(connectionProfile(uuid, QStringLiteral("Office"), vpn, { { vpn, setting } }), uuid, stored, warnings, errorName, errorText);
}

void TestSaving::successReplacesEveryEarlierItem_data()
{
    QTest::addColumn<EarlierItem>("earlier");

    QTest::newRow("the same key") << EarlierItem { wirelessSecurity, QStringLiteral("psk"), TestKeyring::connectionSchema };
    // The three attributes are the same but the schema name differs, so libsecret does not treat
    // the new secret as a replacement of this item. Unless the agent removes it, both would exist
    // side by side.
    QTest::newRow("the same key written under another schema") << EarlierItem { wirelessSecurity, QStringLiteral("psk"), QStringLiteral("org.example.Other") };
    // The empty schema is the mark for the session collection. A store into the default collection
    // does not overwrite an item in another collection, so this one has to be removed as well.
    QTest::newRow("the same key in the session collection") << EarlierItem { wirelessSecurity, QStringLiteral("psk"), QString() };
    // The saved profile has no leap-password-flags, so nothing in it claims this secret any
    // longer. Compare keepsSecretsNotSentAlong(), where flags sent without their secret keep the
    // item.
    QTest::newRow("another key of the setting") << EarlierItem { wirelessSecurity, QStringLiteral("leap-password"), TestKeyring::connectionSchema };
    QTest::newRow("another setting") << EarlierItem { enterprise, QStringLiteral("password"), TestKeyring::connectionSchema };
}

void TestSaving::successReplacesEveryEarlierItem()
{
    QFETCH(EarlierItem, earlier);

    // QSKIP in a data-driven test ends the current row only; the other rows still run with other
    // keyring providers.
    if (earlier.schema.isEmpty() && keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: a \"session\" collection beside the default one");
    }
    const QString uuid = newUuid();
    const QString otherUuid = newUuid();
    if (earlier.schema.isEmpty()) {
        QVERIFY(storeInSessionCollection(uuid, earlier.setting, earlier.key, QStringLiteral("made-up-earlier")));
    } else {
        QVERIFY(TestKeyring::store(
            itemAttributes(uuid, earlier.setting, earlier.key), QStringLiteral("earlier"), QStringLiteral("made-up-earlier"), earlier.schema));
    }
    // Same setting and key as the secret being saved, with just the UUID different. A removal that
    // searched without the UUID would take this item along, which the comparison with
    // otherConnection below would show.
    QVERIFY(TestKeyring::storeConnectionSecret(otherUuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("made-up-other"), QStringLiteral("other")));
    const QList<KeyringItem> otherConnection = TestKeyring::itemsOf(otherUuid);
    // Makes sure that itemsOf() really sees the earlier item, whatever its schema or collection.
    // Otherwise its absence after the save would prove nothing.
    QCOMPARE(TestKeyring::itemsOf(uuid).size(), 1);

    const NMVariantMapMap profile = connectionProfile(uuid,
                                                      QStringLiteral("Cafe"),
                                                      wifiType,
                                                      { { wirelessSecurity,
                                                          { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") },
                                                            { QStringLiteral("psk-flags"), 1u },
                                                            { QStringLiteral("psk"), QStringLiteral("made-up-new") } } } });
    const AgentReply reply = m_agent->networkManager().saveSecrets(profile);

    QVERIFY2(!reply.isError(), qPrintable(reply.errorName + QLatin1Char(' ') + reply.errorMessage));
    QList<KeyringItem> expected = expectedItems(uuid, { wifiSecret(QStringLiteral("psk"), QStringLiteral("made-up-new")) });
    // Only an item with the agent's schema and the same key is overwritten in place and so needs
    // labelAfterReplace(). In the other rows the old item is removed and a new one created, which
    // carries the agent's label unchanged.
    if (earlier.schema == TestKeyring::connectionSchema && earlier.key == QLatin1String("psk")) {
        expected.first().label = TestKeyring::labelAfterReplace(QStringLiteral("earlier"), expected.first().label);
    }
    QCOMPARE(TestKeyring::itemsOf(uuid), expected);
    QCOMPARE(TestKeyring::itemsOf(otherUuid), otherConnection);
    // What NetworkManager is answered from now on.
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, wirelessSecurity);
    QCOMPARE(answer.secrets.value(wirelessSecurity).value(QStringLiteral("psk")).toString(), QStringLiteral("made-up-new"));
}

void TestSaving::failedStoreKeepsEarlierItems_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<NMVariantMapMap>("settings");
    // One for each secret the profile sends, since each store that fails logs a line of its own.
    QTest::addColumn<int>("failedStores");

    QTest::newRow("Wi-Fi key") << wifiType
                               << NMVariantMapMap { { wirelessSecurity,
                                                      { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") },
                                                        { QStringLiteral("psk-flags"), 1u },
                                                        { QStringLiteral("psk"), QStringLiteral("made-up-new-psk") } } } }
                               << 1;
    // Two secrets, two failures: the agent tries the second store although the first one failed.
    // The test then checks that this still leads to one answer on the bus.
    QTest::newRow("two 802.1X secrets") << wifiType
                                        << NMVariantMapMap { { enterprise,
                                                               { { QStringLiteral("password-flags"), 1u },
                                                                 { QStringLiteral("password"), QStringLiteral("made-up-new-password") },
                                                                 { QStringLiteral("pin-flags"), 1u },
                                                                 { QStringLiteral("pin"), QStringLiteral("made-up-new-pin") } } } }
                                        << 2;
    QTest::newRow("VPN secret as a{ss}")
        << vpn
        << NMVariantMapMap { { vpn,
                               { { QStringLiteral("service-type"), openvpn },
                                 { QStringLiteral("data"), QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("1") } }) },
                                 { QStringLiteral("secrets"),
                                   QVariant::fromValue(NMStringMap { { QStringLiteral("password"), QStringLiteral("made-up-new-vpn") } }) } } } }
        << 1;
}

void TestSaving::failedStoreKeepsEarlierItems()
{
    QFETCH(QString, type);
    QFETCH(NMVariantMapMap, settings);
    QFETCH(int, failedStores);

    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its \"session\" collection, and locking the default collection without a prompt");
    }
    // The earlier items sit where a removal would reach them: only the stores fail.
    const QString uuid = newUuid();
    // One earlier item for each kind of setting the rows save, each under a key that the matching
    // row writes. Whichever row runs, there is an item its save would replace and two it would
    // clear away.
    QVERIFY(storeInSessionCollection(uuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("made-up-old-psk")));
    QVERIFY(storeInSessionCollection(uuid, enterprise, QStringLiteral("password"), QStringLiteral("made-up-old-password")));
    QVERIFY(storeInSessionCollection(uuid, vpn, QStringLiteral("password"), QStringLiteral("made-up-old-vpn")));
    // Taken before the lock, as the state that has to survive the failed save unchanged, secrets
    // and labels included.
    const QList<KeyringItem> before = TestKeyring::itemsOf(uuid);
    QCOMPARE(before.size(), 3);

    // Locked only now, after the earlier items are stored and read. The session collection stays
    // open, so a removal could succeed where the stores fail, which is exactly the loss this test
    // looks for.
    LockedDefaultCollection lock;
    QVERIFY(lock.locked());
    // Has to listen before the call is made, or the answers it is meant to count could pass
    // unseen. A second answer would not show in the reply, as a D-Bus caller takes the first and
    // the rest goes unnoticed.
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    LogCapture log;
    const AgentReply reply = m_agent->networkManager().saveSecrets(connectionProfile(uuid, QStringLiteral("Cafe"), type, settings));

    QCOMPARE(reply.errorName, agentErrors + QStringLiteral("InternalError"));
    // Each failed store errs, yet the call is answered once.
    QCOMPARE(monitor.settledAnswerCount(m_agent->networkManager(), QStringLiteral("SaveSecrets")), 1);
    // Nothing on the test bed's session bus answers the keyring's unlock prompt.
    QCOMPARE(reply.errorMessage, QStringLiteral("The keyring is locked and was not unlocked: nothing was saved"));
    QCOMPARE(log.linesContaining(tag + QStringLiteral("save secret failed")).size(), failedStores);
    QVERIFY2(!log.contains(secretPrefix), qPrintable(log.linesContaining(secretPrefix).join(QLatin1Char('\n'))));
    // Checked while the lock still holds and again after the unlock, so an item that had reached
    // the default collection would be noticed once that collection can be read.
    QCOMPARE(TestKeyring::itemsOf(uuid), before);

    QVERIFY(lock.unlock());
    QCOMPARE(TestKeyring::itemsOf(uuid), before);
}

void TestSaving::saveLogMasksEverySecret_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<NMVariantMapMap>("settings");

    // Only the psk has flags. The LEAP password and the four WEP keys come without any, so masking
    // must not depend on a secret being marked as agent-owned.
    const QVariantMap wirelessSecrets {
        { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") },          { QStringLiteral("psk-flags"), 1u },
        { QStringLiteral("psk"), QStringLiteral("made-up-log-psk") },       { QStringLiteral("leap-password"), QStringLiteral("made-up-log-leap") },
        { QStringLiteral("wep-key0"), QStringLiteral("made-up-log-wep0") }, { QStringLiteral("wep-key1"), QStringLiteral("made-up-log-wep1") },
        { QStringLiteral("wep-key2"), QStringLiteral("made-up-log-wep2") }, { QStringLiteral("wep-key3"), QStringLiteral("made-up-log-wep3") },
    };
    QVariantMap enterpriseSecrets { { QStringLiteral("eap"), QStringList { QStringLiteral("ttls") } } };
    for (const char *key : { "password",
                             "pin",
                             "private-key-password",
                             "client-cert-password",
                             "ca-cert-password",
                             "phase1-auth",
                             "phase2-private-key-password",
                             "phase2-client-cert-password",
                             "phase2-ca-cert-password" }) {
        // The value is made from the key, for example "made-up-pin". If one leaks, the printed log
        // line therefore names the entry that was not masked.
        enterpriseSecrets.insert(QLatin1String(key), secretPrefix + QLatin1String(key));
        // Flags 1 make the agent try to store these secrets, so the log lines written while
        // storing are searched too. In this row the Wi-Fi secrets are not stored, as the 802.1X
        // setting goes first; they appear just in the dump of the connection.
        enterpriseSecrets.insert(QLatin1String(key) + QStringLiteral("-flags"), 1u);
    }

    QTest::newRow("Wi-Fi, WEP, LEAP and 802.1X secrets")
        << wifiType << NMVariantMapMap { { wirelessSecurity, wirelessSecrets }, { enterprise, enterpriseSecrets } };
    // "otp" has no flags and is not stored, but it arrives in the same map as the password and has
    // to be masked in the dump as well.
    QTest::newRow("VPN secrets as a{ss}")
        << vpn
        << NMVariantMapMap { { vpn,
                               { { QStringLiteral("service-type"), openvpn },
                                 { QStringLiteral("data"), QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("1") } }) },
                                 { QStringLiteral("secrets"),
                                   QVariant::fromValue(NMStringMap { { QStringLiteral("password"), QStringLiteral("made-up-log-vpn") },
                                                                     { QStringLiteral("otp"), QStringLiteral("made-up-log-otp") } }) } } } };
    // Here name and secret sit together in one string, so masking by the keys of a map does not
    // reach the password; the whole text entry has to be covered.
    QTest::newRow("VPN secret as text") << vpn
                                        << NMVariantMapMap { { vpn,
                                                               { { QStringLiteral("service-type"), openvpn },
                                                                 { QStringLiteral("data"), QStringLiteral("password-flags=1") },
                                                                 { QStringLiteral("secrets"), QStringLiteral("password=made-up-log-vpn") } } } };
}

void TestSaving::saveLogMasksEverySecret()
{
    QFETCH(QString, type);
    QFETCH(NMVariantMapMap, settings);

    const QString uuid = newUuid();
    LogCapture log;
    const AgentReply reply = m_agent->networkManager().saveSecrets(connectionProfile(uuid, QStringLiteral("Cafe"), type, settings));

    QVERIFY2(!reply.isError(), qPrintable(reply.errorName + QLatin1Char(' ') + reply.errorMessage));
    const QStringList dump = log.linesContaining(tag + QStringLiteral("SaveSecrets connection"));
    // Exactly one line describes the connection. That line must also contain the UUID, which shows
    // that the dump was written for this profile and was not simply blanked as a whole.
    QCOMPARE(dump.size(), 1);
    QVERIFY2(dump.constFirst().contains(uuid), qPrintable(dump.constFirst()));
    QVERIFY2(!log.contains(secretPrefix), qPrintable(log.linesContaining(secretPrefix).join(QLatin1Char('\n'))));
    // Proves that the save went as far as storing something. A save that stopped early would log
    // less and could pass the search for secrets without having run the lines in question.
    QVERIFY(!TestKeyring::itemsOf(uuid).isEmpty());
}

void TestSaving::keepsSecretsNotSentAlong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type"); // also the setting's name
    QTest::addColumn<QVariantMap>("setting");
    // Each has an item before the save, its secret "made-up-old-<key>".
    QTest::addColumn<QStringList>("earlierKeys");
    QTest::addColumn<StoredList>("stored");

    const QString gsm = QStringLiteral("gsm");
    const QVariantMap newPassword { { QStringLiteral("apn"), QStringLiteral("internet.example") },
                                    { QStringLiteral("password-flags"), 1u },
                                    { QStringLiteral("password"), QStringLiteral("made-up-new-password") } };
    // Adds the pin entries to a copy of newPassword, so each row starts from the same new
    // password. Captured by reference, which is fine because the lambda is used only within this
    // function.
    const auto with = [&newPassword](const QVariantMap &pin) {
        QVariantMap setting = newPassword;
        for (auto it = pin.cbegin(); it != pin.cend(); ++it) {
            setting.insert(it.key(), it.value());
        }
        return setting;
    };
    const Stored password {
        gsm, QStringLiteral("password"), QStringLiteral("made-up-new-password"), wirelessLabel(QStringLiteral("Mobile"), gsm, QStringLiteral("password"))
    };
    // Describes the item as the test itself stores it: the secret follows the pattern
    // "made-up-old-" plus key and the label is "earlier". A kept item must come back with both
    // untouched.
    const Stored earlierPin { gsm, QStringLiteral("pin"), QStringLiteral("made-up-old-pin"), QStringLiteral("earlier") };
    const QStringList gsmKeys { QStringLiteral("password"), QStringLiteral("pin") };

    // "nmcli connection modify" of the password sends the pin's flags without the pin.
    QTest::newRow("agent-owned pin not sent along: kept")
        << QStringLiteral("Mobile") << gsm << with({ { QStringLiteral("pin-flags"), 1u } }) << gsmKeys << StoredList { password, earlierPin };
    // Flags 0 say that the agent is no longer to keep the pin, so the old item goes, although the
    // pin itself is not in the profile, just as in the row above.
    QTest::newRow("pin now system-owned: removed") << QStringLiteral("Mobile") << gsm << with({ { QStringLiteral("pin-flags"), 0u } }) << gsmKeys
                                                   << StoredList { password };
    // An empty pin is an answer, a missing one is not: with the same flags 1, sending an empty
    // string removes the item while leaving the entry out keeps it.
    QTest::newRow("pin sent empty: removed") << QStringLiteral("Mobile") << gsm
                                             << with({ { QStringLiteral("pin-flags"), 1u }, { QStringLiteral("pin"), QString() } }) << gsmKeys
                                             << StoredList { password };

    // The same for a VPN, whose secrets come as one a{ss}.
    const auto vpnSetting = [](const QString &certPassFlags, const NMStringMap &secrets) {
        QVariantMap setting { { QStringLiteral("service-type"), openvpn },
                              { QStringLiteral("data"),
                                QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("1") },
                                                                  { QStringLiteral("cert-pass-flags"), certPassFlags } }) } };
        // With an empty map the entry is left out entirely, so the agent sees a setting without
        // "secrets" instead of one with an empty map.
        if (!secrets.isEmpty()) {
            setting.insert(QStringLiteral("secrets"), QVariant::fromValue(secrets));
        }
        return setting;
    };
    const QStringList vpnKeys { QStringLiteral("password"), QStringLiteral("cert-pass") };
    const NMStringMap newVpnPassword { { QStringLiteral("password"), QStringLiteral("made-up-new-vpn") } };
    const Stored vpnPassword = vpnSecret(QStringLiteral("password"), QStringLiteral("made-up-new-vpn"));
    const Stored earlierVpnPassword { vpn, QStringLiteral("password"), QStringLiteral("made-up-old-password"), QStringLiteral("earlier") };
    const Stored earlierCertPass { vpn, QStringLiteral("cert-pass"), QStringLiteral("made-up-old-cert-pass"), QStringLiteral("earlier") };
    QTest::newRow("VPN: an Update of the password alone keeps cert-pass")
        << QStringLiteral("Office") << vpn << vpnSetting(QStringLiteral("1"), newVpnPassword) << vpnKeys << StoredList { vpnPassword, earlierCertPass };
    // NetworkManager holds no agent-owned secret after a restart: any modify sends none.
    QTest::newRow("VPN: no secret at all changes nothing")
        << QStringLiteral("Office") << vpn << vpnSetting(QStringLiteral("1"), {}) << vpnKeys << StoredList { earlierVpnPassword, earlierCertPass };
    // Flags 2 mean that the secret is not to be saved, so the old cert-pass goes. The password is
    // sent and agent-owned as before and is replaced as usual.
    QTest::newRow("VPN: cert-pass now always asked: removed")
        << QStringLiteral("Office") << vpn << vpnSetting(QStringLiteral("2"), newVpnPassword) << vpnKeys << StoredList { vpnPassword };
    // A lone secret without flags of its own was stored under "password-flags".
    const auto tokenSetting = [](const QString &passwordFlags) {
        return QVariantMap { { QStringLiteral("service-type"), openvpn },
                             { QStringLiteral("data"), QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), passwordFlags } }) } };
    };
    const QStringList tokenKeys { QStringLiteral("token") };
    const Stored earlierToken { vpn, QStringLiteral("token"), QStringLiteral("made-up-old-token"), QStringLiteral("earlier") };
    QTest::newRow("VPN: a secret kept under password-flags, none sent: kept")
        << QStringLiteral("Office") << vpn << tokenSetting(QStringLiteral("1")) << tokenKeys << StoredList { earlierToken };
    QTest::newRow("VPN: password-flags now always asked: removed")
        << QStringLiteral("Office") << vpn << tokenSetting(QStringLiteral("2")) << tokenKeys << StoredList();
    // The empty cert-pass removes the old item even though its flags are still 1, as with the pin
    // above. The password beside it is stored normally.
    QTest::newRow("VPN: cert-pass sent empty: removed")
        << QStringLiteral("Office") << vpn
        << vpnSetting(QStringLiteral("1"), { { QStringLiteral("password"), QStringLiteral("made-up-new-vpn") }, { QStringLiteral("cert-pass"), QString() } })
        << vpnKeys << StoredList { vpnPassword };
}

void TestSaving::keepsSecretsNotSentAlong()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QVariantMap, setting);
    QFETCH(QStringList, earlierKeys);
    QFETCH(StoredList, stored);

    const QString uuid = newUuid();
    for (const QString &key : earlierKeys) {
        // The secret follows from the key, for example "made-up-old-cert-pass", and has to match
        // the earlier items spelled out in the data function. The type serves as setting name, as
        // it does in the profile sent below.
        QVERIFY(TestKeyring::storeConnectionSecret(uuid, type, key, QStringLiteral("made-up-old-") + key, QStringLiteral("earlier")));
    }
    const AgentReply reply = m_agent->networkManager().saveSecrets(connectionProfile(uuid, name, type, { { type, setting } }));

    QVERIFY2(!reply.isError(), qPrintable(reply.errorName + QLatin1Char(' ') + reply.errorMessage));
    // Every item was there before, so the written ones are replacements.
    QList<KeyringItem> expected = expectedItems(uuid, stored);
    // Applied to kept items as well, which is harmless: they are listed with the label "earlier",
    // so the old and the new label passed in are the same.
    for (KeyringItem &item : expected) {
        item.label = TestKeyring::labelAfterReplace(QStringLiteral("earlier"), item.label);
    }
    QCOMPARE(TestKeyring::itemsOf(uuid), expected);
    QVERIFY(TestKeyring::removeItemsOf(uuid));
}

TAVRO_TESTBED_MAIN(TestSaving)

#include "tst_saving.moc"
