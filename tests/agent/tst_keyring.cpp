// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
// The blank at the end belongs to the prefix: decisionLines() compares this plus a text with the
// whole line.
const QString tag = QStringLiteral("[TavroSecretAgent] ");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString enterprise = QStringLiteral("802-1x");
const QString vpn = QStringLiteral("vpn");
const QString openVpnService = QStringLiteral("org.freedesktop.NetworkManager.openvpn");

// Made up for these tests; none of them may ever reach the log.
const QString storedSecret = QStringLiteral("made-up-keyring-secret");
// Differs from storedSecret so that a reply or a pre-filled dialog tells which of two items the
// agent used.
const QString keylessSecret = QStringLiteral("made-up-keyless-secret");

// This text and the next three are compared with whole log lines, so they have to match the
// agent's wording letter for letter.
const QString listEmpty = QStringLiteral("get secret list is empty");
const QString hintsNotFound = QStringLiteral("can not find hints int keyring");
const QString requestNew = QStringLiteral("request new secret");
const QString noHandler = QStringLiteral("can not ask secret for wireless");

// Written as "name: text", the form describe() gives an error reply, because decision() compares
// the two exactly.
const QString wirelessCancelled = agentErrors + QStringLiteral("UserCanceled: user cancel get wireless secret");
const QString enterpriseCancelled = agentErrors + QStringLiteral("UserCanceled: user cancel get enterprice wireless secret");

// Each value fixes the profile sent, the setting asked for and the key of the seeded item.
// profileFor(), settingOf() and secretKeyOf() derive these, so a new value has to be right in all
// three.
enum class Profile {
    WifiPsk, // asked for its Wi-Fi security; secret key "psk"
    Enterprise, // 802.1X beside Wi-Fi security, asked for "802-1x"; secret key "password"
    EnterpriseAskedForWifiSecurity, // the same profile, asked for its Wi-Fi security
    Wired, // no setting a prompt could use, asked for "802-1x"; secret key "password"
};

// What the keyring holds for the requested setting of the profile.
enum class Stored {
    Nothing,
    Keyed, // one item as the agent writes it
    Keyless, // an item without "setting-key"
    KeylessAndKeyed,
    KeyedOtherSchema, // the same attributes, written under another schema
};

QString settingOf(Profile profile)
{
    return profile == Profile::WifiPsk || profile == Profile::EnterpriseAskedForWifiSecurity ? wirelessSecurity : enterprise;
}

// Follows the setting asked for and not the kind of profile: EnterpriseAskedForWifiSecurity gives
// "psk", although its profile has an 802.1X password.
QString secretKeyOf(Profile profile)
{
    return settingOf(profile) == wirelessSecurity ? QStringLiteral("psk") : QStringLiteral("password");
}

// In NetworkManager's terms, psk-flags 1 makes the key agent-owned. The profile carries no psk;
// storeFormat_data() inserts one for its save.
NMVariantMapMap wifiProfile(const QString &uuid, const QString &id = QStringLiteral("Cafe"))
{
    return connectionProfile(uuid,
                             id,
                             QStringLiteral("802-11-wireless"),
                             { { wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } } } });
}

NMVariantMapMap profileFor(Profile profile, const QString &uuid)
{
    switch (profile) {
    case Profile::WifiPsk:
        return wifiProfile(uuid);
    // Both values build the same map; the difference lies in the setting that settingOf() names
    // for the request.
    case Profile::Enterprise:
    case Profile::EnterpriseAskedForWifiSecurity:
        return connectionProfile(uuid,
                                 QStringLiteral("Office"),
                                 QStringLiteral("802-11-wireless"),
                                 {
                                     { wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-eap") } } },
                                     { enterprise,
                                       {
                                           { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                                           { QStringLiteral("identity"), QStringLiteral("alice") },
                                           { QStringLiteral("password-flags"), 1u },
                                       } },
                                 });
    case Profile::Wired:
        // Has neither Wi-Fi security nor an 802-1x setting, although "802-1x" is what gets asked
        // for. That leads to the noHandler line.
        return connectionProfile(
            uuid, QStringLiteral("Desk"), QStringLiteral("802-3-ethernet"), { { QStringLiteral("802-3-ethernet"), { { QStringLiteral("mtu"), 0u } } } });
    }
    return {};
}

// An OpenVPN profile "Home" whose password the agent owns, with these secrets
// as a{ss} when there are any.
NMVariantMapMap homeVpnProfile(const QString &uuid, const QString &type, const NMStringMap &secrets = {})
{
    QVariantMap setting {
        { QStringLiteral("service-type"), openVpnService },
        { QStringLiteral("data"), QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("1") } }) },
    };
    if (!secrets.isEmpty()) {
        // Wrapped as NMStringMap so that it travels as a{ss}; a QVariantMap would go out as a{sv}.
        // Without secrets the entry is absent, not empty.
        setting.insert(QStringLiteral("secrets"), QVariant::fromValue(secrets));
    }
    // The type parameter changes the connection's type alone. The setting stays "vpn", which lets
    // a row pair it with a type that is no VPN.
    return connectionProfile(uuid, QStringLiteral("Home"), type, { { vpn, setting } });
}

