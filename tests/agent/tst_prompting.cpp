// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/tavropassworddialog.h"
#include "tavrotestbed.h"

#include <NetworkManagerQt/SecretAgent>

#include <QDBusArgument>
#include <QDir>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
// Namespace-scope constants of one file are initialised from top to bottom, and the two error
// names below are built from this prefix at start-up. It has to stay above them, or they would be
// put together from a string that does not exist yet.
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString userCanceled = agentErrors + QStringLiteral("UserCanceled");
const QString invalidConnectionError = agentErrors + QStringLiteral("InvalidConnection");
// These names serve three purposes at once: key of the setting inside a profile, the setting name
// passed to getSecrets(), and the "setting-name" attribute of a keyring item. A different spelling
// in one place makes the lookups miss each other.
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString enterprise = QStringLiteral("802-1x");
const QString vpn = QStringLiteral("vpn");
// No plugin is installed for this service, so the agent asks itself.
const QString pluginlessVpn = QStringLiteral("org.tavro.test.without-plugin");
// The three connection names also stand inside literal texts further down, such as "Access
// wireless networks Cafe needs password or encryption key", "VPN connection Office needs password"
// and "Mobile broadband network Line needs password". Renaming one here means changing those
// literals too.
const QString wifiName = QStringLiteral("Cafe");
const QString vpnName = QStringLiteral("Office");
const QString lineName = QStringLiteral("Line");
// Typed into fields that take digits, base64 or hexadecimal only, so without
// the marker: tests/logs/secrets.txt lists them.
const QString pinTyped = QStringLiteral("58203917");
// 44 characters of base64 with one "=" at the end, which is the length of 32 encoded bytes.
// formPrompts_data() cuts it after 42 characters to build a key of the right length with a wrong
// 43rd character, so a replacement needs the same shape.
const QString wireGuardKeyTyped = QStringLiteral("0Kc2bJbiTuGeTDFvYPfDiwvN8B0h9SKgaNNjaLMB93U=");
const QString wireGuardPeerKeyTyped = QStringLiteral("Yx0m0t3i5HqK3WvJ9d3zCkF1bq2rN8sT4uV6wX7yZ8A=");
// 32 digits, all of them hexadecimal, because the macsec row expects the field to take the text
// whole and to enable "Connect" with it.
const QString cakTyped = QStringLiteral("3fa85f6457174562b3fc2c963f66afa6");
// Every secret of this test carries the marker, so that one look at the log finds any of them.
const QString secretMarker = QStringLiteral("made-up-");
// Stands for the masked value in an expected log line.
const QString maskedValue = QStringLiteral("*");
// A keyring item without a "setting-key" attribute.
const QString keylessItem = QStringLiteral("(no setting-key)");

// Held as plain uint so that the flags can be combined with "|" with each other and with the bare
// number notices_data() adds, and still have the type of its "flags" column.
const uint allowInteraction = NetworkManager::SecretAgent::AllowInteraction;
const uint requestNew = NetworkManager::SecretAgent::RequestNew;

// A missing "connection" setting or a missing "uuid" gives an empty string here and no failure,
// since both value() calls fall back to a default. track() and the keyring helpers therefore count
// on a profile that does carry a uuid.
QString uuidOf(const NMVariantMapMap &profile)
{
    return profile.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
}

// A Wi-Fi profile as NetworkManager sends it; an 802.1X one also carries the
// "wpa-eap" security setting that goes with it.
NMVariantMapMap wifiProfile(const QString &settingName, const QVariantMap &setting)
{
    NMVariantMapMap settings {
        { QStringLiteral("802-11-wireless"), { { QStringLiteral("ssid"), QByteArray("Cafe") }, { QStringLiteral("mode"), QStringLiteral("infrastructure") } } },
        { settingName, setting },
    };
    // Without this entry an 802.1X profile would lack the wireless security setting altogether.
    // invalidConnection_data() uses it: it asks an 802.1X profile for this very setting, which
    // then holds "key-mgmt" and no "eap" list.
    if (settingName == enterprise) {
        settings.insert(wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-eap") } });
    }
    // Each call makes a new uuid, so two rows that build their own profiles cannot see each
    // other's keyring items, which are looked up by uuid.
    return connectionProfile(newUuid(), wifiName, QStringLiteral("802-11-wireless"), settings);
}

// The given setting goes in unchecked, so an empty map yields a profile whose "vpn" setting exists
// but holds nothing. invalidConnection_data() depends on that difference from a profile with no
// "vpn" setting at all.
NMVariantMapMap vpnProfile(const QVariantMap &vpnSetting)
{
    return connectionProfile(newUuid(), vpnName, QStringLiteral("vpn"), { { vpn, vpnSetting } });
}

// Wrapping the map under its own type keeps it an a{ss}. Were it turned into a QVariantMap, it
// would travel as a{sv}, and describeValue() would no longer describe it as a string map.
QVariant stringMap(const NMStringMap &map)
{
    return QVariant::fromValue(map);
}

// A VPN setting as NetworkManager sends it: "data" and "secrets" as a{ss}.
QVariantMap pluginlessVpnSetting(const QString &passwordFlags, const NMStringMap &secrets = {})
{
    // The flags inside "data" are text, "1" and not 1u, because every value of an a{ss} is a
    // string. The flags of the other settings in this test are real unsigned numbers.
    QVariantMap setting {
        { QStringLiteral("service-type"), pluginlessVpn },
        { QStringLiteral("user-name"), QStringLiteral("hank") },
        { QStringLiteral("data"),
          stringMap({ { QStringLiteral("connection-type"), QStringLiteral("password") },
                      { QStringLiteral("password-flags"), passwordFlags },
                      { QStringLiteral("remote"), QStringLiteral("vpn.example.test") } }) },
    };
    // With no secrets the key is left out instead of being sent as an empty map. The row "from
    // neither, asks for password" needs a connection that says nothing about secrets.
    if (!secrets.isEmpty()) {
        setting.insert(QStringLiteral("secrets"), stringMap(secrets));
    }
    return setting;
}

// Works on its own copy, so the caller's setting can be used again for the profile and for the
// expected reply. An existing key is overwritten and a new one added: the SAE row turns "psk" from
// "made-up-sae-old" into "made-up-sae-new" and keeps the flags. Keys cannot be removed this way,
// which is why the LEAP rows spell out their reply.
QVariantMap with(QVariantMap setting, const QVariantMap &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        setting.insert(it.key(), it.value());
    }
    return setting;
}

// A QMap is walked in key order, so equal maps give equal text whatever order they were filled in.
// {remote: b, password: a} becomes "a{ss} password=a,remote=b", and an empty map becomes the bare
// prefix "a{ss} ".
QString describeStringMap(const NMStringMap &map)
{
    QStringList entries;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        entries.append(it.key() + QLatin1Char('=') + it.value());
    }
    return QStringLiteral("a{ss} ") + entries.join(QLatin1Char(','));
}

// WireGuard's peers, each dictionary's strings in key order.
QString describeMapList(const NMVariantMapList &list)
{
    // The dictionaries keep the order of the list, so two peers in swapped order compare as
    // different. Unlike describeValue(), this records no type for the single values: a number 1
    // and a text "1" both read "1" here.
    QStringList dictionaries;
    for (const QVariantMap &map : list) {
        QStringList entries;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            entries.append(it.key() + QLatin1Char('=') + it.value().toString());
        }
        dictionaries.append(entries.join(QLatin1Char(',')));
    }
    return QStringLiteral("aa{sv} ") + dictionaries.join(QLatin1Char(';'));
}

// A value with its type, as it came off the bus or as a test expects it, so
// that a string where a{ss} belongs shows up in the comparison.
QString describeValue(const QVariant &value)
{
    // Qt D-Bus leaves a container nested in a variant as an unread QDBusArgument, so a value from
    // a reply arrives in this form, while the expected value was built locally as a real map or
    // list. Both routes end in the same helper and so in the same text, which makes them
    // comparable.
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{ss}")) {
            return describeStringMap(qdbus_cast<NMStringMap>(argument));
        }
        if (argument.currentSignature() == QLatin1String("aa{sv}")) {
            return describeMapList(qdbus_cast<NMVariantMapList>(argument));
        }
        // For any other signature only the signature is told. Such a text does not match what a
        // locally built value gives, so an unforeseen type shows up as a difference and is not
        // passed over.
        return argument.currentSignature() + QStringLiteral(" (not read)");
    }
    if (value.userType() == qMetaTypeId<NMStringMap>()) {
        return describeStringMap(value.value<NMStringMap>());
    }
    if (value.userType() == qMetaTypeId<NMVariantMapList>()) {
        return describeMapList(value.value<NMVariantMapList>());
    }
    // toString() on a variant that holds a string list gives text only when the list has exactly
    // one entry. Joining by hand keeps a list such as "tls", "peap" visible, as "as tls,peap".
    if (value.userType() == QMetaType::QStringList) {
        return QStringLiteral("as ") + value.toStringList().join(QLatin1Char(','));
    }
    // The type name in front is what separates equal-looking values: a flag sent as 1u reads "uint
    // 1", while the same flag sent as text reads "QString 1".
    return QString::fromLatin1(value.typeName()) + QLatin1Char(' ') + value.toString();
}

// One line per key, in key order, for example "psk-flags: uint 1". QCOMPARE on two such lists
// names the first index that differs, which tells more than comparing the maps, where a
// QDBusArgument would never equal a local map.
QStringList describeSetting(const QVariantMap &setting)
{
    QStringList entries;
    for (auto it = setting.cbegin(); it != setting.cend(); ++it) {
        entries.append(it.key() + QStringLiteral(": ") + describeValue(it.value()));
    }
    return entries;
}

// The full label expected for a Wi-Fi secret the agent stored. For the key "psk" of the wireless
// security setting it is "Network secret for Cafe/802-11-wireless-security/psk".
QString wifiLabel(const QString &settingName, const QString &key)
{
    return QStringLiteral("Network secret for ") + wifiName + QLatin1Char('/') + settingName + QLatin1Char('/') + key;
}

// The label takes part in the comparison in keyringOf(), so the pieces are joined here exactly as
// the stored item has them. An added or dropped space would fail the rows that expect a newly
// stored VPN secret.
QString vpnLabel(const QString &key)
{
    return QStringLiteral("VPN") + key + QStringLiteral("secret for") + vpnName + pluginlessVpn + QStringLiteral("/vpn");
}

// One keyring item as "setting-name/setting-key = secret | label".
QString keyringEntry(const QString &settingName, const QString &key, const QString &secret, const QString &label)
{
    return settingName + QLatin1Char('/') + key + QStringLiteral(" = ") + secret + QStringLiteral(" | ") + label;
}

// Reads the items back in the same text form keyringEntry() gives the expected ones, so one
// QCOMPARE covers setting name, key, secret and label. The order is the one TestKeyring::itemsOf()
// delivers; a row that expects two items has to list them in that order.
QStringList keyringOf(const QString &uuid)
{
    QStringList entries;
    const QList<KeyringItem> items = TestKeyring::itemsOf(uuid);
    for (const KeyringItem &item : items) {
        // An item without the "setting-key" attribute shows the placeholder in the key's position,
        // so it cannot be mistaken for an item whose key is merely empty.
        entries.append(keyringEntry(
            item.attributes.value(QStringLiteral("setting-name")), item.attributes.value(QStringLiteral("setting-key"), keylessItem), item.secret, item.label));
    }
    return entries;
}

