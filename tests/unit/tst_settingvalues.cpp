// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingvalues.h"
#include "wirecopy.h"

#include <QTest>

#include <memory>

using namespace settingvalues;

namespace {
// What each reader makes of one value.
struct Readings
{
    bool isStringMap = false;
    NMStringMap map;
    QString text;
    std::optional<uint> number;
    QStringList list;
};
} // namespace

// Qt Test stores column values through the metatype system, so addColumn and QFETCH need this
// declaration. It stands outside the unnamed namespace because the macro specialises a Qt
// template, which has to happen at global scope.
Q_DECLARE_METATYPE(std::optional<uint>)

class TestSettingValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readersOfWireValues_data();
    void readersOfWireValues();
    void vpnData_data();
    void vpnData();
    void vpnSecret_data();
    void vpnSecret();
    void inProcessStringMap();

private:
    // The value of key "v" of setting "s" as the agent receives it.
    QVariant received(const QString &valueText);

    // Created once in initTestCase() and shared by every data row. The _data functions run their
    // rows as plain text and leave conversion to received(), which needs this pointer set.
    std::unique_ptr<wire::WireCopy> m_wire;
};

// Qt Test runs this before the first test function and skips them all when it fails, so received()
// can rely on a working copier.
void TestSettingValues::initTestCase()
{
    m_wire = std::make_unique<wire::WireCopy>();
    QVERIFY(m_wire->isReady());
}

// The text must bring its own variant brackets, because it lands as a value of the inner map:
// "<uint32 7>" becomes {'s': {'v': <uint32 7>}}. Text that doesn't parse gives an invalid QVariant
// and a warning that names it.
QVariant TestSettingValues::received(const QString &valueText)
{
    const auto connection = m_wire->copy(QStringLiteral("{'s': {'v': %1}}").arg(valueText));
    if (!connection) {
        qWarning("not a value in GVariant text: %s", qPrintable(valueText));
        return QVariant();
    }
    return connection->value(QStringLiteral("s")).value(QStringLiteral("v"));
}

void TestSettingValues::readersOfWireValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("isStringMap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<uint>>("number");
    QTest::addColumn<QStringList>("list");

    // Typed constants, since a value streamed into a row must have exactly its column's type; a
    // bare std::nullopt would not match std::optional<uint>.
    const std::optional<uint> none;
    const QStringList empty;
    QTest::newRow("a{ss}") << "<{'password-flags': '1'}>" << true << QString() << none << empty;
    // Empty braces carry no type to infer, so the text has to annotate it. An empty map still
    // counts as a string map: the type decides, not the contents.
    QTest::newRow("empty a{ss}") << "<@a{ss} {}>" << true << QString() << none << empty;
    // The inner brackets make the value a variant, so this is another type on the wire even though
    // it holds a string.
    QTest::newRow("a{sv}") << "<{'password-flags': <'1'>}>" << false << QString() << none << empty;
    QTest::newRow("a{si}") << "<{'password-flags': 1}>" << false << QString() << none << empty;
    QTest::newRow("a{is}") << "<{1: 'password-flags'}>" << false << QString() << none << empty;
    QTest::newRow("ai") << "<[1, 2]>" << false << QString() << none << empty;
    QTest::newRow("aa{ss}") << "<[{'a': 'b'}]>" << false << QString() << none << empty;
    QTest::newRow("a(ss)") << "<[('a', 'b')]>" << false << QString() << none << empty;
    QTest::newRow("(ss)") << "<('a', 'b')>" << false << QString() << none << empty;
    QTest::newRow("aay") << "<[b'a', b'b']>" << false << QString() << none << empty;
    QTest::newRow("as") << "<['tls', 'peap']>" << false << QString() << none << QStringList { "tls", "peap" };
    QTest::newRow("string") << "<'peap'>" << false << "peap" << none << QStringList { "peap" };
    // An empty string is still one string, so the list has one empty element instead of none.
    // QCOMPARE treats a null and an empty QString as equal, so the text column can't tell them
    // apart.
    QTest::newRow("empty string") << "<''>" << false << QString() << none << QStringList { QString() };
    QTest::newRow("bytes") << "<b'peap'>" << false << QString() << none << empty;
    QTest::newRow("object path") << "<objectpath '/peap'>" << false << QString() << none << empty;
    QTest::newRow("signature") << "<signature 's'>" << false << QString() << none << empty;
    // Only the outer variant is taken off; a second one hides the string from every reader.
    QTest::newRow("variant in a variant") << "<<'peap'>>" << false << QString() << none << empty;
    QTest::newRow("uint32") << "<uint32 7>" << false << QString() << std::optional<uint>(7) << empty;
    QTest::newRow("int32") << "<5>" << false << QString() << std::optional<uint>(5) << empty;
    // A negative value must give no number; wrapped into a uint, -1 would read as 4294967295.
    QTest::newRow("negative int32") << "<-1>" << false << QString() << none << empty;
    QTest::newRow("byte") << "<byte 3>" << false << QString() << std::optional<uint>(3) << empty;
    QTest::newRow("uint16") << "<uint16 65535>" << false << QString() << std::optional<uint>(65535) << empty;
    // The value's range counts, not its wire type: 4294967295 is the largest 32-bit uint and fits.
    // The next row is one higher and must give nothing, where plain truncation would give 0.
    QTest::newRow("int64 within uint") << "<int64 4294967295>" << false << QString() << std::optional<uint>(4294967295u) << empty;
    QTest::newRow("uint64 beyond uint") << "<uint64 4294967296>" << false << QString() << none << empty;
    // QVariant itself would convert a boolean or a double to a uint, so these two rows pin down
    // that number() accepts integer types only.
    QTest::newRow("boolean") << "<true>" << false << QString() << none << empty;
    QTest::newRow("double") << "<1.0>" << false << QString() << none << empty;
    QTest::newRow("number as text") << "<'1'>" << false << "1" << none << QStringList { "1" };
}