// Writes the items that one Stored value stands for and tells whether the keyring took them.
// Nothing counts as success, so callers can wrap the call in QVERIFY.
bool seed(Stored stored, const QString &uuid, const QString &setting, const QString &key)
{
    const QMap<QString, QString> keyless { { QStringLiteral("connection-uuid"), uuid }, { QStringLiteral("setting-name"), setting } };
    QMap<QString, QString> keyed = keyless;
    keyed.insert(QStringLiteral("setting-key"), key);
    const QString label = QStringLiteral("seeded item");
    switch (stored) {
    case Stored::Nothing:
        return true;
    case Stored::Keyed:
        return TestKeyring::store(keyed, label, storedSecret);
    case Stored::Keyless:
        return TestKeyring::store(keyless, label, keylessSecret);
    case Stored::KeylessAndKeyed:
        // The order is needed: stored second, the keyless attributes would match the keyed item
        // and replace it, leaving one item instead of two. The && also stops at the first failure.
        return TestKeyring::store(keyless, label, keylessSecret) && TestKeyring::store(keyed, label, storedSecret);
    case Stored::KeyedOtherSchema:
        return TestKeyring::store(keyed, label, storedSecret, QStringLiteral("org.example.OtherAgent"));
    }
    return false;
}

// Gives text such as "{802-11-wireless-security: {psk=x}}" for failure messages. An empty entry
// shows as "{802-11-wireless-security: {}}", which sets it apart from the empty reply "{}".
QString describe(const NMVariantMapMap &secrets)
{
    QStringList settings;
    for (auto setting = secrets.cbegin(); setting != secrets.cend(); ++setting) {
        QStringList entries;
        for (auto entry = setting.value().cbegin(); entry != setting.value().cend(); ++entry) {
            entries.append(entry.key() + QLatin1Char('=') + entry.value().toString());
        }
        settings.append(setting.key() + QStringLiteral(": {") + entries.join(QStringLiteral(", ")) + QLatin1Char('}'));
    }
    return QLatin1Char('{') + settings.join(QStringLiteral("; ")) + QLatin1Char('}');
}

// For an error the result is more than a message: decision() compares it with the row's expected
// "name: text".
QString describe(const AgentReply &reply)
{
    return reply.isError() ? reply.errorName + QStringLiteral(": ") + reply.errorMessage : describe(reply.secrets);
}

QStringList agentLines(const LogCapture &log)
{
    // Anchored at the start of the line, so a line that merely quotes the tag further on is left
    // out.
    return log.texts().filter(QRegularExpression(QStringLiteral("^\\[TavroSecretAgent\\] ")));
}

// The three lines every GetSecrets writes first, as QDebug prints the values.
QStringList requestLines(const QString &setting, const QStringList &hints, uint flags)
{
    // QDebug prints a string list as ("a", "b") and an empty one as (), so the quotes are added
    // here and the parentheses below. No escaping is done, so hints need to be plain text.
    QStringList quoted;
    for (const QString &hint : hints) {
        quoted.append(QLatin1Char('"') + hint + QLatin1Char('"'));
    }
    return {
        tag + QStringLiteral("GetSecrets setting name \"%1\"").arg(setting),
        tag + QStringLiteral("GetSecrets hints (%1)").arg(quoted.join(QStringLiteral(", "))),
        tag + QStringLiteral("GetSecrets flag %1").arg(flags),
    };
}

// The lines that tell which way the request went.
QStringList decisionLines(const LogCapture &log)
{
    // Keeps the order of the log and any repetition, so a decision logged twice fails the
    // comparison. Lines that only contain one of the texts are passed over.
    QStringList found;
    for (const QString &line : agentLines(log)) {
        for (const QString &text : { listEmpty, hintsNotFound, requestNew, noHandler }) {
            if (line == tag + text) {
                found.append(text);
            }
        }
    }
    return found;
}

QStringList linesWithSecrets(const LogCapture &log, const QStringList &secrets)
{
    // Searches the whole capture, not just the tagged lines. A line with two of the secrets is
    // listed twice, which does no harm as callers only ask whether the list is empty.
    QStringList found;
    for (const QString &secret : secrets) {
        found.append(log.linesContaining(secret));
    }
    return found;
}