// A certificate's or key's URI as NetworkManager sends it: bytes, with a NUL at the end.
QByteArray uriBytes(const char *uri)
{
    // The constructor stops at the literal's own terminator, so the NUL that belongs to the value
    // has to be appended as one more byte. The result is one byte longer than the visible text.
    return QByteArray(uri) + '\0';
}

// The result says whether the item was stored, and callers pass it to QVERIFY so that a row does
// not go on without its precondition. The fixed label has a use as well: as long as an item still
// reads "seeded by the test", the agent has not written over it.
bool seedKeyring(const QString &uuid, const QString &settingName, const QString &key, const QString &secret)
{
    const QString label = QStringLiteral("seeded by the test");
    // The item is stored by its attributes directly, with "setting-key" left out, since
    // storeConnectionSecret() is called with a key. This gives prefill() an item that belongs to
    // the connection and the setting but does not say which secret it is.
    if (key == keylessItem) {
        return TestKeyring::store({ { QStringLiteral("connection-uuid"), uuid }, { QStringLiteral("setting-name"), settingName } }, label, secret);
    }
    return TestKeyring::storeConnectionSecret(uuid, settingName, key, secret, label);
}

// An expected log line in which `maskedValue` stands for one quoted value that
// is not the secret.
bool hasMaskedLine(const LogCapture &log, const QString &pattern)
{
    // Splitting at "*" leaves the literal parts, which are escaped one by one so that brackets and
    // dots in them are taken as they stand. A literal asterisk can therefore not be expected in a
    // line: each one becomes a placeholder.
    const QStringList parts = pattern.split(maskedValue);
    QStringList escaped;
    for (const QString &part : parts) {
        escaped.append(QRegularExpression::escape(part));
    }
    // The pattern [TavroSecretAgent] password: * "bob" turns into an expression that wants the
    // tag, any one quoted text, and then "bob", from the start of the line to its end. The
    // expression would match a quoted secret just as well; that the secret is absent is proved
    // elsewhere, by cleanup() and in vpnAnswered().
    const QRegularExpression line(QLatin1Char('^') + escaped.join(QStringLiteral("\"[^\"]*\"")) + QLatin1Char('$'));
    for (const LogCapture::Line &captured : log.lines()) {
        // Only debug messages count. The same text logged as a warning would not satisfy a row.
        if (captured.type == QtDebugMsg && line.match(captured.text).hasMatch()) {
            return true;
        }
    }
    return false;
}

// "Connect", which must close the dialog: a disabled button would leave it
// open until its own timer cancels it.
void confirm(PasswordDialogDriver &dialog)
{
    // QVERIFY2 returns from this helper only, not from the test that called it. A failure is
    // recorded and the calling script simply ends, so nothing that depends on a closed dialog
    // should follow a confirm().
    dialog.clickConnect();
    QVERIFY2(!dialog.isOpen(), "\"Connect\" left the dialog open");
}

// The picture of the prompt the current row shows, in the build folder.
QString screenshotPath(const QString &language)
{
    // mkpath() does nothing when the folder is already there, so the function can be called before
    // each picture. The macro has to be a string literal, as it is glued to other literals at
    // compile time.
    QDir().mkpath(QStringLiteral(TAVRO_SCREENSHOT_DIR));
    // The row's name becomes part of a file name, so each run of characters other than a-z and 0-9
    // shrinks to one dash: "gsm PIN longer than 8 digits" gives "gsm-pin-longer-than-8-digits".
    // Two rows of one test whose names differ only in capitals or punctuation would write to the
    // same file.
    QString row = QString::fromUtf8(QTest::currentDataTag()).toLower();
    row.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    // The test function leads the name, which keeps equal row names of different tests apart. The
    // row "cdma" of formPrompts() is saved as "formPrompts-cdma-en.png".
    return QStringLiteral(TAVRO_SCREENSHOT_DIR "/") + QString::fromUtf8(QTest::currentTestFunction()) + QLatin1Char('-') + row + QLatin1Char('-') + language +
        QStringLiteral(".png");
}

// Meant for the message of a failed check, where the name alone would not say why the agent
// refused.
QString errorOf(const AgentReply &reply)
{
    return reply.errorName + QLatin1Char(' ') + reply.errorMessage;
}
} // namespace

// Plays NetworkManager towards the registered agent and the user towards its dialogs. A "_data"
// slot builds profiles and expectations, and the slot of the same name runs once per row: it
// tracks the profile, sets up a DialogScript where a dialog is to be handled, sends GetSecrets,
// then compares the dialog, the reply, the keyring and the log as far as the test is about them.
// The agent is shared by all rows, while the log capture and the list of uuids start afresh for
// each.
class TestPrompting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void answered_data();
    void answered();
    void vpnAnswered_data();
    void vpnAnswered();
    void vpnAsksEveryMarkedSecret_data();
    void vpnAsksEveryMarkedSecret();
    void promptSaysWhatAsks_data();
    void promptSaysWhatAsks();
    void cancelled_data();
    void cancelled();
    void prefill_data();
    void prefill();
    void minimumLength_data();
    void minimumLength();
    void invalidConnection_data();
    void invalidConnection();
    void wepIndexOutOfRange_data();
    void wepIndexOutOfRange();
    void formPrompts_data();
    void formPrompts();
    void eapSecrets_data();
    void eapSecrets();
    void notices_data();
    void notices();

private:
    // Remembers the row's connection, so that cleanup() clears its keyring items.
    QString track(const NMVariantMapMap &profile);
    QString logText() const;

    // One agent serves the whole run, so it has to come back to a state in which it can take the
    // next request after a cancelled or refused one.
    std::unique_ptr<RegisteredAgent> m_agent;
    // Exists from init() to cleanup(), that is for one row. Outside that span it is null, so
    // logText() may only be called from a running test.
    std::unique_ptr<LogCapture> m_log;
    // Filled by track() and emptied by cleanup(). A profile that is not tracked leaves its keyring
    // items behind for the rest of the run.
    QStringList m_uuids;
};

void TestPrompting::initTestCase()
{
    // The answered-prompt lines are debug lines: they must be written to be checked.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    // Created after the filter rule is set, so the rule already holds for what the agent logs
    // while it starts and registers.
    m_agent = std::make_unique<RegisteredAgent>();
    // A failed check in initTestCase() makes Qt Test skip the rows, which spares a long series of
    // failures that would all mean the agent was not registered.
    QVERIFY(m_agent->waitForRegistration());
}

void TestPrompting::cleanupTestCase()
{
    // Ends the agent at a fixed point after the last row, instead of leaving it to the destruction
    // of the test object.
    m_agent.reset();
}

void TestPrompting::init()
{
    // A fresh capture per row: a line logged by an earlier row can neither satisfy hasMaskedLine()
    // nor count as a leak in this one.
    m_log = std::make_unique<LogCapture>();
}

void TestPrompting::cleanup()
{
    // The lines are copied out before the capture is dropped, but judged only at the end. Qt Test
    // calls cleanup() after a failed row too, so this looks for leaked secrets there as well.
    const QStringList leaked = m_log->linesContaining(secretMarker);
    m_log.reset();
    for (const QString &uuid : qAsConst(m_uuids)) {
        // QVERIFY leaves the function on failure, before the list is cleared, so the uuids stay
        // noted and are tried again after the next row.
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
    // Comes last on purpose: as a failing check returns at once, an earlier position would leave
    // this row's items in the keyring. It finds only secrets that contain the marker, so values
    // without it, such as the PIN and the short VPN code, are outside its reach.
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("secrets in the log:\n") + leaked.join(QLatin1Char('\n'))));
}

// Has to run before the test seeds the keyring or calls the agent. If a later check fails and the
// test returns early, cleanup() still knows which items to remove.
QString TestPrompting::track(const NMVariantMapMap &profile)
{
    const QString uuid = uuidOf(profile);
    m_uuids.append(uuid);
    return uuid;
}

// Puts the whole capture into the message of a failed check, so the reader sees what was logged in
// place of the expected line.
QString TestPrompting::logText() const
{
    return m_log->texts().join(QLatin1Char('\n'));
}