void TestSettingValues::readersOfWireValues()
{
    QFETCH(QString, value);
    QFETCH(bool, isStringMap);
    QFETCH(QString, text);
    QFETCH(std::optional<uint>, number);
    QFETCH(QStringList, list);

    // The local variables hide the functions of the same name, hence this-> here and the
    // settingvalues:: prefix on text() and number() below.
    const QVariant received = this->received(value);
    // Many rows expect nothing from any reader, so without this check a mistyped value text could
    // pass unnoticed.
    QVERIFY(received.isValid());
    QCOMPARE(stringMap(received).has_value(), isStringMap);
    QCOMPARE(settingvalues::text(received), text);
    QCOMPARE(settingvalues::number(received), number);
    QCOMPARE(numberOr0(received), number.value_or(0));
    QCOMPARE(stringList(received), list);
}

void TestSettingValues::vpnData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<NMStringMap>("items");

    QTest::newRow("a{ss}") << "<{'password-flags': '1', 'gateway': 'h'}>" << NMStringMap { { "password-flags", "1" }, { "gateway", "h" } };
    QTest::newRow("text") << "<'gateway=h,password-flags=1'>" << NMStringMap { { "gateway", "h" }, { "password-flags", "1" } };
    // Only the comma separates items. The blank stays in the key, so " password-flags" is not the
    // same key as "password-flags".
    QTest::newRow("text, blank after the comma") << "<'gateway=h, password-flags=1'>" << NMStringMap { { "gateway", "h" }, { " password-flags", "1" } };
    QTest::newRow("text, the first item wins") << "<'password-flags=1,password-flags=2'>" << NMStringMap { { "password-flags", "1" } };
    // The value is what lies between the first and second "=", so "1=2" gives "1". vpnSecret()
    // differs and keeps everything after the first one.
    QTest::newRow("text, the value ends at the second =") << "<'password-flags=1=2'>" << NMStringMap { { "password-flags", "1" } };
    QTest::newRow("text, an item without =") << "<'password-flags'>" << NMStringMap { { "password-flags", QString() } };
    QTest::newRow("empty text") << "<''>" << NMStringMap();
    QTest::newRow("a{sv}") << "<{'password-flags': <'1'>}>" << NMStringMap();
    QTest::newRow("ai") << "<[1]>" << NMStringMap();
    QTest::newRow("as") << "<['password-flags=1']>" << NMStringMap();
    QTest::newRow("uint32") << "<uint32 1>" << NMStringMap();
}

void TestSettingValues::vpnData()
{
    QFETCH(QString, data);
    QFETCH(NMStringMap, items);
    QCOMPARE(vpnDataItems(received(data)), items);
}

void TestSettingValues::vpnSecret_data()
{
    QTest::addColumn<QString>("secrets");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // "a-token" sorts before "password", so taking simply the first entry of the map would give
    // the wrong secret here.
    QTest::newRow("a{ss}, password first") << "<{'a-token': 'made-up-token', 'password': 'made-up-vpn'}>" << true << "password"
                                           << "made-up-vpn";
    QTest::newRow("a{ss}, another key") << "<{'a-token': 'made-up-token'}>" << true << "a-token"
                                        << "made-up-token";
    QTest::newRow("empty a{ss}") << "<@a{ss} {}>" << false << QString() << QString();
    // Split at the first "=" only, because a secret may contain that character itself: the key is
    // "password" and the value "made-up-a=b".
    QTest::newRow("text") << "<'password=made-up-a=b'>" << true << "password"
                          << "made-up-a=b";
    // The separator alone is enough to count as found, with key and value both empty; the next row
    // has none and finds nothing.
    QTest::newRow("text =") << "<'='>" << true << QString() << QString();
    QTest::newRow("text without =") << "<'made-up-vpn'>" << false << QString() << QString();
    QTest::newRow("a{sv}") << "<{'password': <'made-up-vpn'>}>" << false << QString() << QString();
    QTest::newRow("a{sa{ss}}") << "<{'password': {'a': 'b'}}>" << false << QString() << QString();
    QTest::newRow("ai") << "<[1, 2, 3]>" << false << QString() << QString();
    QTest::newRow("as") << "<['password=made-up-vpn']>" << false << QString() << QString();
    QTest::newRow("bytes") << "<b'password=made-up-vpn'>" << false << QString() << QString();
}

void TestSettingValues::vpnSecret()
{
    QFETCH(QString, secrets);
    QFETCH(bool, found);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const auto secret = settingvalues::vpnSecret(received(secrets));
    QCOMPARE(secret.has_value(), found);
    // A failed QCOMPARE leaves the function, so the optional is known to hold a value here.
    if (found) {
        QCOMPARE(secret->key, key);
        QCOMPARE(secret->value, value);
    }
}

void TestSettingValues::inProcessStringMap()
{
    // The agent's own replies carry NMStringMap, not QDBusArgument.
    const NMStringMap map { { QStringLiteral("password"), QStringLiteral("made-up-vpn") } };
    QCOMPARE(stringMap(QVariant::fromValue(map)), std::optional<NMStringMap>(map));
    QCOMPARE(settingvalues::vpnSecret(QVariant::fromValue(map))->value, QStringLiteral("made-up-vpn"));
    // A variant map is refused in process too, even when all its values are strings, just like
    // a{sv} from the wire.
    QVERIFY(!stringMap(QVariantMap { { QStringLiteral("password"), QStringLiteral("made-up-vpn") } }));
}

QTEST_GUILESS_MAIN(TestSettingValues)
#include "tst_settingvalues.moc"