// Cancels every dialog the agent opens, noting the password each started with.
QList<DialogScript::Action> cancelEach(QStringList &prefills)
{
    // Holds a reference to the caller's list, which therefore has to outlive the script. The
    // password is read before the click, while the dialog is still open.
    const DialogScript::Action cancel = [&prefills](PasswordDialogDriver &dialog) {
        prefills.append(dialog.password());
        dialog.clickCancel();
    };
    // Three actions, although the rows expect one dialog at most: a surplus dialog is then noted
    // and cancelled too, and shows as an extra prefill.
    return { cancel, cancel, cancel };
}

// Builds the line the agent should log for an item. The secret's place holds the fixed text
// "<hidden>", so a match also shows that the value was masked.
QString storeLine(const KeyringItem &item)
{
    return tag +
        QStringLiteral("save one secret display name \"%1\" uuid \"%2\" setting name \"%3\" psk key \"%4\" psk secret \"<hidden>\"")
            .arg(item.label,
                 item.attributes.value(QStringLiteral("connection-uuid")),
                 item.attributes.value(QStringLiteral("setting-name")),
                 item.attributes.value(QStringLiteral("setting-key")));
}

// The item as the agent is expected to write it. The schema name is listed as an attribute as
// well, because itemsOf() results are compared with the complete attribute map.
KeyringItem agentItem(const QString &uuid, const QString &setting, const QString &key, const QString &label, const QString &secret)
{
    return { {
                 { QStringLiteral("xdg:schema"), TestKeyring::connectionSchema },
                 { QStringLiteral("connection-uuid"), uuid },
                 { QStringLiteral("setting-name"), setting },
                 { QStringLiteral("setting-key"), key },
             },
             label,
             secret };
}
} // namespace

// QTest columns need their types known to QMetaType. For QList<KeyringItem> it is enough to
// declare the element type.
Q_DECLARE_METATYPE(Profile)
Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(testbed::KeyringItem)

class TestKeyringStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs this after each row, so items do not pile up between rows.
    void cleanup();

    void decision_data();
    void decision();
    void vpnAnswer_data();
    void vpnAnswer();
    void storeFormat_data();
    void storeFormat();
    void storingAgainReplacesTheItem();
    void deleteSecrets_data();
    void deleteSecrets();

private:
    // Not a slot, so QtTest does not take it for a test.
    QString trackedUuid();

    // One agent serves all test functions; what changes between rows is the keyring and the uuid.
    std::unique_ptr<RegisteredAgent> m_agent;
    // The uuids whose items cleanup() has to remove.
    QStringList m_uuids;
};

void TestKeyringStore::initTestCase()
{
    // Debug lines are where secrets would leak: they must be written here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    // Requests need a registered agent, so nothing else runs until this has succeeded.
    QVERIFY(m_agent->waitForRegistration());
}

void TestKeyringStore::cleanupTestCase()
{
    // Ends the agent here instead of in the destructor of the test object.
    m_agent.reset();
}

