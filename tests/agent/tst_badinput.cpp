// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"
#include "wirecopy.h"

#include <QDBusMessage>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
// Ends in a dot so that a bare error name can be appended; described() returns the full D-Bus
// error name, and a row compares it whole.
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
// Qt D-Bus answers with this name itself, before any agent code runs, which is why the rows that
// expect it also expect the seeded item untouched.
const QString unknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
// Differs from the secrets the requests carry, so an item or a reply that holds it stems from the
// seeding at the start of the row.
const QString seededSecret = QStringLiteral("made-up-seeded-psk");
// One mebibyte and a bit: far beyond any real secret.
const QString megabyteSecret = QStringLiteral("made-up-megabyte-") + QString(1 << 20, QLatin1Char('m'));
// Mixes a direction override, a character that takes two UTF-16 units, a combining accent and
// zero-width characters. The item must come back identical, so trimming or normalising on the way
// to the keyring would show.
const QString oddUtf8Secret = QStringLiteral("made-up-odd-\u202e\u00df\u1e9e\U0001F511\u0301\ufeff\u200d");

// GVariant text of whole profiles; %UUID% stands for the row's connection.
QString wifi(const QString &security, const QString &connectionExtra = QString())
{
    // The extra text lands directly behind the 'type' entry, so it has to begin with a comma.
    // %UUID% is no numbered marker for arg() and survives until filled() replaces it.
    return QStringLiteral("{'connection': {'uuid': <'%UUID%'>, 'id': <'Cafe'>, 'type': <'802-11-wireless'>%1}, '802-11-wireless-security': {%2}}")
        .arg(connectionExtra, security);
}

QString enterprise(const QString &setting)
{
    return QStringLiteral("{'connection': {'uuid': <'%UUID%'>, 'id': <'Office'>, 'type': <'802-3-ethernet'>}, '802-1x': {%1}}").arg(setting);
}

// Both parameters are complete variant texts, angle brackets included, so a row picks the type of
// 'data' and of 'secrets' independently: "<[1, 2]>" puts an int32 array where a string map
// belongs.
QString vpn(const QString &data, const QString &secrets)
{
    return QStringLiteral("{'connection': {'uuid': <'%UUID%'>, 'id': <'Office'>, 'type': <'vpn'>},"
                          " 'vpn': {'service-type': <'org.freedesktop.NetworkManager.openvpn'>, 'data': %1, 'secrets': %2}}")
        .arg(data, secrets);
}

// The value comes with its own angle brackets and type. The rest of the profile is well formed, so
// the uuid alone decides the outcome.
QString withUuid(const QString &uuidValue)
{
    return QStringLiteral("{'connection': {'uuid': %1, 'id': <'Cafe'>, 'type': <'802-11-wireless'>}, '802-11-wireless-security': {'key-mgmt': <'wpa-psk'>}}")
        .arg(uuidValue);
}

// Applied to the request, the expected answer and the expected items alike, so both sides of a
// comparison get the same uuid and the same long secret, while the table keeps the short markers.
QString filled(QString text, const QString &uuid)
{
    return text.replace(QLatin1String("%UUID%"), uuid).replace(QLatin1String("%MEGABYTE%"), megabyteSecret).replace(QLatin1String("%ODD%"), oddUtf8Secret);
}

// "setting/key=secret" for each item of the connection, sorted.
QStringList itemsOf(const QString &uuid)
{
    QStringList items;
    // The order is the one TestKeyring::itemsOf() delivers; nothing is sorted here, and the
    // comparison with a row's list depends on order.
    for (const KeyringItem &item : TestKeyring::itemsOf(uuid)) {
        items.append(item.attributes.value(QStringLiteral("setting-name")) + QLatin1Char('/') + item.attributes.value(QStringLiteral("setting-key")) +
                     QLatin1Char('=') + item.secret);
    }
    return items;
}

