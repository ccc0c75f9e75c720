// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which secrets an 802.1X setting needs, and which of them one PIN answers.
#include "settings/eapsecrets.h"

#include <QTest>

namespace {
// Key and certificate name the same token, so their PINs can be grouped; "%20" must come out as a
// space, giving "Office Card".
const QString tokenKey = QStringLiteral("pkcs11:token=Office%20Card;object=me;type=private");
const QString tokenCert = QStringLiteral("pkcs11:token=Office%20Card;object=me;type=cert");

// On the wire a certificate or key is bytes with a NUL at the end.
QByteArray bytes(const QString &text)
{
    // The NUL is added as a char: appending the literal "\0" as a string would add nothing,
    // because its length is taken as zero.
    return text.toUtf8() + '\0';
}

// A minimal TLS setting plus the entries in `more`. It holds no private key of its own, so a row
// that adds none expects a key password without a name.
QVariantMap tls(const QVariantMap &more)
{
    QVariantMap setting { { QStringLiteral("eap"), QStringList { QStringLiteral("tls") } }, { QStringLiteral("identity"), QStringLiteral("ann") } };
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        // insert() replaces an existing entry, so a row can override the defaults, as the
        // two-method row does with "eap".
        setting.insert(it.key(), it.value());
    }
    return setting;
}

// "key:kind:name:token" for each need, in order.
QStringList describe(const QList<eapsecrets::Need> &needs)
{
    QStringList lines;
    for (const eapsecrets::Need &need : needs) {
        // Name and token are filled in by one arg() call, so a percent sign in a name can't be
        // taken for the token's place.
        lines << QStringLiteral("%1:%2:%3:%4").arg(need.key).arg(int(need.kind)).arg(need.name, need.token);
    }
    return lines;
}

// The kinds as plain numbers, since a scoped enum does not convert to int by itself; describe()
// and the expected lines both write them in this form.
const int password = int(eapsecrets::Kind::Password);
const int pin = int(eapsecrets::Kind::Pin);
const int keyPassword = int(eapsecrets::Kind::KeyPassword);
const int simPin = int(eapsecrets::Kind::SimPin);
} // namespace

class TestEapSecrets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void needed_data();
    void needed();
    void oneAnswerPerToken();
    void tokenName_data();
    void tokenName();
};