void TestKeyringStore::cleanup()
{
    for (const QString &uuid : qAsConst(m_uuids)) {
        // A failure returns before the list is cleared, so the uuids stay listed and are tried
        // again after the next row.
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
}

QString TestKeyringStore::trackedUuid()
{
    // Listed before anything is stored under it, so a test that fails halfway still gets its items
    // removed.
    m_uuids.append(newUuid());
    return m_uuids.constLast();
}

// The D number groups rows by the decision logged: D1 has listEmpty, D3 hintsNotFound and D4
// requestNew, while D2 with flags 0 and D5 with other flags log none. Flag bit 1 allows
// interaction, 2 asks for a new secret, 4 marks a user's request.
void TestKeyringStore::decision_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<Stored>("stored");
    // Compared only when `error` is empty; rows that expect an error put an empty map here.
    QTest::addColumn<NMVariantMapMap>("reply"); // when no error
    QTest::addColumn<QString>("error"); // "name: text"
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("prefills"); // one per dialog opened

    const NMVariantMapMap pskFromKeyring { { wirelessSecurity, { { QStringLiteral("psk"), storedSecret } } } };
    const NMVariantMapMap passwordFromKeyring { { enterprise, { { QStringLiteral("password"), storedSecret } } } };
    // The setting is present but has no keys. That differs from NMVariantMapMap(), which has no
    // setting at all, and decision() tells the two apart.
    const NMVariantMapMap emptyEntry { { wirelessSecurity, {} } };
    const QStringList psk { QStringLiteral("psk") };
    const QStringList none;
    // A list with one empty text means one dialog with an empty field; `none` means no dialog.
    const QStringList oneEmptyDialog { QString() };
    const QStringList dialogWithStored { storedSecret };

    QTest::newRow("D2 flags 0, key stored: the keyring's reply")
        << Profile::WifiPsk << 0u << none << Stored::Keyed << pskFromKeyring << QString() << none << none;
    // The hint is not in the keyring, yet no hintsNotFound line is expected: with flags 0 the
    // hints play no part.
    QTest::newRow("D2 flags 0, nothing stored: an empty entry") << Profile::WifiPsk << 0u << psk << Stored::Nothing << emptyEntry << QString() << none << none;
    QTest::newRow("D2 flags 0, hint names another key: still the keyring's reply")
        << Profile::WifiPsk << 0u << QStringList { QStringLiteral("leap-password") } << Stored::Keyed << pskFromKeyring << QString() << none << none;

    QTest::newRow("D1 flags 1, nothing stored: Wi-Fi prompt")
        << Profile::WifiPsk << 1u << none << Stored::Nothing << NMVariantMapMap() << wirelessCancelled << QStringList { listEmpty } << oneEmptyDialog;
    // 5 is 4 + 1, so interaction is allowed. The hint is missing from the keyring as well, but
    // only listEmpty is logged, so the empty keyring is noticed before the hints are compared.
    QTest::newRow("D1 flags 5, nothing stored, hints given: Wi-Fi prompt")
        << Profile::WifiPsk << 5u << psk << Stored::Nothing << NMVariantMapMap() << wirelessCancelled << QStringList { listEmpty } << oneEmptyDialog;
    QTest::newRow("D1 flags 1, 802.1X beside Wi-Fi security: 802.1X prompt")
        << Profile::Enterprise << 1u << none << Stored::Nothing << NMVariantMapMap() << enterpriseCancelled << QStringList { listEmpty } << oneEmptyDialog;
    // The profile's key-mgmt "wpa-eap" sends the request to the 802.1X handler, although Wi-Fi
    // security was asked for. It ends in an error without a dialog.
    QTest::newRow("D1 flags 1, Wi-Fi security asked of an 802.1X profile: 802.1X handler")
        << Profile::EnterpriseAskedForWifiSecurity << 1u << none << Stored::Nothing << NMVariantMapMap()
        << agentErrors + QStringLiteral("InvalidConnection: can not get enterprice secret type.") << QStringList { listEmpty } << none;
    // Two lines are expected: the keyring is empty, then no prompt fits the profile. The reply has
    // no setting at all, unlike emptyEntry.
    QTest::newRow("D1 flags 1, no handler fits: the empty reply")
        << Profile::Wired << 1u << none << Stored::Nothing << NMVariantMapMap() << QString() << QStringList { listEmpty, noHandler } << none;

    // The hint "leap-password" is not stored but "psk" is, so the dialog opens with the stored psk
    // already filled in.
    QTest::newRow("D3 flags 1, hint names another key: prompt pre-filled from the keyring")
        << Profile::WifiPsk << 1u << QStringList { QStringLiteral("leap-password") } << Stored::Keyed << NMVariantMapMap() << wirelessCancelled
        << QStringList { hintsNotFound } << dialogWithStored;
    QTest::newRow("D3 flags 1, hint differs in case: prompt") << Profile::WifiPsk << 1u << QStringList { QStringLiteral("PSK") } << Stored::Keyed
                                                              << NMVariantMapMap() << wirelessCancelled << QStringList { hintsNotFound } << dialogWithStored;
    // The item makes the list count as filled, so listEmpty is not logged, but without a setting
    // key it can match no hint and fill no field.
    QTest::newRow("D3 flags 1, only an item without setting-key: prompt")
        << Profile::WifiPsk << 1u << psk << Stored::Keyless << NMVariantMapMap() << wirelessCancelled << QStringList { hintsNotFound } << oneEmptyDialog;
    // Bit 2 asks for a new secret, but bit 1 is missing, so no dialog may open. The log says
    // hintsNotFound and not requestNew: the hints are compared first.
    QTest::newRow("D3 flags 2, nothing stored: no dialog without interaction, the keyring's empty entry")
        << Profile::WifiPsk << 2u << psk << Stored::Nothing << emptyEntry << QString() << QStringList { hintsNotFound } << none;
    QTest::newRow("D3 flags 4, hint names another key: no dialog without interaction, the keyring's reply")
        << Profile::WifiPsk << 4u << QStringList { QStringLiteral("leap-password") } << Stored::Keyed << pskFromKeyring << QString()
        << QStringList { hintsNotFound } << none;
    // The counterpart of the D1 row without a handler: here the keyring holds a password, and that
    // is returned although the hint "pin" was not met.
    QTest::newRow("D3 flags 1, no handler fits: the keyring's reply unchanged")
        << Profile::Wired << 1u << QStringList { QStringLiteral("pin") } << Stored::Keyed << passwordFromKeyring << QString()
        << QStringList { hintsNotFound, noHandler } << none;

    // 3 is 1 + 2: the stored key would do, but a new one is asked for and interaction is allowed,
    // so the user sees a dialog with the old key.
    QTest::newRow("D4 flags 3, hint matches: prompt pre-filled from the keyring")
        << Profile::WifiPsk << 3u << psk << Stored::Keyed << NMVariantMapMap() << wirelessCancelled << QStringList { requestNew } << dialogWithStored;
    // An empty hint list counts as met, which is why the decision gets as far as requestNew.
    QTest::newRow("D4 flags 2, no hints: no dialog without interaction, the keyring's reply")
        << Profile::WifiPsk << 2u << none << Stored::Keyed << pskFromKeyring << QString() << QStringList { requestNew } << none;
    QTest::newRow("D4 flags 6, hint matches: no dialog without interaction, the keyring's reply")
        << Profile::WifiPsk << 6u << psk << Stored::Keyed << pskFromKeyring << QString() << QStringList { requestNew } << none;

    QTest::newRow("D5 flags 1, no hints: the keyring's reply")
        << Profile::WifiPsk << 1u << none << Stored::Keyed << pskFromKeyring << QString() << none << none;
    QTest::newRow("D5 flags 1, hint matches: the keyring's reply")
        << Profile::WifiPsk << 1u << psk << Stored::Keyed << pskFromKeyring << QString() << none << none;
    // Nothing is stored, but listEmpty is not logged, since without bit 1 there is no prompt to
    // lead to.
    QTest::newRow("D5 flags 4, nothing stored, no hints: an empty entry")
        << Profile::WifiPsk << 4u << none << Stored::Nothing << emptyEntry << QString() << none << none;
    // Compare the D3 row with the same item: without hints nothing is missed, so there is no
    // prompt, and the item without a key adds nothing to the reply.
    QTest::newRow("D5 flags 1, only an item without setting-key, no hints: an empty entry")
        << Profile::WifiPsk << 1u << none << Stored::Keyless << emptyEntry << QString() << none << none;
    QTest::newRow("D5 flags 1, an item without setting-key beside the keyed one: the keyed one")
        << Profile::WifiPsk << 1u << psk << Stored::KeylessAndKeyed << pskFromKeyring << QString() << none << none;
    // Shows that the lookup goes by the attributes and does not demand the agent's own schema.
    QTest::newRow("D5 flags 1, item of another schema: served")
        << Profile::WifiPsk << 1u << psk << Stored::KeyedOtherSchema << pskFromKeyring << QString() << none << none;
    QTest::newRow("D5 flags 1, 802.1X password: the keyring's reply")
        << Profile::Enterprise << 1u << QStringList { QStringLiteral("password") } << Stored::Keyed << passwordFromKeyring << QString() << none << none;
}