// Turns a reply into one comparable text. An error becomes its name alone, without the message; a
// success becomes "reply" with its entries, such as
// "reply:802-11-wireless-security/psk=made-up-seeded-psk".
QString described(const AgentReply &reply)
{
    if (reply.isError()) {
        return reply.errorName;
    }
    QStringList entries;
    for (auto setting = reply.secrets.cbegin(); setting != reply.secrets.cend(); ++setting) {
        for (auto it = setting->cbegin(); it != setting->cend(); ++it) {
            // toString() gives empty text for a value without a string form, such as a nested
            // dictionary, so that entry still shows by its key.
            entries.append(setting.key() + QLatin1Char('/') + it.key() + QLatin1Char('=') + it.value().toString());
        }
    }
    // A setting without entries adds nothing, so a reply with an empty setting and a wholly empty
    // reply both read as "reply".
    return QStringLiteral("reply") + (entries.isEmpty() ? QString() : QLatin1Char(':') + entries.join(QLatin1Char(',')));
}
} // namespace

// Malformed requests as NetworkManager's name owner would send them, to the
// real program: whatever comes, the agent lives on, answers exactly once, with
// the answer due, and leaves the keyring as it was unless the request saves.
class TestBadInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void malformedRequest_data();
    void malformedRequest();

private:
    // Kept out of the slots section, because QtTest would run a private slot as a test.
    bool startAgent();

    // Declared first and so destroyed last: the agent registers with this side, and the requests
    // go out through it.
    std::unique_ptr<NetworkManagerSide> m_networkManager;
    std::unique_ptr<AgentProcess> m_agent;
    // Answers are counted here, on the bus, because a pending call completes once and would not
    // reveal a second answer.
    std::unique_ptr<BusMonitor> m_monitor;
    // Builds the typed profile from the GVariant text of a row.
    std::unique_ptr<wire::WireCopy> m_wire;
};

// startAgent() comes last because it reads the registrations of the NetworkManager side, which has
// to be serving before an agent can register.
void TestBadInput::initTestCase()
{
    m_wire = std::make_unique<wire::WireCopy>();
    QVERIFY(m_wire->isReady());
    m_networkManager = std::make_unique<NetworkManagerSide>();
    QVERIFY(m_networkManager->isServing());
    m_monitor = std::make_unique<BusMonitor>(systemBusAddress());
    QVERIFY(m_monitor->isMonitoring());
    QVERIFY(startAgent());
}

// Gives false when the process does not start or does not register within ten seconds. Used for
// the first start and again by init() after a crash.
bool TestBadInput::startAgent()
{
    // Taken before the start, so that registrations of earlier agents do not count: with one on
    // record, the wait ends when there are two.
    const int registrations = m_networkManager->registrations().size();
    m_agent = std::make_unique<AgentProcess>();
    if (!m_agent->start()) {
        return false;
    }
    return QTest::qWaitFor([&] { return m_networkManager->registrations().size() > registrations; }, 10000);
}

void TestBadInput::init()
{
    // A row that killed the agent has failed already; the next one gets a new agent.
    if (!m_agent->isRunning()) {
        QVERIFY(startAgent());
    }
    // Without this, answers from earlier rows would be counted for the current one.
    m_monitor->clear();
}

void TestBadInput::cleanupTestCase()
{
    // Ends the agent while the monitor and the NetworkManager side still exist; left to the
    // destructor, the monitor would go before the agent.
    m_agent.reset();
}