// Each row describes one request that the user answers. The flags in the setting decide what is
// expected of the keyring: 1u is agent-owned and leaves one item, 0u is system-owned and 2u is not
// saved, and both leave none. The typed text is put into a variable first, because the same value
// has to appear in the dialog, the reply and the keyring.
void TestPrompting::answered_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    // What the dialog shows: the user-name field (null: password-only form) and the password field.
    QTest::addColumn<QString>("shownUser");
    QTest::addColumn<QString>("shownPassword");
    // What the user types; a null user name is left as shown.
    QTest::addColumn<QString>("typedUser");
    QTest::addColumn<QString>("typedPassword");
    // The complete setting expected back and not just the secret, since answered() compares all of
    // its keys. Most rows derive it with with() from the setting they sent.
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<QStringList>("keyring");
    // A pattern for hasMaskedLine(), not a literal line.
    QTest::addColumn<QString>("answerLine");

    const QString keyMgmt = QStringLiteral("key-mgmt");
    const QString psk = QStringLiteral("psk");
    const QString eap = QStringLiteral("eap");
    const QString identity = QStringLiteral("identity");
    const QString password = QStringLiteral("password");
    const QString privateKeyPassword = QStringLiteral("private-key-password");
    const QString domain = QStringLiteral("domain-suffix-match");
    // The line for a prompt that has a password field only. Forms with a user name log that name
    // in quotes after the masked value, so those rows write out their own line.
    const QString passwordLine = QStringLiteral("[TavroSecretAgent] password: *");

    {
        // The connection holds no "psk", so the field is expected to open empty. "auth-alg" is
        // there to show that a key unrelated to the prompt comes back untouched.
        const QVariantMap setting { { keyMgmt, QStringLiteral("wpa-psk") },
                                    { QStringLiteral("psk-flags"), 1u },
                                    { QStringLiteral("auth-alg"), QStringLiteral("open") } };
        const QString typed = QStringLiteral("made-up-psk-one");
        QTest::newRow("WPA-PSK, agent-owned") << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QString() << QString() << QString() << typed
                                              << with(setting, { { psk, typed } })
                                              << QStringList { keyringEntry(wirelessSecurity, psk, typed, wifiLabel(wirelessSecurity, psk)) } << passwordLine;
    }
    {
        // The old key sits in the connection itself, and it must appear in the field although the
        // keyring has nothing for this connection. With flags 0u the new key goes into the reply
        // only.
        const QVariantMap setting { { keyMgmt, QStringLiteral("sae") }, { QStringLiteral("psk-flags"), 0u }, { psk, QStringLiteral("made-up-sae-old") } };
        const QString typed = QStringLiteral("made-up-sae-new");
        QTest::newRow("SAE, system-owned, pre-filled from the connection")
            << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QString() << QStringLiteral("made-up-sae-old") << QString() << typed
            << with(setting, { { psk, typed } }) << QStringList() << passwordLine;
    }
    {
        // "wep-tx-keyidx" is missing, and the secret is then expected under "wep-key0", both in
        // the reply and in the keyring.
        const QVariantMap setting { { keyMgmt, QStringLiteral("none") },
                                    { QStringLiteral("wep-key-flags"), 1u },
                                    { QStringLiteral("auth-alg"), QStringLiteral("shared") } };
        const QString typed = QStringLiteral("made-up-wep13");
        const QString key = QStringLiteral("wep-key0");
        QTest::newRow("WEP without index, agent-owned")
            << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QString() << QString() << QString() << typed << with(setting, { { key, typed } })
            << QStringList { keyringEntry(wirelessSecurity, key, typed, wifiLabel(wirelessSecurity, key)) } << passwordLine;
    }
    {
        // Index 3 selects "wep-key3". The "wep-key0" the connection also holds must not be offered
        // in the field, which is why the shown password is empty, and it must come back unchanged
        // next to the new key.
        const QVariantMap setting { { keyMgmt, QStringLiteral("none") },
                                    { QStringLiteral("wep-tx-keyidx"), 3u },
                                    { QStringLiteral("wep-key-flags"), 1u },
                                    { QStringLiteral("wep-key0"), QStringLiteral("made-up-wep-0") } };
        const QString typed = QStringLiteral("made-up-wep-3");
        const QString key = QStringLiteral("wep-key3");
        QTest::newRow("WEP index 3, agent-owned") << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QString() << QString() << QString() << typed
                                                  << with(setting, { { key, typed } })
                                                  << QStringList { keyringEntry(wirelessSecurity, key, typed, wifiLabel(wirelessSecurity, key)) }
                                                  << passwordLine;
    }
    {
        // A "key-mgmt" of "passphrase" is expected to lead to the same WEP form and the same
        // "wep-key0" as "none" does. Flags 2u keep the answer out of the keyring.
        const QVariantMap setting { { keyMgmt, QStringLiteral("passphrase") },
                                    { QStringLiteral("wep-key-flags"), 2u },
                                    { QStringLiteral("wep-key0"), QStringLiteral("made-up-wep-old") } };
        const QString typed = QStringLiteral("made-up-wep-new");
        QTest::newRow("WEP passphrase, not saved") << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QString()
                                                   << QStringLiteral("made-up-wep-old") << QString() << typed
                                                   << with(setting, { { QStringLiteral("wep-key0"), typed } }) << QStringList() << passwordLine;
    }
    {
        // The LEAP reply is written out because it is not the sent setting plus a secret: it holds
        // just the password, its flags and the user name, without "key-mgmt" and "auth-alg". The
        // changed name "bob" goes into the reply and the log line, while the keyring gets the
        // password alone.
        const QVariantMap setting { { keyMgmt, QStringLiteral("ieee8021x") },
                                    { QStringLiteral("auth-alg"), QStringLiteral("leap") },
                                    { QStringLiteral("leap-username"), QStringLiteral("ann") },
                                    { QStringLiteral("leap-password-flags"), 1u } };
        const QString typed = QStringLiteral("made-up-leap");
        const QString key = QStringLiteral("leap-password");
        QTest::newRow("LEAP, agent-owned, user name changed")
            << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QStringLiteral("ann") << QString() << QStringLiteral("bob") << typed
            << QVariantMap { { key, typed }, { QStringLiteral("leap-password-flags"), 1u }, { QStringLiteral("leap-username"), QStringLiteral("bob") } }
            << QStringList { keyringEntry(wirelessSecurity, key, typed, wifiLabel(wirelessSecurity, key)) }
            << QStringLiteral("[TavroSecretAgent] password: * \"bob\"");
    }
    {
        // The connection names no flags, yet the reply must carry "leap-password-flags" as 0u, and
        // nothing may be stored. The user name is left as shown, so "ann" comes back.
        const QVariantMap setting { { keyMgmt, QStringLiteral("ieee8021x") },
                                    { QStringLiteral("leap-username"), QStringLiteral("ann") },
                                    { QStringLiteral("leap-password"), QStringLiteral("made-up-leap-old") } };
        const QString typed = QStringLiteral("made-up-leap-new");
        QTest::newRow("LEAP without flags") << wifiProfile(wirelessSecurity, setting) << wirelessSecurity << QStringLiteral("ann")
                                            << QStringLiteral("made-up-leap-old") << QString() << typed
                                            << QVariantMap { { QStringLiteral("leap-password"), typed },
                                                             { QStringLiteral("leap-password-flags"), 0u },
                                                             { QStringLiteral("leap-username"), QStringLiteral("ann") } }
                                            << QStringList() << QStringLiteral("[TavroSecretAgent] password: * \"ann\"");
    }
    {
        // For 802.1X the setting comes back whole again, including the "eap" list and
        // "phase2-auth", with only the password added.
        const QVariantMap setting { { eap, QStringList { QStringLiteral("peap") } },
                                    { identity, QStringLiteral("carol") },
                                    { QStringLiteral("phase2-auth"), QStringLiteral("mschapv2") },
                                    { QStringLiteral("password-flags"), 1u } };
        const QString typed = QStringLiteral("made-up-peap");
        QTest::newRow("PEAP, agent-owned") << wifiProfile(enterprise, setting) << enterprise << QStringLiteral("carol") << QString() << QString() << typed
                                           << with(setting, { { password, typed } })
                                           << QStringList { keyringEntry(enterprise, password, typed, wifiLabel(enterprise, password)) }
                                           << QStringLiteral("[TavroSecretAgent] password: * \"carol\"");
    }
    {
        // Both fields are changed here: the new identity replaces the old one in the reply, and
        // flags 2u keep the new password out of the keyring.
        const QVariantMap setting { { eap, QStringList { QStringLiteral("ttls") } },
                                    { identity, QStringLiteral("dave") },
                                    { password, QStringLiteral("made-up-ttls-old") },
                                    { QStringLiteral("password-flags"), 2u } };
        const QString typed = QStringLiteral("made-up-ttls-new");
        QTest::newRow("TTLS, not saved, identity changed")
            << wifiProfile(enterprise, setting) << enterprise << QStringLiteral("dave") << QStringLiteral("made-up-ttls-old") << QStringLiteral("erin") << typed
            << with(setting, { { identity, QStringLiteral("erin") }, { password, typed } }) << QStringList()
            << QStringLiteral("[TavroSecretAgent] password: * \"erin\"");
    }
    {
        // The order of the "eap" list counts: with "tls" in front, the answer belongs to
        // "private-key-password", not to "password". No flags are given, and no item may be
        // stored. The reply also gains an empty "domain-suffix-match", which the log line shows as
        // a second, empty pair of quotes.
        const QVariantMap setting { { eap, QStringList { QStringLiteral("tls"), QStringLiteral("peap") } }, { identity, QStringLiteral("ivy") } };
        const QString typed = QStringLiteral("made-up-two-methods");
        QTest::newRow("two EAP methods: the first, TLS, asks its key's password")
            << wifiProfile(enterprise, setting) << enterprise << QStringLiteral("ivy") << QString() << QString() << typed
            << with(setting, { { privateKeyPassword, typed }, { domain, QString() } }) << QStringList()
            << QStringLiteral("[TavroSecretAgent] tls password: * \"ivy\" \"\"");
    }
    {
        // Here the connection has a "domain-suffix-match" of its own. It must come back as it was
        // and appear as the last quoted value of the log line.
        const QVariantMap setting { { eap, QStringList { QStringLiteral("tls") } },
                                    { identity, QStringLiteral("frank@example.test") },
                                    { domain, QStringLiteral("example.test") },
                                    { QStringLiteral("private-key-password-flags"), 1u } };
        const QString typed = QStringLiteral("made-up-tls-key");
        QTest::newRow("TLS with domain-suffix-match, agent-owned")
            << wifiProfile(enterprise, setting) << enterprise << QStringLiteral("frank@example.test") << QString() << QString() << typed
            << with(setting, { { privateKeyPassword, typed } })
            << QStringList { keyringEntry(enterprise, privateKeyPassword, typed, wifiLabel(enterprise, privateKeyPassword)) }
            << QStringLiteral("[TavroSecretAgent] tls password: * \"frank@example.test\" \"example.test\"");
    }
    {
        // The counterpart of the row above: the key is absent from the connection, and an empty
        // one is expected in the reply. It has to be given as an empty QString, because
        // describeValue() compares the type too.
        const QVariantMap setting { { eap, QStringList { QStringLiteral("tls") } },
                                    { identity, QStringLiteral("gina") },
                                    { privateKeyPassword, QStringLiteral("made-up-tls-old") },
                                    { QStringLiteral("private-key-password-flags"), 0u } };
        const QString typed = QStringLiteral("made-up-tls-new");
        QTest::newRow("TLS without domain-suffix-match, system-owned")
            << wifiProfile(enterprise, setting) << enterprise << QStringLiteral("gina") << QStringLiteral("made-up-tls-old") << QString() << typed
            << with(setting, { { privateKeyPassword, typed }, { domain, QString() } }) << QStringList()
            << QStringLiteral("[TavroSecretAgent] tls password: * \"gina\" \"\"");
    }
}

// Sends one request, lets the script fill in the form while the request is pending, and then
// compares the four places a secret could reach: dialog, reply, keyring and log.
void TestPrompting::answered()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, shownUser);
    QFETCH(QString, shownPassword);
    QFETCH(QString, typedUser);
    QFETCH(QString, typedPassword);
    QFETCH(QVariantMap, reply);
    QFETCH(QStringList, keyring);
    QFETCH(QString, answerLine);

    const QString uuid = track(profile);
    // The script writes into these variables through references, so they are declared before it
    // and outlive it. "twoFields" starts as false, but a dialog that never opens is already caught
    // by the check on dialogsSeen().
    QString title;
    bool twoFields = false;
    QString user;
    QString password;
    // What the dialog shows is read before anything is typed, since typing changes the very fields
    // the row wants to see in their first state.
    DialogScript script([&](PasswordDialogDriver &dialog) {
        title = dialog.title();
        twoFields = dialog.hasUserNameField();
        user = dialog.userName();
        password = dialog.password();
        // Null and empty mean different things here: a null name leaves the field alone, which
        // also matters for the password-only forms, where there is no such field to type into.
        if (!typedUser.isNull()) {
            dialog.typeUserName(typedUser);
        }
        dialog.typePassword(typedPassword);
        confirm(dialog);
    });

    // The call hands back the finished reply, so nothing after it can operate the dialog. That is
    // why the script has to be in place beforehand.
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, settingName, {}, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(title, wifiName);
    // A null expected name stands for a form without a user-name field. The comparison of the name
    // itself could not tell this, because QString treats null and empty as equal.
    QCOMPARE(twoFields, !shownUser.isNull());
    QCOMPARE(user, shownUser);
    QCOMPARE(password, shownPassword);

    // The reply must hold the setting that was asked for and no other, even though the profile
    // that was sent contains several.
    QCOMPARE(answer.secrets.keys(), QStringList { settingName });
    QCOMPARE(describeSetting(answer.secrets.value(settingName)), describeSetting(reply));
    QCOMPARE(keyringOf(uuid), keyring);
    QVERIFY2(hasMaskedLine(*m_log, answerLine), qPrintable(logText()));
}