// Seeds the keyring, sends one request while a script cancels any dialog, then checks the answer,
// the dialogs, the log and the keyring against the row.
void TestKeyringStore::decision()
{
    QFETCH(Profile, profile);
    QFETCH(uint, flags);
    QFETCH(QStringList, hints);
    QFETCH(Stored, stored);
    QFETCH(NMVariantMapMap, reply);
    QFETCH(QString, error);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, prefills);

    const QString uuid = trackedUuid();
    const QString setting = settingOf(profile);
    QVERIFY(seed(stored, uuid, setting, secretKeyOf(profile)));
    // Kept for the last check, which compares items in full and not just their number.
    const QList<KeyringItem> before = TestKeyring::itemsOf(uuid);
    // Guards the setup: KeylessAndKeyed has to give 2, and would give 1 if one item had replaced
    // the other.
    QCOMPARE(before.size(), stored == Stored::Nothing ? 0 : stored == Stored::KeylessAndKeyed ? 2 : 1);
    // Started before the request, since it can only count answers that pass while it listens.
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    QStringList seenPrefills;
    // Has to exist before getSecrets(), which returns only once the dialog has been dealt with.
    const DialogScript script(cancelEach(seenPrefills));

    // Created after the seeding, so the first tagged lines belong to this request; the check of
    // the first three lines relies on that.
    LogCapture log;
    const AgentReply answer = m_agent->networkManager().getSecrets(profileFor(profile, uuid), setting, hints, flags);
    if (error.isEmpty()) {
        QVERIFY2(!answer.isError() && answer.secrets == reply, qPrintable(describe(answer) + QStringLiteral(" instead of ") + describe(reply)));
    } else {
        QCOMPARE(describe(answer), error);
    }
    QCOMPARE(monitor.settledAnswerCount(m_agent->networkManager(), QStringLiteral("GetSecrets")), 1);
    // Compares the number of dialogs and what each one was pre-filled with in one step.
    QCOMPARE(seenPrefills, prefills);
    QCOMPARE(script.dialogsSeen(), prefills.size());

    const QStringList written = agentLines(log);
    QCOMPARE(written.mid(0, 3), requestLines(setting, hints, flags));
    QCOMPARE(decisionLines(log), lines);
    QVERIFY2(linesWithSecrets(log, { storedSecret, keylessSecret }).isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
    // Asking and cancelling leaves the keyring as it was.
    QCOMPARE(TestKeyring::itemsOf(uuid), before);
}