void TestBadInput::malformedRequest_data()
{
    // method: the agent's method; connection: GVariant text of a{sa{sv}} for
    // the typed call, or empty for a raw call of `raw` arguments; answer: the
    // error name, "reply" (an empty one) or "reply:" with the entries that
    // must be in it; stored: the connection's items afterwards, "seeded" for
    // the one item every row starts with.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("connection");
    // Used by GetSecrets and, after a timeout, by the cancelling call; the save and delete rows
    // leave it empty.
    QTest::addColumn<QString>("setting");
    // Both 0 and 1 send the single hint "psk", because the loop that adds hints starts at 1; 10000
    // sends "psk" and 9999 numbered hints.
    QTest::addColumn<int>("hintCount");
    // NetworkManager's request bits: 1 allows interaction, 2 asks for a new secret, 4 marks a
    // request made by the user. Rows with 3 therefore permit a dialog, and still expect an error
    // without one.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QVariantList>("raw");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("stored");

    const QString getSecrets = QStringLiteral("GetSecrets");
    const QString saveSecrets = QStringLiteral("SaveSecrets");
    const QString deleteSecrets = QStringLiteral("DeleteSecrets");
    const QString invalidConnection = agentErrors + QStringLiteral("InvalidConnection");
    // The colon makes malformedRequest() look for the entry within the answer instead of comparing
    // the whole text.
    const QString seededReply = QStringLiteral("reply:802-11-wireless-security/psk=") + seededSecret;
    const QStringList seeded { QStringLiteral("802-11-wireless-security/psk=") + seededSecret };
    // In a SaveSecrets row this means that the seeded item is gone too, not merely that nothing
    // was added.
    const QStringList none;
    const QVariantList typed;
    // The remaining %1 takes the flags as a variant text. Two rows also swap the secret in it for
    // the marker of the long or the odd one.
    const QString psk = QStringLiteral("'key-mgmt': <'wpa-psk'>, 'psk': <'made-up-bad-psk'>, 'psk-flags': %1");
    const QString storedPsk = QStringLiteral("802-11-wireless-security/psk=made-up-bad-psk");
    const QString vpnSecret = QStringLiteral("<{'password': 'made-up-bad-vpn'}>");
    // The well-formed partner of vpnSecret: a row that breaks one half uses the other as it is.
    // VPN data is a string map, hence the flag as text.
    const QString vpnData = QStringLiteral("<{'password-flags': '1'}>");

    // "uuid" of another type reads as none: nothing of this connection is found or removed.
    QTest::newRow("uuid uint32") << getSecrets << withUuid("<uint32 7>") << wirelessSecurity << 0 << 0u << typed << "reply" << seeded;
    // The true uuid sits inside the map, so an agent that dug it out would answer with the seeded
    // secret instead of a plain "reply".
    QTest::newRow("uuid a{ss}") << getSecrets << withUuid("<{'uuid': '%UUID%'}>") << wirelessSecurity << 0 << 0u << typed << "reply" << seeded;
    QTest::newRow("uuid bytes") << getSecrets << withUuid("<b'%UUID%'>") << wirelessSecurity << 0 << 0u << typed << "reply" << seeded;
    // A deletion that accepted the list would remove the seeded item, so its survival is what this
    // row checks.
    QTest::newRow("uuid string list, delete") << deleteSecrets << withUuid("<['%UUID%']>") << QString() << 0 << 0u << typed << "reply" << seeded;
    // "key-mgmt" and "eap" of another type read as none: no prompt, an invalid connection.
    QTest::newRow("key-mgmt int32 array") << getSecrets << wifi("'key-mgmt': <[1, 2]>") << wirelessSecurity << 0 << 3u << typed << invalidConnection << seeded;
    QTest::newRow("key-mgmt uint32") << getSecrets << wifi("'key-mgmt': <uint32 1>") << wirelessSecurity << 0 << 3u << typed << invalidConnection << seeded;
    QTest::newRow("eap int32 array") << getSecrets << enterprise("'eap': <[1]>, 'identity': <'alice'>") << "802-1x" << 0 << 3u << typed << invalidConnection
                                     << seeded;
    QTest::newRow("eap a{ss}") << getSecrets << enterprise("'eap': <{'peap': 'x'}>") << "802-1x" << 0 << 3u << typed << invalidConnection << seeded;
    // Flags and the WEP index of another type read as none: nothing is stored.
    QTest::newRow("psk-flags text") << saveSecrets << wifi(psk.arg("<'1'>")) << QString() << 0 << 0u << typed << "reply" << none;
    // QVariant can convert true, like the text '1', to the number 1. That nothing is stored shows
    // the flags are judged by their type first.
    QTest::newRow("psk-flags boolean") << saveSecrets << wifi(psk.arg("<true>")) << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("psk-flags a{ss}") << saveSecrets << wifi(psk.arg("<{'a': '1'}>")) << QString() << 0 << 0u << typed << "reply" << none;
    // An integer of another width is accepted. The new psk takes the place of the seeded one, so
    // exactly one item is left.
    QTest::newRow("psk-flags uint64 1 still counts") << saveSecrets << wifi(psk.arg("<uint64 1>")) << QString() << 0 << 0u << typed << "reply"
                                                     << QStringList { storedPsk };
    // 1.0 would convert to 1 without loss and still does not count. The seeded Wi-Fi item goes as
    // well, although this profile has no Wi-Fi setting.
    QTest::newRow("password-flags double") << saveSecrets << enterprise("'password': <'made-up-bad-8021x'>, 'password-flags': <1.0>") << QString() << 0 << 0u
                                           << typed << "reply" << none;
    // Only key 2 is sent, so an item would appear if the text '2' were taken as index 2.
    QTest::newRow("wep-tx-keyidx text") << saveSecrets
                                        << wifi("'key-mgmt': <'none'>, 'wep-key-flags': <uint32 1>, 'wep-tx-keyidx': <'2'>, 'wep-key2': <'made-up-bad-wep'>")
                                        << QString() << 0 << 0u << typed << "reply" << none;
    // A negative index falls back to key 0, so wep-key0 is stored.
    QTest::newRow("wep-tx-keyidx negative") << saveSecrets
                                            << wifi("'key-mgmt': <'none'>, 'wep-key-flags': <uint32 1>, 'wep-tx-keyidx': <-2>, 'wep-key0': <'made-up-bad-wep'>")
                                            << QString() << 0 << 0u << typed << "reply" << QStringList { "802-11-wireless-security/wep-key0=made-up-bad-wep" };
    // Here the flags are right and the secret is no text, so there is nothing to store.
    QTest::newRow("psk of another type") << saveSecrets << wifi("'key-mgmt': <'wpa-psk'>, 'psk-flags': <uint32 1>, 'psk': <[1, 2]>") << QString() << 0 << 0u
                                         << typed << "reply" << none;
    // Settings missing, unknown, or named by the empty text.
    QTest::newRow("no connection setting") << getSecrets << "{'802-11-wireless-security': {'key-mgmt': <'wpa-psk'>}}" << wirelessSecurity << 0 << 0u << typed
                                           << "reply" << seeded;
    // Nothing of them is agent-owned: the save succeeds and leaves nothing.
    QTest::newRow("only unknown settings, save") << saveSecrets << "{'connection': {'uuid': <'%UUID%'>}, 'odd-setting': {'psk': <'x'>}}" << QString() << 0 << 0u
                                                 << typed << "reply" << none;
    QTest::newRow("empty setting name asked") << getSecrets << wifi("'key-mgmt': <'wpa-psk'>") << QString() << 0 << 0u << typed << "reply" << seeded;
    QTest::newRow("empty setting name sent") << saveSecrets
                                             << "{'connection': {'uuid': <'%UUID%'>, 'type': <'802-11-wireless'>}, '': {'psk-flags': <uint32 1>}}" << QString()
                                             << 0 << 0u << typed << "reply" << none;
    // Sizes and text.
    QTest::newRow("10000 hints") << getSecrets << wifi("'key-mgmt': <'wpa-psk'>") << wirelessSecurity << 10000 << 4u << typed << seededReply << seeded;
    // The marker keeps the row short; malformedRequest() puts the long text into both the request
    // and the expected item.
    QTest::newRow("1 MB secret") << saveSecrets << wifi(psk.arg("<uint32 1>").replace("made-up-bad-psk", "%MEGABYTE%")) << QString() << 0 << 0u << typed
                                 << "reply" << QStringList { "802-11-wireless-security/psk=%MEGABYTE%" };
    QTest::newRow("odd UTF-8 secret") << saveSecrets << wifi(psk.arg("<uint32 1>").replace("made-up-bad-psk", "%ODD%")) << QString() << 0 << 0u << typed
                                      << "reply" << QStringList { "802-11-wireless-security/psk=%ODD%" };
    // Resembles the real setting name but has a dotless i, a Cyrillic letter and a direction mark.
    // A lookup that folded such letters would return the seeded secret.
    QTest::newRow("odd UTF-8 setting name") << getSecrets << wifi("'key-mgmt': <'wpa-psk'>") << "802-11-w\u0131reless-secur\u0456ty\u202e" << 0 << 0u << typed
                                            << "reply" << seeded;
    // VPN data and secrets of every odd type: data that is no string map
    // reads as none (nothing stored), secrets that are none are no secret.
    QTest::newRow("vpn data int32 array") << saveSecrets << vpn("<[1, 2, 3]>", vpnSecret) << QString() << 0 << 0u << typed << "reply" << none;
    // The key and text are right, but the value is wrapped in a variant, which makes the map a
    // different D-Bus type.
    QTest::newRow("vpn data a{sv}") << saveSecrets << vpn("<{'password-flags': <'1'>}>", vpnSecret) << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("vpn data aa{ss}") << saveSecrets << vpn("<[{'password-flags': '1'}]>", vpnSecret) << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("vpn data a{si}") << saveSecrets << vpn("<{'password-flags': 1}>", vpnSecret) << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("vpn data uint32") << saveSecrets << vpn("<uint32 1>", vpnSecret) << QString() << 0 << 0u << typed << "reply" << none;
    // A save without a VPN secret it can read carries none: it succeeds and keeps what is stored.
    QTest::newRow("vpn secrets int32 array") << saveSecrets << vpn(vpnData, "<[1, 2]>") << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("vpn secrets a{sv}") << saveSecrets << vpn(vpnData, "<{'password': <'made-up-bad-vpn'>}>") << QString() << 0 << 0u << typed << "reply"
                                       << none;
    QTest::newRow("vpn secrets a{sa{ss}}") << saveSecrets << vpn(vpnData, "<{'password': {'a': 'made-up-bad-vpn'}}>") << QString() << 0 << 0u << typed
                                           << "reply" << none;
    QTest::newRow("vpn secrets string list") << saveSecrets << vpn(vpnData, "<['password=made-up-bad-vpn']>") << QString() << 0 << 0u << typed << "reply"
                                             << none;
    // GVariant text cannot infer the type of an empty dictionary, so the @a{ss} annotation is
    // needed for the text to parse.
    QTest::newRow("vpn secrets empty a{ss}") << saveSecrets << vpn(vpnData, "<@a{ss} {}>") << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("vpn secrets bytes") << saveSecrets << vpn(vpnData, "<b'password=made-up-bad-vpn'>") << QString() << 0 << 0u << typed << "reply" << none;
    // Plain "key=value" text is accepted for both halves, so this row does store: the part before
    // the equals sign becomes the setting key.
    QTest::newRow("vpn both forms of text") << saveSecrets << vpn("<'password-flags=1'>", "<'password=made-up-bad-vpn'>") << QString() << 0 << 0u << typed
                                            << "reply" << QStringList { "vpn/password=made-up-bad-vpn" };
    // The uuid is right, but the seeded item belongs to Wi-Fi security, so a request for "vpn"
    // finds nothing.
    QTest::newRow("vpn data int32 array, asked") << getSecrets << vpn("<[1, 2, 3]>", "<[1]>") << "vpn" << 0 << 0u << typed << "reply" << seeded;
    // WireGuard peers: a peer's key counts only inside an aa{sv} entry that
    // names its public key and carries its own flags as a number.
    const QString peers = QStringLiteral("{'connection': {'uuid': <'%UUID%'>, 'type': <'wireguard'>}, 'wireguard': {'peers': <%1>}}");
    // Has neither braces nor flags, because the rows that use it differ in exactly those.
    const QString peerEntry = QStringLiteral("'public-key': <'pk'>, 'preshared-key': <'made-up-bad-peer'>");
    // The one peers row that stores. The public key becomes part of the setting key: 'pk' gives
    // "peers.pk.preshared-key".
    QTest::newRow("peers aa{sv}") << saveSecrets << peers.arg("[{" + peerEntry + ", 'preshared-key-flags': <uint32 1>}]") << QString() << 0 << 0u << typed
                                  << "reply" << QStringList { "wireguard/peers.pk.preshared-key=made-up-bad-peer" };
    QTest::newRow("peers aa{ss}") << saveSecrets << peers.arg("[{'public-key': 'pk', 'preshared-key': 'made-up-bad-peer', 'preshared-key-flags': '1'}]")
                                  << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("peers a{sv}") << saveSecrets << peers.arg("{" + peerEntry + ", 'preshared-key-flags': <uint32 1>}") << QString() << 0 << 0u << typed
                                 << "reply" << none;
    QTest::newRow("peer flags as text") << saveSecrets << peers.arg("[{" + peerEntry + ", 'preshared-key-flags': <'1'>}]") << QString() << 0 << 0u << typed
                                        << "reply" << none;
    // Since the public key is part of the item's setting key, a peer without one has no name to be
    // stored under.
    QTest::newRow("peer without public key") << saveSecrets << peers.arg("[{'preshared-key': <'made-up-bad-peer'>, 'preshared-key-flags': <uint32 1>}]")
                                             << QString() << 0 << 0u << typed << "reply" << none;
    QTest::newRow("peer public key of another type")
        << saveSecrets << peers.arg("[{'public-key': <b'pk'>, 'preshared-key': <'made-up-bad-peer'>, 'preshared-key-flags': <uint32 1>}]") << QString() << 0
        << 0u << typed << "reply" << none;
    // Wrong method signatures: Qt D-Bus finds no such method.
    const QVariant profile = QVariant::fromValue(NMVariantMapMap {});
    const QVariant path = QVariant::fromValue(defaultConnectionPath());
    // An empty `connection` sends this row and those below through the raw call. GetSecrets takes
    // five arguments and gets four.
    QTest::newRow("GetSecrets without flags") << getSecrets << QString() << QString() << 0 << 0u
                                              << QVariantList { profile, path, wirelessSecurity, QStringList() } << unknownMethod << seeded;
    QTest::newRow("GetSecrets, flags as text") << getSecrets << QString() << QString() << 0 << 0u
                                               << QVariantList { profile, path, wirelessSecurity, QStringList(), QStringLiteral("1") } << unknownMethod
                                               << seeded;
    // An object path and a string are different D-Bus types, so the signature does not match even
    // though "/x" is a valid path.
    QTest::newRow("GetSecrets, path as text") << getSecrets << QString() << QString() << 0 << 0u
                                              << QVariantList { profile, QStringLiteral("/x"), wirelessSecurity, QStringList(), 1u } << unknownMethod << seeded;
    QTest::newRow("SaveSecrets of a{ss}") << saveSecrets << QString() << QString() << 0 << 0u
                                          << QVariantList { QVariant::fromValue(NMStringMap { { "psk", "made-up-bad-psk" } }), path } << unknownMethod
                                          << seeded;
    QTest::newRow("DeleteSecrets without arguments") << deleteSecrets << QString() << QString() << 0 << 0u << QVariantList() << unknownMethod << seeded;
    QTest::newRow("CancelGetSecrets of two texts") << QStringLiteral("CancelGetSecrets") << QString() << QString() << 0 << 0u
                                                   << QVariantList { QStringLiteral("/x"), wirelessSecurity } << unknownMethod << seeded;
}

