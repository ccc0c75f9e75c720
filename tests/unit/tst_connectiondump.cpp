// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/connectiondump.h"
#include "wirecopy.h"

#include <QDebug>
#include <QTest>

#include <memory>

using namespace connectiondump;

class TestConnectionDump : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void keys_data();
    void keys();
    void vpnData_data();
    void vpnData();
    void wholeProfileShowsNoSecret();

private:
    // Made once in initTestCase() and used by each test through copy(). The tests dereference it
    // unchecked, which holds because QtTest runs no test function after initTestCase() has failed.
    std::unique_ptr<wire::WireCopy> m_wire;
};

void TestConnectionDump::initTestCase()
{
    m_wire = std::make_unique<wire::WireCopy>();
    QVERIFY(m_wire->isReady());
}

// Each row is one key of one setting. The value is GVariant text, where the angle brackets box it
// as a variant, the type that a setting's values have on D-Bus.
void TestConnectionDump::keys_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // GVariant text
    QTest::addColumn<bool>("shown");

    // Row names never carry the value: QtTest prints them beside every log line.
    const auto row = [](const char *setting, const char *key, const char *value, bool shown, const char *what = "") {
        // addRow() formats the name as printf does. `what` tells apart rows that share setting and
        // key: the second "connection id" becomes "connection id as a{ss}".
        QTest::addRow("%s %s%s", setting, key, what) << setting << key << value << shown;
    };
    // What may show: names, types, methods, identities, domains, flags.
    row("connection", "id", "<'Cafe'>", true);
    row("connection", "uuid", "<'0b1c3c4e-0000-4000-8000-000000000001'>", true);
    row("connection", "type", "<'802-11-wireless'>", true);
    row("connection", "interface-name", "<'wlan0'>", true);
    // The b'' form is a byte array, not a string, so this row also covers a shown key whose value
    // is bytes.
    row("802-11-wireless", "ssid", "<b'cafe'>", true);
    row("802-11-wireless", "mode", "<'infrastructure'>", true);
    row("802-11-wireless-security", "key-mgmt", "<'wpa-psk'>", true);
    row("802-11-wireless-security", "auth-alg", "<'open'>", true);
    row("802-11-wireless-security", "proto", "<['rsn']>", true);
    row("802-11-wireless-security", "pairwise", "<['ccmp']>", true);
    row("802-11-wireless-security", "group", "<['ccmp']>", true);
    // Without the uint32 prefix GVariant would read a bare 1 as a signed int32, a different type
    // from the one the row is about.
    row("802-11-wireless-security", "psk-flags", "<uint32 1>", true);
    row("802-11-wireless-security", "wep-tx-keyidx", "<uint32 2>", true);
    // Shown, while wep-key0 and wep-key3 below must hide: the common beginning "wep-key" can't
    // decide.
    row("802-11-wireless-security", "wep-key-type", "<uint32 1>", true);
    row("802-11-wireless-security", "leap-username", "<'alice'>", true);
    row("802-1x", "eap", "<['peap']>", true);
    row("802-1x", "phase2-auth", "<'mschapv2'>", true);
    row("802-1x", "identity", "<'alice'>", true);
    row("802-1x", "anonymous-identity", "<'anonymous'>", true);
    row("802-1x", "domain-suffix-match", "<'example.org'>", true);
    row("802-1x", "domain-match", "<'radius.example.org'>", true);
    // The flags of a secret show although the secret itself, password-raw, hides, so a key can't
    // be judged by containing "password".
    row("802-1x", "password-raw-flags", "<uint32 1>", true);
    row("vpn", "service-type", "<'org.freedesktop.NetworkManager.openvpn'>", true);
    row("vpn", "user-name", "<'alice'>", true);
    // Secrets, by name.
    row("802-11-wireless-security", "psk", "<'made-up-psk'>", false);
    row("802-11-wireless-security", "leap-password", "<'made-up-leap'>", false);
    row("802-11-wireless-security", "wep-key0", "<'made-up-wep0'>", false);
    row("802-11-wireless-security", "wep-key3", "<'made-up-wep3'>", false);
    row("802-1x", "password", "<'made-up-password'>", false);
    row("802-1x", "password-raw", "<b'made-up-raw'>", false);
    row("802-1x", "pin", "<'made-up-pin'>", false);
    row("802-1x", "private-key-password", "<'made-up-key-password'>", false);
    row("802-1x", "phase2-private-key-password", "<'made-up-key-password2'>", false);
    row("802-1x", "client-cert-password", "<'made-up-cert-password'>", false);
    // One character away from phase2-auth, which shows above; a loose match on the name would let
    // this one through.
    row("802-1x", "phase1-auth", "<'made-up-phase1'>", false);
    // Hidden even when it is only a file URI, since the same key can also carry the key material
    // itself.
    row("802-1x", "private-key", "<b'file:///made-up-key.pem'>", false);
    row("vpn", "secrets", "<{'password': 'made-up-vpn'}>", false);
    row("wireguard", "private-key", "<'made-up-wireguard-key'>", false);
    // The whole list is replaced, public key included; nothing inside a peer is picked out for
    // showing.
    row("wireguard", "peers", "<[{'public-key': <'made-up-public'>, 'preshared-key': <'made-up-preshared'>}]>", false);
    row("gsm", "password", "<'made-up-gsm'>", false);
    row("pppoe", "password", "<'made-up-pppoe'>", false);
    // Unknown keys hide, whatever they hold.
    row("802-1x", "some-future-secret", "<'made-up-future'>", false);
    // Here the setting is one that no shown row uses, so an unfamiliar setting has to hide its
    // keys just as an unfamiliar key in 802-1x does.
    row("macsec", "mka-cak", "<'made-up-cak'>", false);
    // A shown key with a value of an unexpected type hides it.
    row("connection", "id", "<{'password': 'made-up-in-id'}>", false, " as a{ss}");
    // The same key shows as a plain string above. As a list it could hold anything, so the name
    // alone is not enough to show it.
    row("802-1x", "identity", "<[<'made-up-in-identity'>]>", false, " as av");
    row("802-11-wireless-security", "psk-flags", "<{'a': 'made-up-in-flags'}>", false, " as a{ss}");
}