// `setting` is the 802.1X setting, `known` the secrets already at hand, and `again` says that
// those were not accepted or must be asked anew. `needs` lists the expected needs in order, and
// the order counts.
void TestEapSecrets::needed_data()
{
    QTest::addColumn<QVariantMap>("setting");
    QTest::addColumn<QVariantMap>("known");
    QTest::addColumn<bool>("again");
    QTest::addColumn<QStringList>("needs");

    const QString cardName = QStringLiteral("Office Card");
    const auto line = [](const QString &key, int kind, const QString &name = QString(), const QString &token = QString()) {
        // Must build exactly the format of describe(), since the two are compared as text. Without
        // name and token a line ends in two colons.
        return QStringLiteral("%1:%2:%3:%4").arg(key).arg(kind).arg(name, token);
    };
    // Both flags are 1, which does not lift the need: the first row using this map still expects
    // both PINs. Compare the PIN pad row, where the flags contain 4.
    const QVariantMap onToken { { QStringLiteral("client-cert"), bytes(tokenCert) },
                                { QStringLiteral("private-key"), bytes(tokenKey) },
                                { QStringLiteral("client-cert-password-flags"), 1u },
                                { QStringLiteral("private-key-password-flags"), 1u } };

    // needed() lists both passwords although one PIN answers them; joining them into one question
    // is left to grouped().
    QTest::newRow("TLS, key and certificate on a token: both passwords are its PIN")
        << tls(onToken) << QVariantMap() << false
        << QStringList { line(QStringLiteral("private-key-password"), pin, cardName, cardName),
                         line(QStringLiteral("client-cert-password"), pin, cardName, cardName) };
    // The key comes before the CA certificate although "ca-cert" sorts first in the map, so the
    // order is needed()'s own. The name shown is the token, "CA", and not the object, "root".
    QTest::newRow("TLS, a CA certificate on the token too")
        << tls({ { QStringLiteral("private-key"), bytes(tokenKey) }, { QStringLiteral("ca-cert"), bytes(QStringLiteral("pkcs11:token=CA;object=root")) } })
        << QVariantMap() << false
        << QStringList { line(QStringLiteral("private-key-password"), pin, cardName, cardName),
                         line(QStringLiteral("ca-cert-password"), pin, QStringLiteral("CA"), QStringLiteral("CA")) };
    // The value 5 is 4 plus 1: the "not required" bit has to be tested as a bit, as comparing the
    // flags with 4 would miss the certificate.
    QTest::newRow("TLS, a PIN pad: not required") << tls({ { QStringLiteral("private-key"), bytes(tokenKey) },
                                                           { QStringLiteral("client-cert"), bytes(tokenCert) },
                                                           { QStringLiteral("private-key-password-flags"), 4u },
                                                           { QStringLiteral("client-cert-password-flags"), 5u } })
                                                  << QVariantMap() << false << QStringList();
    // A known secret removes only its own need. That the same PIN would open the certificate's
    // token is not concluded here.
    QTest::newRow("TLS, the keyring holds the key's PIN only")
        << tls(onToken) << QVariantMap { { QStringLiteral("private-key-password"), QStringLiteral("made-up-pin-1234") } } << false
        << QStringList { line(QStringLiteral("client-cert-password"), pin, cardName, cardName) };
    // With `again` set, what the keyring holds no longer counts, so both needs return just as if
    // `known` were empty.
    QTest::newRow("TLS, both known, asked again") << tls(onToken)
                                                  << QVariantMap { { QStringLiteral("private-key-password"), QStringLiteral("made-up-pin-1234") },
                                                                   { QStringLiteral("client-cert-password"), QStringLiteral("made-up-pin-1234") } }
                                                  << true
                                                  << QStringList { line(QStringLiteral("private-key-password"), pin, cardName, cardName),
                                                                   line(QStringLiteral("client-cert-password"), pin, cardName, cardName) };
    // For a key file the kind is KeyPassword and the name is the last part of the path, "ann.key";
    // there is no token. The CA file adds no need.
    QTest::newRow("TLS, key file; a CA file and a not required CA password: no CA password")
        << tls({ { QStringLiteral("private-key"), bytes(QStringLiteral("file:///home/ann/certs/ann.key")) },
                 { QStringLiteral("ca-cert"), bytes(QStringLiteral("file:///etc/ssl/ca.pem")) },
                 { QStringLiteral("ca-cert-password-flags"), 4u } })
        << QVariantMap() << false << QStringList { line(QStringLiteral("private-key-password"), keyPassword, QStringLiteral("ann.key")) };
    // A key given as raw content has no path to take a name from, so the name stays empty. The
    // certificate is a plain file and needs no password.
    QTest::newRow("TLS, a key blob and a certificate file")
        << tls({ { QStringLiteral("private-key"), QByteArray("\x30\x82\x01\x0a", 4) },
                 { QStringLiteral("client-cert"), bytes(QStringLiteral("file:///c.pem")) } })
        << QVariantMap() << false << QStringList { line(QStringLiteral("private-key-password"), keyPassword) };
    // A secret in the setting itself satisfies the need, just as one in `known` does.
    QTest::newRow("TLS, key password in the setting") << tls({ { QStringLiteral("private-key-password"), QStringLiteral("made-up-key") } }) << QVariantMap()
                                                      << false << QStringList();
    // The same URI as bytes gives a PIN need named "Office Card"; as a string it is not read at
    // all and falls back to a key password without a name.
    QTest::newRow("a key URI as text, not bytes, is no URI") << tls({ { QStringLiteral("private-key"), tokenKey } }) << QVariantMap() << false
                                                             << QStringList { line(QStringLiteral("private-key-password"), keyPassword) };

    const QVariantMap peap { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } }, { QStringLiteral("phase2-auth"), QStringLiteral("mschapv2") } };
    QTest::newRow("PEAP: the password") << peap << QVariantMap() << false << QStringList { line(QStringLiteral("password"), password) };
    QTest::newRow("PEAP, password in the keyring") << peap << QVariantMap { { QStringLiteral("password"), QStringLiteral("made-up-peap") } } << false
                                                   << QStringList();
    // The stored password may be the one that was refused, so asking again must ask for it in
    // spite of `known`.
    QTest::newRow("PEAP, password in the keyring, asked again") << peap << QVariantMap { { QStringLiteral("password"), QStringLiteral("made-up-peap") } }
                                                                << true << QStringList { line(QStringLiteral("password"), password) };
    // The raw form stands in for the text password; asking for "password" as well would be a
    // needless question.
    QTest::newRow("PEAP, password-raw given") << QVariantMap { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                                                               { QStringLiteral("password-raw"), QByteArray("made-up-raw") } }
                                              << QVariantMap() << false << QStringList();
    QTest::newRow("PEAP, password not required") << QVariantMap { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                                                                  { QStringLiteral("password-flags"), 4u } }
                                                 << QVariantMap() << false << QStringList();
    // The outer TTLS adds no password need, because the inner method is TLS. These URIs have an
    // object but no token, so the object becomes the name and the token stays empty.
    QTest::newRow("TTLS with TLS inside: the phase 2 key's PIN")
        << QVariantMap { { QStringLiteral("eap"), QStringList { QStringLiteral("ttls") } },
                         { QStringLiteral("phase2-autheap"), QStringLiteral("tls") },
                         { QStringLiteral("phase2-private-key"), bytes(QStringLiteral("pkcs11:object=inner%20key")) },
                         { QStringLiteral("phase2-client-cert"), bytes(QStringLiteral("pkcs11:object=inner%20cert")) } }
        << QVariantMap() << false
        << QStringList { line(QStringLiteral("phase2-private-key-password"), pin, QStringLiteral("inner key")),
                         line(QStringLiteral("phase2-client-cert-password"), pin, QStringLiteral("inner cert")) };
    // The first method that needs something decides: the list holds the TLS key password only, not
    // PEAP's password beside it.
    QTest::newRow("two methods: TLS first") << tls({ { QStringLiteral("eap"), QStringList { QStringLiteral("tls"), QStringLiteral("peap") } } })
                                            << QVariantMap() << false << QStringList { line(QStringLiteral("private-key-password"), keyPassword) };
    // The flags 4 make TLS need nothing, so the search moves on to PEAP, whose password is then
    // the only need.
    QTest::newRow("two methods: the first needs nothing, the second decides")
        << QVariantMap { { QStringLiteral("eap"), QStringList { QStringLiteral("tls"), QStringLiteral("peap") } },
                         { QStringLiteral("private-key-password-flags"), 4u } }
        << QVariantMap() << false << QStringList { line(QStringLiteral("password"), password) };
    QTest::newRow("SIM: the PIN") << QVariantMap { { QStringLiteral("eap"), QStringList { QStringLiteral("sim") } } } << QVariantMap() << false
                                  << QStringList { line(QStringLiteral("pin"), simPin) };
    // An empty list from a method that is known; needed() must not report this as an unknown
    // method.
    QTest::newRow("external: nothing") << QVariantMap { { QStringLiteral("eap"), QStringList { QStringLiteral("external") } } } << QVariantMap() << false
                                       << QStringList();
}