// These rows differ in where the shown password comes from: the keyring, the connection's a{ss},
// the connection's text form, or nowhere. Only the expected secrets are listed, as vpnAnswered()
// derives the rest of the reply from the profile.
void TestPrompting::vpnAnswered_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    // A keyring item of the connection ("key=secret"), or none.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownPassword");
    // Null: the shown password is confirmed as it is.
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<NMStringMap>("replySecrets");
    QTest::addColumn<QStringList>("keyring");

    const QString password = QStringLiteral("password");
    {
        // A one-time code: shorter than a Wi-Fi key, and confirmed as the
        // keyring gave it, which then needs no second write.
        const QString code = QStringLiteral("k7q2x9");
        // The connection has a password of its own as well, but the code from the keyring is the
        // one to be shown. The expected item still carries the label "seeded by the test"; had the
        // agent stored the confirmed code again, its own label would stand there.
        QTest::newRow("from the keyring's entry, short code confirmed")
            << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"), { { password, QStringLiteral("made-up-vpn-own") } })) << password + QLatin1Char('=') + code
            << code << QString() << NMStringMap { { password, code } }
            << QStringList { keyringEntry(vpn, password, code, QStringLiteral("seeded by the test")) };
    }
    {
        // Flags "2" with a secret in the connection: the old value is shown, the new one is
        // returned, and the keyring stays empty.
        const QString typed = QStringLiteral("made-up-vpn-new");
        QTest::newRow("from the connection's own a{ss}, not saved")
            << vpnProfile(pluginlessVpnSetting(QStringLiteral("2"), { { password, QStringLiteral("made-up-vpn-old") } })) << QString()
            << QStringLiteral("made-up-vpn-old") << typed << NMStringMap { { password, typed } } << QStringList();
    }
    {
        // "data" and "secrets" are each a single string of key=value pairs here and not a{ss}. The
        // reply is expected to keep "data" as that string, while "secrets" turns into an a{ss}.
        const QVariantMap textForm {
            { QStringLiteral("service-type"), pluginlessVpn },
            { QStringLiteral("data"), QStringLiteral("remote=vpn.example.test,password-flags=1") },
            { QStringLiteral("secrets"), QStringLiteral("password=made-up-text-old") },
        };
        // The typed password contains an "=" itself. It must reach the reply and the keyring whole
        // and not be cut at the separator of the text form.
        const QString typed = QStringLiteral("made-up-text=new");
        QTest::newRow("from the connection's own text, agent-owned")
            << vpnProfile(textForm) << QString() << QStringLiteral("made-up-text-old") << typed << NMStringMap { { password, typed } }
            << QStringList { keyringEntry(vpn, password, typed, vpnLabel(password)) };
    }
    {
        // Neither keyring nor connection names a secret, so the field opens empty. The answer is
        // still expected under the key "password".
        const QString typed = QStringLiteral("made-up-vpn-first");
        QTest::newRow("from neither, asks for password")
            << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"))) << QString() << QString() << typed << NMStringMap { { password, typed } }
            << QStringList { keyringEntry(vpn, password, typed, vpnLabel(password)) };
    }
}

void TestPrompting::vpnAnswered()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, stored);
    QFETCH(QString, shownPassword);
    QFETCH(QString, typedPassword);
    QFETCH(NMStringMap, replySecrets);
    QFETCH(QStringList, keyring);

    const QString uuid = track(profile);
    QStringList hints;
    uint flags = allowInteraction;
    if (!stored.isEmpty()) {
        // The column is split at its first "=" only: "password=k7q2x9" gives the key "password"
        // and the secret "k7q2x9", and a secret with a further "=" would stay in one piece.
        const QString key = stored.section(QLatin1Char('='), 0, 0);
        QVERIFY(seedKeyring(uuid, vpn, key, stored.section(QLatin1Char('='), 1)));
        // A stored secret that matches the hints is only asked for again on request.
        hints = QStringList { key };
        flags |= requestNew;
    }
    // The title and "twoFields" start with values the checks below reject, so they cannot pass on
    // account of a dialog that was never looked at.
    QString title = QStringLiteral("not shown");
    bool twoFields = true;
    QStringList labels;
    QString password;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        title = dialog.title();
        twoFields = dialog.hasUserNameField();
        labels = dialog.labelTexts();
        password = dialog.password();
        // For a null text nothing is typed, and "Connect" confirms what the agent filled in. That
        // is how the keyring row shows that a pre-filled value alone is enough.
        if (!typedPassword.isNull()) {
            dialog.typePassword(typedPassword);
        }
        confirm(dialog);
    });

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, hints, flags);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), 1);
    // The prompt names the VPN and says it is one.
    QCOMPARE(title, vpnName);
    QVERIFY2(labels.contains(QStringLiteral("VPN authentication required")), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY2(labels.contains(QStringLiteral("VPN connection Office needs password")), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY(!twoFields);
    QCOMPARE(password, shownPassword);

    // The connection's whole "vpn" setting, "secrets" replaced by an a{ss} of the one secret.
    QCOMPARE(answer.secrets.keys(), QStringList { vpn });
    // Starts from the setting that was sent, so each key besides "secrets" has to come back with
    // its value and type. insert() replaces the old secrets, which means a secret of the
    // connection that is still in the reply would be noticed.
    QVariantMap expected = profile.value(vpn);
    expected.insert(QStringLiteral("secrets"), stringMap(replySecrets));
    QCOMPARE(describeSetting(answer.secrets.value(vpn)), describeSetting(expected));
    QCOMPARE(keyringOf(uuid), keyring);
    QVERIFY2(hasMaskedLine(*m_log, QStringLiteral("[TavroSecretAgent] vpn password: *")), qPrintable(logText()));
    // first() needs a map with at least one entry, so each row has to expect a secret.
    const QString secret = replySecrets.first();
    // The short code of the first row does not contain the marker, so the search in cleanup()
    // would miss it. Looking for the secret itself covers that row as well.
    QVERIFY2(m_log->linesContaining(secret).isEmpty(), qPrintable(m_log->linesContaining(secret).join(QLatin1Char('\n'))));
}

// The "-flags" entries in "data" decide which secrets get a row in the form. The lists for labels,
// shown values and typed values run in parallel: index 0 of each belongs to the same form row.
void TestPrompting::vpnAsksEveryMarkedSecret_data()
{
    QTest::addColumn<NMStringMap>("data");
    QTest::addColumn<NMStringMap>("ownSecrets");
    // One row of the form each: its label, what it shows, what is typed.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("keyring");

    const QString password = QStringLiteral("password");
    const QString certPass = QStringLiteral("cert-pass");
    const QString remote = QStringLiteral("remote");
    const QString host = QStringLiteral("vpn.example.test");
    const QString typedPassword = QStringLiteral("made-up-pw-typed");
    // Of four marked secrets two are asked: "password" with 1 and "cert-pass" with 2. The "5" of
    // "otp" is 4 + 1, not required and agent-owned, and the 4 is enough to leave it out; the "0"
    // is system-owned. The rows of the form are expected in key order, so "cert-pass" comes first.
    // Only the agent-owned password ends up in the keyring.
    QTest::newRow("agent-owned and not saved, each by its key; not required and system-owned not asked")
        << NMStringMap { { remote, host },
                         { QStringLiteral("password-flags"), QStringLiteral("1") },
                         { QStringLiteral("cert-pass-flags"), QStringLiteral("2") },
                         { QStringLiteral("otp-flags"), QStringLiteral("5") },
                         { QStringLiteral("http-proxy-password-flags"), QStringLiteral("0") } }
        << NMStringMap { { certPass, QStringLiteral("made-up-cert-old") } } << QStringList { certPass, password }
        << QStringList { QStringLiteral("made-up-cert-old"), QString() } << QStringList { QStringLiteral("made-up-cert-typed"), typedPassword }
        << QStringList { keyringEntry(vpn, password, typedPassword, vpnLabel(password)) };
    // No "-flags" entry exists, so the secret to ask for is taken from the connection's own
    // "secrets": "cert-pass", not the usual "password". With no flag that makes it agent-owned, it
    // is not stored.
    QTest::newRow("nothing marked: the secret the connection names")
        << NMStringMap { { remote, host } } << NMStringMap { { certPass, QStringLiteral("made-up-cert-named") } } << QStringList { certPass }
        << QStringList { QStringLiteral("made-up-cert-named") } << QStringList { QStringLiteral("made-up-cert-retyped") } << QStringList();
}

void TestPrompting::vpnAsksEveryMarkedSecret()
{
    QFETCH(NMStringMap, data);
    QFETCH(NMStringMap, ownSecrets);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, keyring);

    // The profile is put together here and not in the data function, so a row consists of just the
    // two maps it is about.
    const NMVariantMapMap profile = vpnProfile({ { QStringLiteral("service-type"), pluginlessVpn },
                                                 { QStringLiteral("data"), stringMap(data) },
                                                 { QStringLiteral("secrets"), stringMap(ownSecrets) } });
    const QString uuid = track(profile);
    QStringList seenLabels;
    QStringList seenValues;
    QStringList kinds;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        // PasswordDialogDriver is used for the dialog as a whole, FormDriver for its rows by
        // index. The values are taken before typing, because they are compared with what the agent
        // filled in.
        FormDriver form(dialog.dialog());
        seenLabels = form.labels();
        seenValues = form.values();
        kinds = form.kinds();
        // Bounded by both counts, so a form with more or fewer rows than expected neither types
        // into a missing row nor reads past the end of the list. The comparison of the labels
        // reports such a form afterwards.
        for (int row = 0; row < form.rowCount() && row < typed.size(); ++row) {
            form.type(row, typed.at(row));
        }
        confirm(dialog);
    });

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, {}, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(seenLabels, labels);
    QCOMPARE(seenValues, shown);
    // Every expected row has to be of the kind "secret"; a row that showed its text in the clear
    // as another kind would make the count too small.
    QCOMPARE(kinds.count(QStringLiteral("secret")), labels.size());
    NMStringMap replied;
    // Runs over the labels but reads "typed" at the same index, so a row must give both lists the
    // same length.
    for (int row = 0; row < labels.size(); ++row) {
        replied.insert(labels.at(row), typed.at(row));
    }
    QCOMPARE(describeValue(answer.secrets.value(vpn).value(QStringLiteral("secrets"))), describeStringMap(replied));
    QCOMPARE(keyringOf(uuid), keyring);
}