void TestKeyringStore::vpnAnswer_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<bool>("asStringMap"); // else "password" as plain text

    QTest::newRow("vpn, flags 0") << vpn << 0u << QStringList() << true;
    // One that may ask goes to the plugin, which alone knows whether the stored secret is all.
    QTest::newRow("vpn, flags 4, hint matches") << vpn << 4u << QStringList { QStringLiteral("password") } << true;
    // Unlike a Wi-Fi request without hints, which the keyring can settle, this one still has to
    // come back in the nested VPN form.
    QTest::newRow("vpn, flags 4, no hints") << vpn << 4u << QStringList() << true;
    // The type is compared with its case: "VPN" gets the plain form, with the password directly in
    // the setting, although the setting is still called "vpn".
    QTest::newRow("type VPN is no VPN profile") << QStringLiteral("VPN") << 0u << QStringList() << false;
}

// Stores one VPN password and checks the shape of the reply, down to the D-Bus type of the nested
// dictionary.
void TestKeyringStore::vpnAnswer()
{
    QFETCH(QString, type);
    QFETCH(uint, flags);
    QFETCH(QStringList, hints);
    QFETCH(bool, asStringMap);

    const QString uuid = trackedUuid();
    // The item as any agent of the desktop writes it.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("password"), storedSecret, QStringLiteral("VPNpasswordsecret forHome/vpn")));
    const NMVariantMapMap profile = homeVpnProfile(uuid, type);
    const DialogScript noDialog;

    LogCapture log;
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, hints, flags);
    QVERIFY2(!answer.isError(), qPrintable(describe(answer)));
    // Checks that nothing but the requested setting is in the reply, before its entry is taken
    // apart.
    QCOMPARE(QStringList(answer.secrets.keys()), QStringList { vpn });
    const QVariantMap entry = answer.secrets.value(vpn);
    if (asStringMap) {
        QCOMPARE(QStringList(entry.keys()), QStringList { QStringLiteral("secrets") });
        const QVariant secrets = entry.value(QStringLiteral("secrets"));
        // Demarshalled as it came over the wire: a string dictionary stays a QDBusArgument.
        QCOMPARE(secrets.userType(), qMetaTypeId<QDBusArgument>());
        // Checked apart from the content, because an a{sv} with the same password would be another
        // type on the bus.
        QCOMPARE(secrets.value<QDBusArgument>().currentSignature(), QStringLiteral("a{ss}"));
        QCOMPARE(qdbus_cast<NMStringMap>(secrets), (NMStringMap { { QStringLiteral("password"), storedSecret } }));
    } else {
        QCOMPARE(entry, (QVariantMap { { QStringLiteral("password"), storedSecret } }));
    }
    QVERIFY2(log.linesContaining(storedSecret).isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
}