void TestEapSecrets::needed()
{
    QFETCH(QVariantMap, setting);
    QFETCH(QVariantMap, known);
    QFETCH(bool, again);
    QFETCH(QStringList, needs);

    const eapsecrets::Needs result = eapsecrets::needed(setting, known, again);
    // Checked for each row because an empty list alone can't tell "nothing needed" from "method
    // not understood".
    QVERIFY(result.methodKnown);
    QCOMPARE(describe(result.needs), needs);
}

// Tests grouped(), which joins needs that one answer satisfies, first on a list made by hand and
// then on what needed() returns for a real setting.
void TestEapSecrets::oneAnswerPerToken()
{
    // Two keys on the token "A" share a PIN; "B" and a key file stand alone,
    // as do two keys whose URIs name no token.
    const QList<eapsecrets::Need> needs {
        { QStringLiteral("private-key-password"), eapsecrets::Kind::Pin, QStringLiteral("A"), QStringLiteral("A") },
        { QStringLiteral("client-cert-password"), eapsecrets::Kind::Pin, QStringLiteral("A"), QStringLiteral("A") },
        { QStringLiteral("ca-cert-password"), eapsecrets::Kind::Pin, QStringLiteral("B"), QStringLiteral("B") },
        { QStringLiteral("phase2-private-key-password"), eapsecrets::Kind::Pin, QStringLiteral("k"), QString() },
        { QStringLiteral("phase2-client-cert-password"), eapsecrets::Kind::Pin, QStringLiteral("k"), QString() },
    };
    // The empty setting gives grouped() nothing to add, so the groups are made of the listed needs
    // alone.
    const QList<QList<eapsecrets::Need>> groups = eapsecrets::grouped(needs, {});
    // The groups are A with A, then B, then each "k" by itself. The last two have equal names but
    // no token, so equality of empty tokens must not join them.
    QCOMPARE(groups.size(), 4);
    QCOMPARE(describe(groups.at(0)), describe(needs.mid(0, 2)));
    QCOMPARE(describe(groups.at(1)), describe(needs.mid(2, 1)));

    // The keyring held the key's PIN: the certificate's PIN is asked, and its
    // answer is the key's PIN as well.
    const QVariantMap setting = tls({ { QStringLiteral("private-key"), bytes(tokenKey) }, { QStringLiteral("client-cert"), bytes(tokenCert) } });
    // `again` has to be false: with true the known PIN would be ignored and both needs would be
    // missing, as in the "asked again" row above.
    const QList<eapsecrets::Need> missing =
        eapsecrets::needed(setting, { { QStringLiteral("private-key-password"), QStringLiteral("made-up-pin-1") } }, false).needs;
    QCOMPARE(missing.size(), 1);
    // With the setting at hand, grouped() can find the key on the same token and add it, though it
    // was not in `missing`.
    const QList<QList<eapsecrets::Need>> withMates = eapsecrets::grouped(missing, setting);
    QCOMPARE(withMates.size(), 1);
    const QString card = QStringLiteral(":%1:Office Card:Office Card").arg(pin);
    // The need that is asked comes first and the added one after it, so the order of the two is
    // part of the check.
    QCOMPARE(describe(withMates.constFirst()), (QStringList { QStringLiteral("client-cert-password") + card, QStringLiteral("private-key-password") + card }));

    // Neither an unknown method nor an empty list of methods counts as known, and asking again
    // does not change that.
    QVERIFY(!eapsecrets::needed({ { QStringLiteral("eap"), QStringList { QStringLiteral("made-up-method") } } }, {}, true).methodKnown);
    QVERIFY(!eapsecrets::needed({ { QStringLiteral("eap"), QStringList() } }, {}, true).methodKnown);
}