// The same 802.1X setting is sent once inside a Wi-Fi profile and once inside a wired one. The
// texts must follow the kind of connection, not the setting that was asked for.
void TestPrompting::promptSaysWhatAsks_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");

    const QString wifiTitle = QStringLiteral("Wi-Fi authentication required");
    const QString wifiTip = QStringLiteral("Access wireless networks Cafe needs password or encryption key");
    const QString wiredName = QStringLiteral("Office LAN");
    const QString wiredTitle = QStringLiteral("Wired authentication required");
    const QString wiredTip = QStringLiteral("Wired network Office LAN needs password");
    const QVariantMap peap { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                             { QStringLiteral("identity"), QStringLiteral("alice") },
                             { QStringLiteral("password-flags"), 1u } };
    const QVariantMap tls { { QStringLiteral("eap"), QStringList { QStringLiteral("tls") } },
                            { QStringLiteral("identity"), QStringLiteral("alice") },
                            { QStringLiteral("private-key-password-flags"), 1u } };
    // Captures by reference, which is fine as long as it is called only within this function. The
    // empty "802-3-ethernet" entry gives the profile the setting that matches its type.
    const auto wired = [&](const QVariantMap &setting) {
        return connectionProfile(newUuid(), wiredName, QStringLiteral("802-3-ethernet"), { { QStringLiteral("802-3-ethernet"), {} }, { enterprise, setting } });
    };

    QTest::newRow("WPA-PSK") << wifiProfile(wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") } }) << wirelessSecurity << wifiTitle
                             << wifiTip;
    QTest::newRow("LEAP") << wifiProfile(
                                 wirelessSecurity,
                                 { { QStringLiteral("key-mgmt"), QStringLiteral("ieee8021x") }, { QStringLiteral("leap-username"), QStringLiteral("al") } })
                          << wirelessSecurity << wifiTitle << wifiTip;
    QTest::newRow("802.1X over Wi-Fi") << wifiProfile(enterprise, peap) << enterprise << wifiTitle << wifiTip;
    QTest::newRow("wired 802.1X, PEAP") << wired(peap) << enterprise << wiredTitle << wiredTip;
    QTest::newRow("wired 802.1X, TLS key password") << wired(tls) << enterprise << wiredTitle << wiredTip;
    QTest::newRow("VPN") << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"))) << vpn << QStringLiteral("VPN authentication required")
                         << QStringLiteral("VPN connection Office needs password");
}

void TestPrompting::promptSaysWhatAsks()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, title);
    QFETCH(QString, tip);

    track(profile);
    // Sent asynchronously, unlike in most tests here: the call stays pending while the test itself
    // waits for the dialog, reads it and cancels it, with no script involved.
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(profile, settingName, {}, allowInteraction);
    PasswordDialogDriver dialog(PasswordDialogDriver::waitForActiveDialog());
    // The wait may end without a dialog. This check must come before the first access through the
    // driver.
    QVERIFY(dialog.dialog());
    const QStringList labels = dialog.labelTexts();
    const QString windowTitle = dialog.title();
    dialog.clickCancel();
    // Reading the texts is finished by now, so the dialog may go. Waiting for the reply proves
    // that cancelling ended the request, and it keeps a pending request from reaching into the
    // next row.
    QCOMPARE(AgentCaller::waitForReply(call).errorName, userCanceled);

    // The window's title is the connection's "id", whichever setting was asked for.
    QCOMPARE(windowTitle, profile.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString());
    QVERIFY2(labels.contains(title), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY2(labels.contains(tip), qPrintable(labels.join(QLatin1Char('|'))));
}

// The rows cover each kind of prompt with both ways out of it. Where a key is stored, cancelling
// must still be reported as cancelling and must not fall back to the stored secret.
void TestPrompting::cancelled_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    // The secret key of a keyring item seeded beforehand and named in the hints, or none.
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<bool>("escape"); // Escape rather than the "Cancel" button
    QTest::addColumn<QString>("explanation");

    // These texts are compared letter for letter with the error message of the reply and looked up
    // in the log, so they have to change together with the agent's.
    const QString wireless = QStringLiteral("user cancel get wireless secret");
    const QString enterprice = QStringLiteral("user cancel get enterprice wireless secret");
    const QString vpnText = QStringLiteral("user canceled get vpn secret");
    const QString keyMgmt = QStringLiteral("key-mgmt");
    const QString eap = QStringLiteral("eap");

    QTest::newRow("WPA-PSK, Cancel") << wifiProfile(wirelessSecurity, { { keyMgmt, QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } })
                                     << wirelessSecurity << QString() << false << wireless;
    QTest::newRow("SAE with a stored key, Escape") << wifiProfile(wirelessSecurity, { { keyMgmt, QStringLiteral("sae") }, { QStringLiteral("psk-flags"), 1u } })
                                                   << wirelessSecurity << QStringLiteral("psk") << true << wireless;
    QTest::newRow("WEP index 3, Cancel") << wifiProfile(wirelessSecurity,
                                                        { { keyMgmt, QStringLiteral("none") },
                                                          { QStringLiteral("wep-tx-keyidx"), 3u },
                                                          { QStringLiteral("wep-key-flags"), 1u } })
                                         << wirelessSecurity << QString() << false << wireless;
    QTest::newRow("LEAP, Escape") << wifiProfile(wirelessSecurity,
                                                 { { keyMgmt, QStringLiteral("ieee8021x") },
                                                   { QStringLiteral("leap-username"), QStringLiteral("ann") },
                                                   { QStringLiteral("leap-password-flags"), 1u } })
                                  << wirelessSecurity << QString() << true << wireless;
    QTest::newRow("PEAP with a stored password, Cancel") << wifiProfile(enterprise,
                                                                        { { eap, QStringList { QStringLiteral("peap") } },
                                                                          { QStringLiteral("identity"), QStringLiteral("carol") },
                                                                          { QStringLiteral("password-flags"), 1u } })
                                                         << enterprise << QStringLiteral("password") << false << enterprice;
    QTest::newRow("TLS, Escape") << wifiProfile(enterprise,
                                                { { eap, QStringList { QStringLiteral("tls") } },
                                                  { QStringLiteral("identity"), QStringLiteral("frank") },
                                                  { QStringLiteral("private-key-password-flags"), 1u } })
                                 << enterprise << QString() << true << enterprice;
    QTest::newRow("VPN, Cancel") << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"))) << vpn << QString() << false << vpnText;
    QTest::newRow("VPN with a stored password, Escape")
        << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"))) << vpn << QStringLiteral("password") << true << vpnText;
    const QString gsm = QStringLiteral("gsm");
    // Both the password and the PIN are marked as agent-owned, and the row's hint picks the
    // password.
    const NMVariantMapMap mobile =
        connectionProfile(newUuid(), lineName, gsm, { { gsm, { { QStringLiteral("password-flags"), 1u }, { QStringLiteral("pin-flags"), 1u } } } });
    QTest::newRow("gsm with a stored password, Cancel") << mobile << gsm << QStringLiteral("password") << false << QStringLiteral("user cancel get gsm secret");
    QTest::newRow("WireGuard, Escape") << connectionProfile(newUuid(),
                                                            lineName,
                                                            QStringLiteral("wireguard"),
                                                            { { QStringLiteral("wireguard"), { { QStringLiteral("private-key-flags"), 1u } } } })
                                       << QStringLiteral("wireguard") << QString() << true << QStringLiteral("user cancel get wireguard secret");
}

// Cancelling must have three results: one error reply, an unchanged keyring and a warning in the
// log. The row's explanation is checked in the reply and in the log.
void TestPrompting::cancelled()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, storedKey);
    QFETCH(bool, escape);
    QFETCH(QString, explanation);

    const QString uuid = track(profile);
    QStringList hints;
    uint flags = allowInteraction;
    if (!storedKey.isEmpty()) {
        // With a secret in the keyring the agent could answer without asking. Naming the key as
        // hint and adding RequestNew makes it ask, so that there is a dialog to cancel.
        QVERIFY(seedKeyring(uuid, settingName, storedKey, QStringLiteral("made-up-stored-secret")));
        hints = QStringList { storedKey };
        flags |= requestNew;
    }
    // Taken after seeding, so the comparison at the end covers both an item that vanished and one
    // that was added.
    const QStringList before = keyringOf(uuid);
    // Must be listening before the request goes out, since it counts the answers seen on the bus.
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    DialogScript script([&](PasswordDialogDriver &dialog) {
        // Text is typed before the dialog is dismissed, so there is something that could leak. It
        // carries the marker: if it were logged, cleanup() would find it, and if it were stored,
        // the keyring comparison would.
        dialog.typePassword(QStringLiteral("made-up-never-sent"));
        if (escape) {
            dialog.pressEscape();
        } else {
            dialog.clickCancel();
        }
    });

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, settingName, hints, flags);
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answer.errorName, userCanceled);
    QCOMPARE(answer.errorMessage, explanation);
    // The caller gets to see only one reply per call, so a second one, sent for instance by a
    // close handler after the cancel handler, would go unnoticed without looking at the bus.
    QCOMPARE(monitor.settledAnswerCount(m_agent->networkManager(), QStringLiteral("GetSecrets")), 1);
    QCOMPARE(keyringOf(uuid), before);
    QVERIFY2(m_log->contains(QtWarningMsg, explanation), qPrintable(logText()));
}