// The uuids are made here because the profile and the expected items both need them. trackedUuid()
// would not do: cleanup() clears its list after the first row, and the later rows would go
// untracked.
void TestKeyringStore::storeFormat_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QList<KeyringItem>>("items"); // sorted by setting name, setting key, label

    const QString wifiUuid = newUuid();
    const QString pskSecret = QStringLiteral("made-up-store-psk");
    NMVariantMapMap wifi = wifiProfile(wifiUuid);
    // The secret travels inside the profile, next to the psk-flags 1 that wifiProfile() sets.
    wifi[wirelessSecurity].insert(QStringLiteral("psk"), pskSecret);
    QTest::newRow("Wi-Fi pre-shared key")
        << wifiUuid << wifi
        << QList<KeyringItem> { agentItem(
               wifiUuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("Network secret for Cafe/802-11-wireless-security/psk"), pskSecret) };

    const QString officeUuid = newUuid();
    const QString passwordSecret = QStringLiteral("made-up-store-password");
    const QString pinSecret = QStringLiteral("made-up-store-pin");
    // Two secrets, each with its own flags of 1. 'eap' and 'identity' are no secrets and must not
    // turn into items.
    const NMVariantMapMap office = connectionProfile(officeUuid,
                                                     QStringLiteral("Office"),
                                                     QStringLiteral("802-3-ethernet"),
                                                     { { enterprise,
                                                         {
                                                             { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                                                             { QStringLiteral("identity"), QStringLiteral("alice") },
                                                             { QStringLiteral("password-flags"), 1u },
                                                             { QStringLiteral("password"), passwordSecret },
                                                             { QStringLiteral("pin-flags"), 1u },
                                                             { QStringLiteral("pin"), pinSecret },
                                                         } } });
    // "password" sorts before "pin", and the expected list follows that order because the
    // comparison depends on it.
    QTest::newRow("802.1X password and pin: one item each")
        << officeUuid << office
        << QList<KeyringItem> {
               agentItem(officeUuid, enterprise, QStringLiteral("password"), QStringLiteral("Network secret for Office/802-1x/password"), passwordSecret),
               agentItem(officeUuid, enterprise, QStringLiteral("pin"), QStringLiteral("Network secret for Office/802-1x/pin"), pinSecret),
           };

    const QString homeUuid = newUuid();
    const QString vpnSecret = QStringLiteral("made-up-store-vpn");
    const NMVariantMapMap home = homeVpnProfile(homeUuid, vpn, { { QStringLiteral("password"), vpnSecret } });
    // The VPN label is joined without blanks: "VPN", the key "password", "secret for", the id
    // "Home", the service name, then "/vpn". The other labels read id/setting/key instead.
    QTest::newRow("VPN password")
        << homeUuid << home
        << QList<KeyringItem> { agentItem(
               homeUuid, vpn, QStringLiteral("password"), QStringLiteral("VPNpasswordsecret forHomeorg.freedesktop.NetworkManager.openvpn/vpn"), vpnSecret) };
}

// Saves one profile, then compares the items in full, with attributes, label and secret, and looks
// for one log line per item.
void TestKeyringStore::storeFormat()
{
    QFETCH(QString, uuid);
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QList<KeyringItem>, items);

    // Listed before the save, so a failure further down still leads to the items being removed.
    m_uuids.append(uuid);
    LogCapture log;
    const AgentReply answer = m_agent->networkManager().saveSecrets(profile);
    QVERIFY2(!answer.isError(), qPrintable(describe(answer)));
    QCOMPARE(TestKeyring::itemsOf(uuid), items);

    QStringList secrets;
    for (const KeyringItem &item : items) {
        // Searched among all captured lines, so neither the order of the store lines nor other
        // lines between them matter.
        QVERIFY2(log.texts().contains(storeLine(item)), qPrintable(log.texts().join(QLatin1Char('\n'))));
        secrets.append(item.secret);
    }
    QVERIFY2(linesWithSecrets(log, secrets).isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
}