// Builds a profile with a single key, passes it through the wire copy so that loggable() gets the
// types a D-Bus message would deliver, and compares the one value that comes out.
void TestConnectionDump::keys()
{
    QFETCH(QString, setting);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, shown);

    // The three texts go into one arg() call, which fills all places in a single pass, so a value
    // is never searched for placeholders. For the PIN row the result is {'802-1x': {'pin':
    // <'made-up-pin'>}}.
    const auto received = m_wire->copy(QStringLiteral("{'%1': {'%2': %3}}").arg(setting, key, value));
    QVERIFY(received);
    const QVariant sent = received->value(setting).value(key);
    const QVariant logged = loggable(*received).value(setting).value(key);
    if (shown) {
        // Compared with the value as received, not with the row's text, so a shown value must come
        // through with nothing changed.
        QCOMPARE(logged, sent);
    } else {
        // The placeholder must stand under the key: had loggable() dropped the key, value() would
        // return an invalid QVariant and the row would fail.
        QCOMPARE(logged, QVariant(hiddenValue()));
    }
}

// The vpn setting's "data" is filtered entry by entry when it is a string map or a text of
// key=value pairs; in the other types listed here it is hidden whole.
void TestConnectionDump::vpnData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QVariant>("logged");

    // Only cert-pass loses its value. Its key stays, so the log still tells that the entry was
    // there.
    QTest::newRow("a{ss}") << "<{'remote': 'vpn.example.org', 'password-flags': '1', 'username': 'alice', 'cert-pass': 'made-up-certpass'}>"
                           << QVariant(QVariantMap {
                                  { "remote", "vpn.example.org" },
                                  { "password-flags", "1" },
                                  { "username", "alice" },
                                  { "cert-pass", hiddenValue() },
                              });
    // "static-key" and "otp" contain neither "password" nor "secret", so a search for such words
    // would miss them; names that are not known to be harmless have to hide.
    QTest::newRow("a{ss} with a plug-in's own secret names")
        << "<{'Xauth password': 'made-up-xauth', 'IPSec secret': 'made-up-ipsec', 'static-key': 'made-up-static', 'otp': 'made-up-otp'}>"
        << QVariant(QVariantMap {
               { "Xauth password", hiddenValue() },
               { "IPSec secret", hiddenValue() },
               { "static-key", hiddenValue() },
               { "otp", hiddenValue() },
           });
    // The text is treated pair by pair: password=made-up-in-data becomes password=<hidden>,
    // password-flags=1 stays, and "odd", which has no equals sign, is kept as it is.
    QTest::newRow("text") << "<'remote=vpn.example.org,password-flags=1,password=made-up-in-data,odd'>"
                          << QVariant(QStringLiteral("remote=vpn.example.org,password-flags=1,password=<hidden>,odd"));
    // The values are variants here, not strings. Such a map is not looked into: one placeholder
    // replaces all of it.
    QTest::newRow("a{sv}") << "<{'password': <'made-up-in-data'>}>" << QVariant(hiddenValue());
    QTest::newRow("ai") << "<[1, 2]>" << QVariant(hiddenValue());
    // These bytes would read like the text form above, but the type decides, so they hide as a
    // whole.
    QTest::newRow("bytes") << "<b'password=made-up-in-data'>" << QVariant(hiddenValue());
}

void TestConnectionDump::vpnData()
{
    QFETCH(QString, data);
    QFETCH(QVariant, logged);

    const auto received = m_wire->copy(QStringLiteral("{'vpn': {'data': %1}}").arg(data));
    QVERIFY(received);
    QCOMPARE(loggable(*received).value(QStringLiteral("vpn")).value(QStringLiteral("data")), logged);
}

void TestConnectionDump::wholeProfileShowsNoSecret()
{
    // Each secret here starts with "made-up-" and nothing else does, so one search of the output
    // finds a leak from any of the settings. A new secret in this profile needs the same prefix.
    const auto received =
        m_wire->copy(QStringLiteral("{'connection': {'id': <'Office'>, 'type': <'vpn'>},"
                                    " 'vpn': {'data': <{'password-flags': '1', 'password': 'made-up-data'}>, 'secrets': <{'password': 'made-up-vpn'}>},"
                                    " '802-1x': {'password': <'made-up-8021x'>, 'password-raw': <b'made-up-raw'>, 'eap': <['peap']>},"
                                    " 'wireguard': {'private-key': <'made-up-wg'>}}"));
    QVERIFY(received);
    QString text;
    // Streams the map as a log line would. QDebug prints a byte array's ASCII characters readably,
    // so a leaked password-raw would be found as well.
    QDebug(&text) << loggable(*received);
    QVERIFY2(!text.contains(QLatin1String("made-up-")), qPrintable(text));
    // Without this check a dump that is empty or hides everything would pass too.
    QVERIFY2(text.contains(QLatin1String("Office")) && text.contains(QLatin1String("peap")), qPrintable(text));
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestConnectionDump)
#include "tst_connectiondump.moc"