// The rule behind the rows: a keyring item that names the key and has a non-empty secret wins;
// otherwise the connection's own value is shown. An empty secret and an item without "setting-key"
// are the two ways to fall back, and the rows try them on several kinds of prompt.
void TestPrompting::prefill_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QString>("storedKey"); // the key of the seeded item, or keylessItem
    QTest::addColumn<QString>("storedSecret");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shownUser");
    QTest::addColumn<QString>("shownPassword");

    const QString keyMgmt = QStringLiteral("key-mgmt");
    const QString psk = QStringLiteral("psk");
    const QString eap = QStringLiteral("eap");
    const QString password = QStringLiteral("password");
    const QString fromKeyring = QStringLiteral("made-up-from-keyring");
    const QString own = QStringLiteral("made-up-own-secret");
    const QVariantMap pskSetting { { keyMgmt, QStringLiteral("wpa-psk") }, { psk, own } };

    QTest::newRow("PSK: the keyring's value wins") << wifiProfile(wirelessSecurity, pskSetting) << wirelessSecurity << psk << fromKeyring << psk << QString()
                                                   << fromKeyring;
    // The item exists and matches the hint, but its secret is empty. The field must then show the
    // connection's "psk" and not stay blank.
    QTest::newRow("PSK: an empty keyring value falls back")
        << wifiProfile(wirelessSecurity, pskSetting) << wirelessSecurity << psk << QString() << psk << QString() << own;
    QTest::newRow("PSK: a keyring item without setting-key falls back")
        << wifiProfile(wirelessSecurity, pskSetting) << wirelessSecurity << keylessItem << fromKeyring << psk << QString() << own;
    // "wep-key0" is a decoy. With index 3 neither it nor the connection's own "wep-key3" may be
    // shown, as the keyring has a value for "wep-key3".
    QTest::newRow("WEP index 3: the keyring's value wins")
        << wifiProfile(wirelessSecurity,
                       { { keyMgmt, QStringLiteral("none") },
                         { QStringLiteral("wep-tx-keyidx"), 3u },
                         { QStringLiteral("wep-key0"), QStringLiteral("made-up-wep-zero") },
                         { QStringLiteral("wep-key3"), own } })
        << wirelessSecurity << QStringLiteral("wep-key3") << fromKeyring << QStringLiteral("wep-key3") << QString() << fromKeyring;
    // The two fields are filled from different sources: the keyring provides the password, while
    // the user name comes from the connection.
    QTest::newRow("LEAP: the keyring's password, the connection's user name")
        << wifiProfile(wirelessSecurity,
                       { { keyMgmt, QStringLiteral("ieee8021x") },
                         { QStringLiteral("leap-username"), QStringLiteral("ann") },
                         { QStringLiteral("leap-password"), own } })
        << wirelessSecurity << QStringLiteral("leap-password") << fromKeyring << QStringLiteral("leap-password") << QStringLiteral("ann") << fromKeyring;
    QTest::newRow("PEAP: the keyring's value wins") << wifiProfile(enterprise,
                                                                   { { eap, QStringList { QStringLiteral("peap") } },
                                                                     { QStringLiteral("identity"), QStringLiteral("carol") },
                                                                     { password, own } })
                                                    << enterprise << password << fromKeyring << password << QStringLiteral("carol") << fromKeyring;
    QTest::newRow("TLS: an empty keyring value falls back")
        << wifiProfile(enterprise,
                       { { eap, QStringList { QStringLiteral("tls") } },
                         { QStringLiteral("identity"), QStringLiteral("frank") },
                         { QStringLiteral("private-key-password"), own } })
        << enterprise << QStringLiteral("private-key-password") << QString() << QStringLiteral("private-key-password") << QStringLiteral("frank") << own;
    QTest::newRow("VPN: the keyring's value wins") << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"), { { password, own } })) << vpn << password
                                                   << fromKeyring << password << QString() << fromKeyring;
    QTest::newRow("VPN: a keyring item without setting-key falls back")
        << vpnProfile(pluginlessVpnSetting(QStringLiteral("1"), { { password, own } })) << vpn << keylessItem << fromKeyring << password << QString() << own;

    // The forms: their first field shows what the keyring or the connection holds.
    const auto lineProfile = [](const QString &settingName, const QVariantMap &setting) {
        return connectionProfile(newUuid(), lineName, settingName, { { settingName, setting } });
    };
    const QString gsm = QStringLiteral("gsm");
    const QString pin = QStringLiteral("pin");
    // A peer's key is addressed by the peer's public key between "peers." and ".preshared-key".
    // The public key has to be the same as in the peer list below, or the hint would point to a
    // peer that does not exist.
    const QString peerKey = QStringLiteral("peers.mFNDOM3Wl3Aa13BmHhNnt0lqc5zz4NnM+GtJ8r9F1D0=.preshared-key");
    const NMVariantMapList peers { { { QStringLiteral("public-key"), QStringLiteral("mFNDOM3Wl3Aa13BmHhNnt0lqc5zz4NnM+GtJ8r9F1D0=") },
                                     { QStringLiteral("preshared-key"), wireGuardPeerKeyTyped },
                                     { QStringLiteral("preshared-key-flags"), 1u } } };
    QTest::newRow("gsm password: the keyring's value wins") << lineProfile(gsm, { { password, own }, { QStringLiteral("password-flags"), 1u } }) << gsm
                                                            << password << fromKeyring << password << QString() << fromKeyring;
    // The seeded text is no PIN, and it is not to be shown either: without a "setting-key" the
    // item does not count, and the PIN from the connection appears.
    QTest::newRow("gsm PIN: a keyring item without setting-key falls back")
        << lineProfile(gsm, { { pin, pinTyped }, { QStringLiteral("pin-flags"), 1u } }) << gsm << keylessItem << fromKeyring << pin << QString() << pinTyped;
    QTest::newRow("pppoe: an empty keyring value falls back")
        << lineProfile(QStringLiteral("pppoe"),
                       { { QStringLiteral("username"), QStringLiteral("dsl-user") }, { password, own }, { QStringLiteral("password-flags"), 1u } })
        << QStringLiteral("pppoe") << password << QString() << password << QString() << own;
    // The value is found inside the list of peers, one level deeper than the secrets of the other
    // settings.
    QTest::newRow("wireguard peer's key: from the connection")
        << lineProfile(QStringLiteral("wireguard"), { { QStringLiteral("peers"), QVariant::fromValue(peers) } }) << QStringLiteral("wireguard") << keylessItem
        << fromKeyring << peerKey << QString() << wireGuardPeerKeyTyped;
    QTest::newRow("macsec: from the connection") << lineProfile(QStringLiteral("macsec"),
                                                                { { QStringLiteral("mka-cak"), cakTyped }, { QStringLiteral("mka-cak-flags"), 1u } })
                                                 << QStringLiteral("macsec") << keylessItem << fromKeyring << QStringLiteral("mka-cak") << QString()
                                                 << cakTyped;
}

void TestPrompting::prefill()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, storedKey);
    QFETCH(QString, storedSecret);
    QFETCH(QString, hint);
    QFETCH(QString, shownUser);
    QFETCH(QString, shownPassword);

    // Seeds an item in every row, even for those that expect the fallback, as the question is
    // which of two sources is shown.
    const QString uuid = track(profile);
    QVERIFY(seedKeyring(uuid, settingName, storedKey, storedSecret));
    QString user;
    QString password;
    // Only looks and cancels. Nothing is confirmed, so the reply has to be the cancel error, and
    // no shown value is written back.
    DialogScript script([&](PasswordDialogDriver &dialog) {
        user = dialog.userName();
        password = dialog.password();
        dialog.clickCancel();
    });

    // RequestNew asks again although the stored secret matches the hint.
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, settingName, { hint }, allowInteraction | requestNew);
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answer.errorName, userCanceled);
    QCOMPARE(user, shownUser);
    QCOMPARE(password, shownPassword);
}

// Passwords are only measured here. Any text of sufficient length must enable "Connect", so the
// rows need no typed text of their own.
void TestPrompting::minimumLength_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<int>("minimum");

    QTest::newRow("WPA-PSK: 8") << wifiProfile(wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") } }) << wirelessSecurity << 8;
    QTest::newRow("SAE: 8") << wifiProfile(wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("sae") } }) << wirelessSecurity << 8;
    QTest::newRow("WEP: 1") << wifiProfile(wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("none") } }) << wirelessSecurity << 1;
    QTest::newRow("VPN: 1") << vpnProfile(pluginlessVpnSetting(QStringLiteral("0"))) << vpn << 1;
}

void TestPrompting::minimumLength()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(int, minimum);

    track(profile);
    // Both start as false, so "enabledAt" must be set by a dialog that was really seen.
    bool enabledBelow = false;
    bool enabledAt = false;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        // For a minimum of 8 this types 7 letters and then, below, 8. For a minimum of 1 there is
        // no shorter text to type, so "enabledBelow" keeps its false and only the upper check has
        // a meaning.
        if (minimum > 1) {
            dialog.typePassword(QString(minimum - 1, QLatin1Char('k')));
            enabledBelow = dialog.isConnectEnabled();
        }
        dialog.typePassword(QString(minimum, QLatin1Char('k')));
        enabledAt = dialog.isConnectEnabled();
        dialog.clickCancel();
    });

    // The reply is not looked at: the script always cancels, and what cancelling returns is the
    // subject of cancelled().
    m_agent->networkManager().getSecrets(profile, settingName, {}, allowInteraction);
    QCOMPARE(script.dialogsSeen(), 1);
    QVERIFY(!enabledBelow);
    QVERIFY(enabledAt);
}

// Profiles that cannot be turned into a prompt. They must be refused with InvalidConnection, which
// tells the caller that the request was wrong, and not with UserCanceled.
void TestPrompting::invalidConnection_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QString>("explanation");

    const QString noVpn = QStringLiteral("the VPN map of connection is invalide");
    const QString noEap = QStringLiteral("can not get enterprice secret type.");
    const QString keyMgmt = QStringLiteral("key-mgmt");

    QTest::newRow("Wi-Fi security without key-mgmt") << wifiProfile(wirelessSecurity, { { QStringLiteral("psk-flags"), 1u } }) << wirelessSecurity
                                                     << QStringLiteral("can not get wireless secret type.");
    // The value of "key-mgmt" becomes part of the message, and the message is compared whole, so
    // these texts follow the agent's wording character by character.
    QTest::newRow("key-mgmt owe") << wifiProfile(wirelessSecurity, { { keyMgmt, QStringLiteral("owe") } }) << wirelessSecurity
                                  << QStringLiteral("the secret typeoweis undefined");
    // The same method as "wpa-psk" but in capitals: the name is matched case-sensitively and
    // counts as unknown.
    QTest::newRow("key-mgmt in capitals") << wifiProfile(wirelessSecurity, { { keyMgmt, QStringLiteral("WPA-PSK") } }) << wirelessSecurity
                                          << QStringLiteral("the secret typeWPA-PSKis undefined");
    QTest::newRow("802.1X without eap") << wifiProfile(enterprise, { { QStringLiteral("identity"), QStringLiteral("carol") } }) << enterprise << noEap;
    // wifiProfile() adds a wireless security setting with "wpa-eap" to this profile, so the
    // setting asked for does exist. It has no "eap" list of its own, though, and the refusal names
    // the missing 802.1X type.
    QTest::newRow("Wi-Fi security asked of an 802.1X profile")
        << wifiProfile(enterprise, { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } } }) << wirelessSecurity << noEap;
    // The two VPN rows send a profile without the setting and one with an empty setting. Both are
    // expected to give the same message.
    QTest::newRow("VPN profile without a vpn setting") << connectionProfile(newUuid(), vpnName, QStringLiteral("vpn")) << vpn << noVpn;
    QTest::newRow("empty vpn setting") << vpnProfile({}) << vpn << noVpn;
}

void TestPrompting::invalidConnection()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, explanation);

    const QString uuid = track(profile);
    // Created without a callback and kept in scope during the call, as no prompt belongs to these
    // rows.
    const DialogScript noDialog;

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, settingName, {}, allowInteraction);
    QCOMPARE(answer.errorName, invalidConnectionError);
    QCOMPARE(answer.errorMessage, explanation);
    QVERIFY2(m_log->contains(QtWarningMsg, explanation), qPrintable(logText()));
    // Nothing was seeded, so the keyring has to be empty for this connection: a refused request
    // must not store anything.
    QCOMPARE(keyringOf(uuid), QStringList());
}

// The transmit key index is 4 in both rows, while a WEP setting has the keys 0 to 3. What differs
// is whether the keyring has something to answer with.
void TestPrompting::wepIndexOutOfRange_data()
{
    QTest::addColumn<QString>("storedSecret"); // a keyring "wep-key0", or none

    QTest::newRow("nothing stored: cancelled") << QString();
    QTest::newRow("keyring secret in the reply: returned") << QStringLiteral("made-up-wep-stored");
}

void TestPrompting::wepIndexOutOfRange()
{
    QFETCH(QString, storedSecret);

    const QString key = QStringLiteral("wep-key0");
    const NMVariantMapMap profile = wifiProfile(
        wirelessSecurity,
        { { QStringLiteral("key-mgmt"), QStringLiteral("none") }, { QStringLiteral("wep-tx-keyidx"), 4u }, { QStringLiteral("wep-key-flags"), 1u } });
    const QString uuid = track(profile);
    QStringList hints;
    uint flags = allowInteraction;
    // With a stored secret the request names "wep-key0" as hint and sets RequestNew, which would
    // lead to a prompt if the index were usable.
    if (!storedSecret.isEmpty()) {
        QVERIFY(seedKeyring(uuid, wirelessSecurity, key, storedSecret));
        hints = QStringList { key };
        flags |= requestNew;
    }
    const QStringList before = keyringOf(uuid);
    const DialogScript noDialog;

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, wirelessSecurity, hints, flags);
    // Both warnings are expected in both rows, so the index is examined even when the reply can be
    // filled from the keyring.
    QVERIFY2(m_log->contains(QtWarningMsg, QStringLiteral("[TavroSecretAgent] the wep key id 4 is undefined.")), qPrintable(logText()));
    QVERIFY2(m_log->contains(QtWarningMsg, QStringLiteral("the wep key is invalide.")), qPrintable(logText()));
    // No dialog is involved, yet without a stored secret the caller gets the same error as after a
    // cancelled prompt. With one, the call succeeds.
    if (storedSecret.isEmpty()) {
        QCOMPARE(answer.errorName, userCanceled);
        QCOMPARE(answer.errorMessage, QStringLiteral("user cancel get wireless secret"));
    } else {
        QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
        QCOMPARE(answer.secrets.keys(), QStringList { wirelessSecurity });
        // The expected setting holds the stored key alone. "key-mgmt", the index and the flags of
        // the connection are not in this reply, unlike in the WEP rows of answered().
        QCOMPARE(describeSetting(answer.secrets.value(wirelessSecurity)), describeSetting({ { key, storedSecret } }));
    }
    // Whatever the outcome, the item is neither changed nor duplicated.
    QCOMPARE(keyringOf(uuid), before);
}