// Follows one key through a whole prompt: read from the keyring, shown, replaced by the user,
// returned to NetworkManager and stored.
void TestKeyringStore::storingAgainReplacesTheItem()
{
    const QString uuid = trackedUuid();
    const QString olderSecret = QStringLiteral("made-up-older-psk");
    const QString newerSecret = QStringLiteral("made-up-newer-psk");
    // The label differs from the agent's own, so the checks below can tell what became of it.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, QStringLiteral("psk"), olderSecret, QStringLiteral("an older label")));
    QStringList prefills;
    const DialogScript script([&](PasswordDialogDriver &dialog) {
        prefills.append(dialog.password());
        dialog.typePassword(newerSecret);
        dialog.clickConnect();
    });

    // Asked for a new key, the agent stores what the user typed over the item it read.
    LogCapture log;
    // Flags 3 make the agent ask although the hint "psk" is met by the stored item; with flags 1
    // it would return the old key without a dialog.
    const AgentReply answer = m_agent->networkManager().getSecrets(wifiProfile(uuid), wirelessSecurity, { QStringLiteral("psk") }, 3u);
    QVERIFY2(!answer.isError(), qPrintable(describe(answer)));
    QCOMPARE(answer.secrets.value(wirelessSecurity).value(QStringLiteral("psk")).toString(), newerSecret);
    QCOMPARE(prefills, QStringList { olderSecret });

    const KeyringItem replaced =
        agentItem(uuid, wirelessSecurity, QStringLiteral("psk"), QStringLiteral("Network secret for Cafe/802-11-wireless-security/psk"), newerSecret);
    KeyringItem kept = replaced;
    // The label left after a replacement is not assumed to be the new one; the testbed works out
    // which of the two to expect. Attributes and secret are those of the new item.
    kept.label = TestKeyring::labelAfterReplace(QStringLiteral("an older label"), replaced.label);
    // A list of exactly one item: a second one beside the old would fail here.
    QCOMPARE(TestKeyring::itemsOf(uuid), QList<KeyringItem> { kept });
    // Uses `replaced` and not `kept`, because the log shows the label the agent passed, whatever
    // label the keyring ends up with.
    QVERIFY2(log.texts().contains(storeLine(replaced)), qPrintable(log.texts().join(QLatin1Char('\n'))));
    QVERIFY2(linesWithSecrets(log, { olderSecret, newerSecret }).isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
}

void TestKeyringStore::deleteSecrets_data()
{
    QTest::addColumn<QString>("identity"); // "uuid", "no uuid", "no connection setting"
    QTest::addColumn<QStringList>("seeded"); // "setting/key"; no key: an item without "setting-key"

    // The keyring replaces an item whose attributes include those stored:
    // the item without a key goes in first.
    const QStringList everyKind {
        QStringLiteral("802-1x/"),
        QStringLiteral("802-11-wireless-security/psk"),
        QStringLiteral("802-1x/password"),
        QStringLiteral("802-1x/pin"),
    };
    // The profile in the request names Wi-Fi security alone, yet the 802-1x items have to go as
    // well: deletion goes by the uuid.
    QTest::newRow("every item of the connection, whatever setting and key") << QStringLiteral("uuid") << everyKind;
    // Having nothing to delete must give a normal reply and no error.
    QTest::newRow("connection without items") << QStringLiteral("uuid") << QStringList();
    QTest::newRow("no uuid: the items of the empty uuid") << QStringLiteral("no uuid") << QStringList { QStringLiteral("802-11-wireless-security/psk") };
    QTest::newRow("no connection setting: the items of the empty uuid")
        << QStringLiteral("no connection setting") << QStringList { QStringLiteral("802-11-wireless-security/psk") };
}

// Seeds the connection and a second one, deletes the first, and checks that the second keeps its
// item.
void TestKeyringStore::deleteSecrets()
{
    QFETCH(QString, identity);
    QFETCH(QStringList, seeded);

    // Stays empty unless the row says "uuid"; seeding and checking then use the empty uuid.
    QString uuid;
    NMVariantMapMap profile;
    if (identity == QLatin1String("uuid")) {
        uuid = trackedUuid();
        profile = wifiProfile(uuid);
    } else {
        // Tracked like any other, so cleanup() also removes what is stored under the empty uuid.
        m_uuids.append(uuid);
        profile = wifiProfile(uuid);
        if (identity == QLatin1String("no uuid")) {
            // The profile is built whole and then loses one part, so the missing uuid is all that
            // sets it apart from the regular request.
            profile[QStringLiteral("connection")].remove(QStringLiteral("uuid"));
        } else {
            profile.remove(QStringLiteral("connection"));
        }
    }
    for (const QString &item : qAsConst(seeded)) {
        const QString setting = item.section(QLatin1Char('/'), 0, 0);
        const QString key = item.section(QLatin1Char('/'), 1);
        // "802-1x/" splits into the setting "802-1x" and an empty key and is seeded without
        // "setting-key"; "802-1x/pin" is seeded with the key "pin".
        QVERIFY(seed(key.isEmpty() ? Stored::Keyless : Stored::Keyed, uuid, setting, key));
    }
    // Shows that no seeded item replaced another, so the deletion really faces the number of items
    // the row lists.
    QCOMPARE(TestKeyring::itemsOf(uuid).size(), seeded.size());
    // An item of another connection under a common setting and key: a deletion that did not go by
    // the uuid would take it along.
    const QString otherUuid = trackedUuid();
    QVERIFY(seed(Stored::Keyed, otherUuid, wirelessSecurity, QStringLiteral("psk")));
    const QList<KeyringItem> other = TestKeyring::itemsOf(otherUuid);

    LogCapture log;
    const AgentReply answer = m_agent->networkManager().deleteSecrets(profile);
    QVERIFY2(!answer.isError(), qPrintable(describe(answer)));
    QCOMPARE(TestKeyring::itemsOf(uuid), QList<KeyringItem>());
    QCOMPARE(TestKeyring::itemsOf(otherUuid), other);
    // A deletion writes no tagged line, unlike requests and saves.
    QCOMPARE(agentLines(log), QStringList());
}

TAVRO_TESTBED_MAIN(TestKeyringStore)
#include "tst_keyring.moc"