void TestEapSecrets::tokenName_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("name");

    QTest::newRow("token, percent-decoded") << tokenKey << QStringLiteral("Office Card");
    // The token is not the first attribute here, and "%C3%BC" is one letter in two bytes: the
    // escapes must be turned into bytes before these are read as UTF-8.
    QTest::newRow("UTF-8 token") << QStringLiteral("pkcs11:model=PKCS%2315;token=B%C3%BCro;id=%01") << QStringLiteral("Büro");
    QTest::newRow("no token: the object") << QStringLiteral("pkcs11:object=my%20key;type=private") << QStringLiteral("my key");
    // The path ends at the question mark. The "token=q" behind it belongs to the query, so the
    // path has no token and the object "k" is the name.
    QTest::newRow("query after the path") << QStringLiteral("pkcs11:object=k?pin-source=file:/x;token=q") << QStringLiteral("k");
    // An id is no name for a person to read, so the result is empty and not the id.
    QTest::newRow("neither") << QStringLiteral("pkcs11:id=%01") << QString();
    // The text contains "token=x", but the scheme is not pkcs11, so it must not be searched for
    // attributes.
    QTest::newRow("no URI") << QStringLiteral("file:///token=x") << QString();
}

void TestEapSecrets::tokenName()
{
    QFETCH(QString, uri);
    QFETCH(QString, name);
    QCOMPARE(eapsecrets::tokenName(uri), name);
}

// No display is needed: the guiless main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestEapSecrets)
#include "tst_eapsecrets.moc"