// Rows for the settings that use the form prompt. In contrast to answered(), the expected reply
// holds just the secret that was asked for and not the rest of the setting. A refused text is
// written down together with what the field keeps of it.
void TestPrompting::formPrompts_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("label");
    // Typed key by key: the field keeps what it takes, and "Connect" stays
    // disabled; null: any text goes.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("keptOfRefused");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<QStringList>("keyring");

    const auto profileOf = [](const QString &settingName, const QVariantMap &setting) {
        return connectionProfile(newUuid(), lineName, settingName, { { settingName, setting } });
    };
    // Builds the expected item with the label the agent gives it, for example "Network secret for
    // Line/gsm/password".
    const auto entry = [](const QString &settingName, const QString &key, const QString &secret) {
        return keyringEntry(
            settingName, key, secret, QStringLiteral("Network secret for ") + lineName + QLatin1Char('/') + settingName + QLatin1Char('/') + key);
    };
    const QString gsm = QStringLiteral("gsm");
    const QString password = QStringLiteral("password");
    const QString pin = QStringLiteral("pin");
    // Password and PIN are both agent-owned, so the flags do not decide which is asked. Without a
    // hint it is the password, and with the hint "pin" it is the PIN.
    const QVariantMap gsmSetting { { QStringLiteral("apn"), QStringLiteral("internet.example") },
                                   { QStringLiteral("password-flags"), 1u },
                                   { QStringLiteral("pin-flags"), 1u } };
    const QString mobileTitle = QStringLiteral("Mobile broadband authentication required");
    const QString mobileDescription = QStringLiteral("Mobile broadband network Line needs password");

    QTest::newRow("gsm without hints: the password") << profileOf(gsm, gsmSetting) << gsm << QStringList() << mobileTitle << mobileDescription
                                                     << QStringLiteral("Password") << QString() << QString() << QStringLiteral("made-up-gsm-typed")
                                                     << QVariantMap { { password, QStringLiteral("made-up-gsm-typed") } }
                                                     << QStringList { entry(gsm, password, QStringLiteral("made-up-gsm-typed")) };
    // Typing "1a2-3" leaves "123": the letter and the dash are dropped, and the digits around them
    // stay. Three digits must not enable "Connect", while the eight of the real PIN must.
    QTest::newRow("gsm with the hint pin: the SIM PIN, digits only")
        << profileOf(gsm, gsmSetting) << gsm << QStringList { pin } << QStringLiteral("SIM PIN required")
        << QStringLiteral("The SIM card of mobile broadband network Line needs its PIN") << QStringLiteral("PIN") << QStringLiteral("1a2-3")
        << QStringLiteral("123") << pinTyped << QVariantMap { { pin, pinTyped } } << QStringList { entry(gsm, pin, pinTyped) };
    // Nine digits are typed, the eight of the PIN and a 9. The field takes no more than eight, so
    // the reply and the keyring hold the PIN without the extra digit, and the prompt can be
    // confirmed.
    QTest::newRow("gsm PIN longer than 8 digits") << profileOf(gsm, gsmSetting) << gsm << QStringList { pin } << QStringLiteral("SIM PIN required")
                                                  << QStringLiteral("The SIM card of mobile broadband network Line needs its PIN") << QStringLiteral("PIN")
                                                  << QString() << QString() << pinTyped + QLatin1Char('9') << QVariantMap { { pin, pinTyped } }
                                                  << QStringList { entry(gsm, pin, pinTyped) };
    QTest::newRow("cdma") << profileOf(QStringLiteral("cdma"), { { QStringLiteral("password-flags"), 1u } }) << QStringLiteral("cdma") << QStringList()
                          << mobileTitle << mobileDescription << QStringLiteral("Password") << QString() << QString() << QStringLiteral("made-up-cdma-typed")
                          << QVariantMap { { password, QStringLiteral("made-up-cdma-typed") } }
                          << QStringList { entry(QStringLiteral("cdma"), password, QStringLiteral("made-up-cdma-typed")) };
    // The user name is shown inside the sentence and not in a field. The adsl row has no name, and
    // its sentence does without one.
    QTest::newRow("pppoe names its user") << profileOf(QStringLiteral("pppoe"),
                                                       { { QStringLiteral("username"), QStringLiteral("dsl-user") }, { QStringLiteral("password-flags"), 1u } })
                                          << QStringLiteral("pppoe") << QStringList { password } << QStringLiteral("DSL authentication required")
                                          << QStringLiteral("DSL connection Line needs the password of user dsl-user") << QStringLiteral("Password")
                                          << QString() << QString() << QStringLiteral("made-up-pppoe-typed")
                                          << QVariantMap { { password, QStringLiteral("made-up-pppoe-typed") } }
                                          << QStringList { entry(QStringLiteral("pppoe"), password, QStringLiteral("made-up-pppoe-typed")) };
    // Flags 2u: the password is returned, but no item is stored.
    QTest::newRow("adsl without user name, not saved")
        << profileOf(QStringLiteral("adsl"), { { QStringLiteral("password-flags"), 2u } }) << QStringLiteral("adsl") << QStringList()
        << QStringLiteral("DSL authentication required") << QStringLiteral("DSL connection Line needs password") << QStringLiteral("Password") << QString()
        << QString() << QStringLiteral("made-up-adsl-typed") << QVariantMap { { password, QStringLiteral("made-up-adsl-typed") } } << QStringList();

    const QString wireguard = QStringLiteral("wireguard");
    const QString peer = QStringLiteral("mFNDOM3Wl3Aa13BmHhNnt0lqc5zz4NnM+GtJ8r9F1D0=");
    // The same string is the hint of the request and the "setting-key" of the stored item, so the
    // agent can find the key of this peer again later.
    const QString peerKey = QStringLiteral("peers.") + peer + QStringLiteral(".preshared-key");
    // Both the private key and the peer's key are agent-owned. As with gsm, the hint decides, and
    // without one the private key is asked.
    const QVariantMap wireGuardSetting {
        { QStringLiteral("private-key-flags"), 1u },
        { QStringLiteral("peers"),
          QVariant::fromValue(NMVariantMapList { { { QStringLiteral("public-key"), peer }, { QStringLiteral("preshared-key-flags"), 1u } } }) },
    };
    const QString wireGuardTitle = QStringLiteral("WireGuard authentication required");
    // 32 bytes in base64: the 43rd character carries four bits, so "V" cannot stand there.
    QTest::newRow("wireguard without hints: the private key")
        << profileOf(wireguard, wireGuardSetting) << wireguard << QStringList() << wireGuardTitle
        << QStringLiteral("WireGuard connection Line needs its private key") << QStringLiteral("Private key")
        << wireGuardKeyTyped.left(42) + QStringLiteral("V=") << wireGuardKeyTyped.left(42) << wireGuardKeyTyped
        << QVariantMap { { QStringLiteral("private-key"), wireGuardKeyTyped } }
        << QStringList { entry(wireguard, QStringLiteral("private-key"), wireGuardKeyTyped) };
    // The dashes of "made-up-psk" are not base64 characters and drop out, which leaves
    // "madeuppsk", far too short for a key. The label shows the first eight characters of the
    // peer's public key and an ellipsis. The reply names the peer by its public key next to the
    // new secret, as the secret alone would not say which peer it belongs to; the flags are not
    // repeated.
    QTest::newRow("wireguard with a peer's key as hint: that key")
        << profileOf(wireguard, wireGuardSetting) << wireguard << QStringList { peerKey } << wireGuardTitle
        << QStringLiteral("WireGuard connection Line needs the preshared key of a peer") << QStringLiteral("Peer mFNDOM3W\u2026")
        << QStringLiteral("made-up-psk") << QStringLiteral("madeuppsk") << wireGuardPeerKeyTyped
        << QVariantMap { { QStringLiteral("peers"),
                           QVariant::fromValue(
                               NMVariantMapList { { { QStringLiteral("preshared-key"), wireGuardPeerKeyTyped }, { QStringLiteral("public-key"), peer } } }) } }
        << QStringList { entry(wireguard, peerKey, wireGuardPeerKeyTyped) };
    // Of "made-up-cak" the field keeps the hexadecimal digits only: a, d, e from the first word
    // and c, a from the last, so "adeca". Five digits are too few, and "Connect" stays disabled.
    QTest::newRow("macsec: 32 hexadecimal digits") << profileOf(QStringLiteral("macsec"), { { QStringLiteral("mka-cak-flags"), 1u } })
                                                   << QStringLiteral("macsec") << QStringList() << QStringLiteral("MACsec authentication required")
                                                   << QStringLiteral("MACsec connection Line needs its pre-shared key (CAK)") << QStringLiteral("CAK")
                                                   << QStringLiteral("made-up-cak") << QStringLiteral("adeca") << cakTyped
                                                   << QVariantMap { { QStringLiteral("mka-cak"), cakTyped } }
                                                   << QStringList { entry(QStringLiteral("macsec"), QStringLiteral("mka-cak"), cakTyped) };
}