// Seeds one item, sends the row's request, waits for the answer, then checks that the agent lives,
// how often it answered, what it answered and which items are left.
void TestBadInput::malformedRequest()
{
    QFETCH(QString, method);
    QFETCH(QString, connection);
    QFETCH(QString, setting);
    QFETCH(int, hintCount);
    QFETCH(uint, flags);
    QFETCH(QVariantList, raw);
    QFETCH(QString, answer);
    QFETCH(QStringList, stored);

    // A uuid of its own keeps a row from finding items another row left behind.
    const QString uuid = newUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, QStringLiteral("psk"), seededSecret, QStringLiteral("seeded")));
    // A failing QVERIFY returns at once, so the removal is tied to the scope and not to the last
    // line.
    const auto cleanUp = qScopeGuard([&] { TestKeyring::removeItemsOf(uuid); });

    NetworkManagerSide &networkManager = *m_networkManager;
    // QDBusPendingCall has no default constructor; this completed placeholder is replaced in
    // whichever branch runs.
    QDBusPendingCall call = QDBusPendingCall::fromCompletedCall(QDBusMessage());
    if (connection.isEmpty()) {
        QDBusMessage message = QDBusMessage::createMethodCall(networkManager.agent(),
                                                              QStringLiteral("/org/freedesktop/NetworkManager/SecretAgent"),
                                                              QStringLiteral("org.freedesktop.NetworkManager.SecretAgent"),
                                                              method);
        message.setArguments(raw);
        call = networkManager.connection().asyncCall(message);
    } else {
        // Values of any D-Bus type, which AgentCaller then sends as they came.
        const auto profile = m_wire->copy(filled(connection, uuid));
        // Fails when the row's text yields no profile. The message shows the text with its
        // markers, which keeps the megabyte out of the output.
        QVERIFY2(profile, qPrintable(connection));
        QStringList hints { QStringLiteral("psk") };
        for (int i = 1; i < hintCount; ++i) {
            hints.append(QStringLiteral("hint-%1").arg(i));
        }
        if (method == QLatin1String("GetSecrets")) {
            call = networkManager.getSecretsAsync(*profile, setting, hints, flags);
        } else if (method == QLatin1String("SaveSecrets")) {
            call = networkManager.saveSecretsAsync(*profile);
        } else {
            call = networkManager.deleteSecretsAsync(*profile);
        }
    }
    // Every row is answered at once, unless the agent opens a dialog it should not.
    AgentReply reply = AgentCaller::waitForReply(call, 3000);
    // The call is still open after this timeout, so the same object can be waited on again. What
    // then arrives is compared with the row like any other answer.
    if (reply.errorName == QLatin1String("testbed.Timeout")) {
        // What NetworkManager does with an agent that keeps a request open.
        networkManager.cancelGetSecrets(setting);
        reply = AgentCaller::waitForReply(call, 5000);
    }

    // Every fault is collected, so that the row's failure tells them all.
    QStringList faults;
    const int answers = m_monitor->settledAnswerCount(networkManager, method);
    // Leaves 100 ms for a crash that follows the answer. If the agent ends in that time the count
    // is not reported, as the next check names the death; a living agent that answered twice gives
    // "2 answers".
    if (!QTest::qWaitFor([&] { return !m_agent->isRunning(); }, 100) && answers != 1) {
        faults.append(QStringLiteral("%1 answers").arg(answers));
    }
    if (!m_agent->isRunning()) {
        // Keeps the last ten lines. With seven lines the position is -3, and mid() then returns
        // all seven.
        faults.append(QStringLiteral("the agent died; its last lines:\n") + m_agent->logLines().mid(m_agent->logLines().size() - 10).join(QLatin1Char('\n')));
    }
    const QString got = described(reply);
    const QString expected = filled(answer, uuid);
    // mid(6) drops "reply:", and the rest may stand anywhere in the answer. A plain "reply" has to
    // match exactly, so an unexpected secret fails the row.
    const bool answerFits =
        expected.startsWith(QLatin1String("reply:")) ? got.startsWith(QLatin1String("reply:")) && got.contains(expected.mid(6)) : got == expected;
    if (!answerFits) {
        // Shortened because either text may hold a secret of a megabyte.
        faults.append(QStringLiteral("answer %1 (%2), expected %3").arg(got.left(200), reply.errorMessage, expected.left(200)));
    }
    const QStringList expectedItems =
        stored == QStringList { QStringLiteral("seeded") } ? QStringList { QStringLiteral("802-11-wireless-security/psk=") + seededSecret } : stored;
    QStringList wanted;
    for (const QString &item : expectedItems) {
        wanted.append(filled(item, uuid));
    }
    const QStringList items = itemsOf(uuid);
    if (items != wanted) {
        faults.append(QStringLiteral("keyring %1, expected %2").arg(items.join(QLatin1Char(' ')).left(300), wanted.join(QLatin1Char(' ')).left(300)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

TAVRO_TESTBED_MAIN(TestBadInput)
#include "tst_badinput.moc"