void TestPrompting::formPrompts()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QStringList, hints);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, label);
    QFETCH(QString, refused);
    QFETCH(QString, keptOfRefused);
    QFETCH(QString, typed);
    QFETCH(QVariantMap, reply);
    QFETCH(QStringList, keyring);

    const QString uuid = track(profile);
    QStringList labels;
    QString windowTitle;
    QString kept;
    // Starts as true, the value the check rejects, so the check on the refused text can pass only
    // if the script has asked the dialog.
    bool enabledAfterRefused = true;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        windowTitle = dialog.title();
        labels = dialog.labelTexts();
        // The picture is taken before anything is typed and so shows the prompt as it opens. The
        // result of save() is not checked: a picture that could not be written does not fail the
        // row.
        dialog.dialog()->grab().save(screenshotPath(QStringLiteral("en")));
        // First the text the field must not accept, then the right one in the same dialog. This
        // also shows that a refused entry does not block the prompt for good.
        if (!refused.isNull()) {
            dialog.typePassword(refused);
            kept = dialog.password();
            enabledAfterRefused = dialog.isConnectEnabled();
        }
        dialog.typePassword(typed);
        confirm(dialog);
    });

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, settingName, hints, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(windowTitle, lineName);
    QVERIFY2(labels.contains(title), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY2(labels.contains(description), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY2(labels.contains(label), qPrintable(labels.join(QLatin1Char('|'))));
    // For rows without a refused text both variables still have their initial values, so the
    // comparison has to be left out there.
    if (!refused.isNull()) {
        QCOMPARE(kept, keptOfRefused);
        QVERIFY(!enabledAfterRefused);
    }
    QCOMPARE(answer.secrets.keys(), QStringList { settingName });
    QCOMPARE(describeSetting(answer.secrets.value(settingName)), describeSetting(reply));
    QCOMPARE(keyringOf(uuid), keyring);
}

// About the secrets of certificates and private keys, which may sit on a token or in a file.
// "shown" serves two ends: its texts must be among the dialog's labels, and an empty list says
// that no dialog may open.
void TestPrompting::eapSecrets_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    // A keyring item of the 802.1X setting ("key=secret") seeded beforehand, or none.
    QTest::addColumn<QString>("stored");
    // The prompt's labels that matter, or none when no prompt is to open.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<QStringList>("keyring");

    // Hides the constant of the same name at the top of the file and has the same value. The
    // lambdas below capture this local one.
    const QString enterprise = QStringLiteral("802-1x");
    const QString keyPassword = QStringLiteral("private-key-password");
    const QString certPassword = QStringLiteral("client-cert-password");
    const QString pin = QStringLiteral("made-up-pin-2468");
    const QString wiredName = QStringLiteral("Office LAN");
    const auto wired = [&](const QVariantMap &setting) {
        return connectionProfile(newUuid(), wiredName, QStringLiteral("802-3-ethernet"), { { QStringLiteral("802-3-ethernet"), {} }, { enterprise, setting } });
    };
    const auto entry = [&](const QString &key, const QString &secret) {
        return keyringEntry(enterprise, key, secret, QStringLiteral("Network secret for ") + wiredName + QStringLiteral("/802-1x/") + key);
    };
    // Certificates and keys are bytes on the wire, with a NUL at the end.
    const QVariantMap onToken {
        { QStringLiteral("eap"), QStringList { QStringLiteral("tls") } },
        { QStringLiteral("identity"), QStringLiteral("ann") },
        { QStringLiteral("client-cert"), uriBytes("pkcs11:token=Office%20Card;object=ann;type=cert") },
        { QStringLiteral("private-key"), uriBytes("pkcs11:token=Office%20Card;object=ann;type=private") },
        { QStringLiteral("client-cert-password-flags"), 1u },
        { QStringLiteral("private-key-password-flags"), 1u },
    };
    // The token is called "Office%20Card" in the URI, and the prompt has to show the decoded name
    // with a space.
    const QStringList pinPrompt { QStringLiteral("Network Office LAN needs the PIN of token Office Card"), QStringLiteral("PIN") };

    // Both URIs name the same token, so one field is enough, and its text is returned under both
    // password keys. Both are agent-owned, which makes two items in the keyring.
    QTest::newRow("key and certificate on one token: one PIN for both, both kept")
        << wired(onToken) << QString() << pinPrompt << 1 << pin << with(onToken, { { keyPassword, pin }, { certPassword, pin } })
        << QStringList { entry(certPassword, pin), entry(keyPassword, pin) };
    // The PIN is still asked once and returned for both, but each key follows its own flags: the
    // certificate's 2u keeps it out of the keyring, the private key's 1u stores it.
    QTest::newRow("the certificate's PIN always asked: not kept")
        << wired(with(onToken, { { QStringLiteral("client-cert-password-flags"), 2u } })) << QString() << pinPrompt << 1 << pin
        << with(onToken, { { keyPassword, pin }, { certPassword, pin }, { QStringLiteral("client-cert-password-flags"), 2u } })
        << QStringList { entry(keyPassword, pin) };
    // One of the two secrets is known, but that does not answer the request, so the prompt opens.
    // Nothing is typed: the known PIN is confirmed as shown. Both items are then expected with the
    // agent's label, so the seeded one has been written anew.
    QTest::newRow("the keyring holds the key's PIN only: the PIN is asked")
        << wired(onToken) << keyPassword + QLatin1Char('=') + pin << pinPrompt << 1 << QString()
        << with(onToken, { { keyPassword, pin }, { certPassword, pin } }) << QStringList { entry(certPassword, pin), entry(keyPassword, pin) };
    // Flags 4u say that a secret is not required. With both set this way the call succeeds without
    // a dialog and without a secret, and the keyring stays empty.
    QTest::newRow("a PIN pad: nothing asked")
        << wired(with(onToken, { { QStringLiteral("client-cert-password-flags"), 4u }, { QStringLiteral("private-key-password-flags"), 4u } })) << QString()
        << QStringList() << 0 << QString() << QVariantMap() << QStringList();
    const QVariantMap keyFile {
        { QStringLiteral("eap"), QStringList { QStringLiteral("tls") } },
        { QStringLiteral("identity"), QStringLiteral("ann") },
        { QStringLiteral("ca-cert"), uriBytes("file:///etc/ssl/office-ca.pem") },
        { QStringLiteral("private-key"), uriBytes("file:///home/ann/ann.key") },
        { QStringLiteral("ca-cert-password-flags"), 4u },
        { QStringLiteral("private-key-password-flags"), 1u },
    };
    const QString typed = QStringLiteral("made-up-key-file");
    // The prompt names the file "ann.key" without its folder. Two line edits are expected, one
    // more than for a token. The CA certificate's password is marked 4u and is not asked. As in
    // the TLS rows of answered(), an empty "domain-suffix-match" comes with the reply.
    QTest::newRow("a key file: its password, with its name")
        << wired(keyFile) << QString()
        << QStringList { QStringLiteral("Network Office LAN needs the password of private key ann.key"), QStringLiteral("Private key password") } << 2 << typed
        << with(keyFile, { { keyPassword, typed }, { QStringLiteral("domain-suffix-match"), QString() } }) << QStringList { entry(keyPassword, typed) };
}

void TestPrompting::eapSecrets()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    QFETCH(int, fields);
    QFETCH(QString, typed);
    QFETCH(QVariantMap, reply);
    QFETCH(QStringList, keyring);

    const QString uuid = track(profile);
    const QString enterprise = QStringLiteral("802-1x");
    if (!stored.isEmpty()) {
        // Seeded without a hint and without RequestNew in the call below, so if a prompt opens, it
        // does so because something is still missing.
        QVERIFY(seedKeyring(uuid, enterprise, stored.section(QLatin1Char('='), 0, 0), stored.section(QLatin1Char('='), 1)));
    }
    QStringList labels;
    int fieldCount = 0;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        labels = dialog.labelTexts();
        // findChildren() searches the whole tree of widgets, so each line edit of the dialog
        // counts, however deeply it is nested. With no dialog the count stays 0, as the PIN pad
        // row expects.
        fieldCount = dialog.dialog()->findChildren<QLineEdit *>().size();
        dialog.dialog()->grab().save(screenshotPath(QStringLiteral("en")));
        // An empty text means that the pre-filled value is to be confirmed, and typing it would
        // clear the field first.
        if (!typed.isEmpty()) {
            dialog.typePassword(typed);
        }
        confirm(dialog);
    });

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, enterprise, {}, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), shown.isEmpty() ? 0 : 1);
    for (const QString &label : shown) {
        QVERIFY2(labels.contains(label), qPrintable(labels.join(QLatin1Char('|'))));
    }
    QCOMPARE(fieldCount, fields);
    // value() gives an empty map if the reply lacks the setting, and describeSetting() turns that
    // into an empty list. The PIN pad row therefore passes whether the setting is absent or empty.
    QCOMPARE(describeSetting(answer.secrets.value(enterprise)), describeSetting(reply));
    QCOMPARE(keyringOf(uuid), keyring);
}

// The flags of the request decide which extra lines the prompt shows. They are combined bit by
// bit, so a row may ask for both notices at once.
void TestPrompting::notices_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("notices");

    const QString refused = QStringLiteral("The password for Cafe was not accepted");
    const QString wps = QStringLiteral("Pressing the push button on the router connects as well");
    // A bit of its own next to AllowInteraction and RequestNew, so adding it with "|" leaves the
    // other two as they are.
    const uint wpsActive = 0x8;
    // The profiles are built once and shared by several rows, uuid included. That works because
    // notices() cancels each prompt, so no row leaves a secret behind that the next one would
    // find.
    const NMVariantMapMap psk = wifiProfile(wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") } });
    const NMVariantMapMap peap = wifiProfile(enterprise, { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } } });
    // Named "Cafe" like the Wi-Fi profiles, so the same text about the refused password fits this
    // row too.
    const NMVariantMapMap gsm =
        connectionProfile(newUuid(), wifiName, QStringLiteral("gsm"), { { QStringLiteral("gsm"), { { QStringLiteral("pin-flags"), 1u } } } });

    QTest::newRow("first ask: none") << psk << wirelessSecurity << allowInteraction << QStringList();
    QTest::newRow("WPA-PSK asked again") << psk << wirelessSecurity << (allowInteraction | requestNew) << QStringList { refused };
    QTest::newRow("WPA-PSK, push button active") << psk << wirelessSecurity << (allowInteraction | wpsActive) << QStringList { wps };
    QTest::newRow("WPA-PSK asked again, push button active")
        << psk << wirelessSecurity << (allowInteraction | requestNew | wpsActive) << QStringList { refused, wps };
    QTest::newRow("802.1X asked again") << peap << enterprise << (allowInteraction | requestNew) << QStringList { refused };
    // The push button belongs to Wi-Fi, so for a mobile connection the bit must have no effect,
    // while the notice about the refused password still appears.
    QTest::newRow("gsm asked again, push button ignored")
        << gsm << QStringLiteral("gsm") << (allowInteraction | requestNew | wpsActive) << QStringList { refused };
}

void TestPrompting::notices()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(uint, flags);
    QFETCH(QStringList, notices);

    track(profile);
    QStringList labels;
    QSize size;
    // The size is noted while the dialog is open and before it is cancelled, together with the
    // labels that explain it.
    DialogScript script([&](PasswordDialogDriver &dialog) {
        labels = dialog.labelTexts();
        size = dialog.dialog()->size();
        dialog.dialog()->grab().save(screenshotPath(QStringLiteral("en")));
        dialog.clickCancel();
    });

    const AgentReply answer = m_agent->networkManager().getSecrets(profile, settingName, {}, flags);
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(answer.errorName, userCanceled);
    const QStringList all { QStringLiteral("The password for Cafe was not accepted"),
                            QStringLiteral("Pressing the push button on the router connects as well") };
    for (const QString &notice : all) {
        // Compares presence with expectation for both texts, so a notice that appears without
        // being asked for fails the row just as a missing one does.
        QCOMPARE(labels.contains(notice), notices.contains(notice));
    }
    // The window grows by the notices and keeps its look otherwise.
    if (notices.isEmpty()) {
        // The exact size of the plain prompt, which the first row pins down. A change to the
        // dialog's layout has to be carried over to both numbers here and to the height below.
        QCOMPARE(size, QSize(446, 283));
    } else {
        // With notices only the height is checked, and only that it is greater: how much is added
        // depends on how many lines are shown.
        QVERIFY2(size.height() > 283, qPrintable(QString::number(size.height())));
    }
}

// The class with Q_OBJECT is declared in this source file, so the moc output is included after it;
// without that include its meta-object code would be missing at link time.
TAVRO_TESTBED_MAIN(TestPrompting)
#include "tst_prompting.moc"
