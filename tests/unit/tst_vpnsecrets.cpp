// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whose each VPN secret is, from the VPN data's "<key>-flags": what a save
// keeps and what our own form asks.
#include "vpn/vpnsecrets.h"

#include <QTest>

namespace {
const QString password = QStringLiteral("password");
const QString certPass = QStringLiteral("cert-pass");
const QString otp = QStringLiteral("otp");

// Builds VPN data that marks both secrets. The flags are text because the data map holds only
// strings.
NMStringMap flags(const QString &passwordFlags, const QString &certPassFlags)
{
    return { { QStringLiteral("password-flags"), passwordFlags }, { QStringLiteral("cert-pass-flags"), certPassFlags } };
}
} // namespace

class TestVpnSecrets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keptKeys_data();
    void keptKeys();
    void keptUnnamedKeys_data();
    void keptUnnamedKeys();
    void keysToAsk_data();
    void keysToAsk();
};

void TestVpnSecrets::keptKeys_data()
{
    QTest::addColumn<NMStringMap>("data");
    QTest::addColumn<NMStringMap>("secrets");
    QTest::addColumn<QStringList>("kept");

    const NMStringMap newPassword { { password, QStringLiteral("made-up-new") } };
    // QCOMPARE on lists minds the order: "cert-pass" comes before "password", which is the sorted
    // order of the keys and not the order in which flags() names them.
    QTest::newRow("nothing sent: every agent-owned one")
        << flags(QStringLiteral("1"), QStringLiteral("1")) << NMStringMap() << QStringList { certPass, password };
    QTest::newRow("the one not sent") << flags(QStringLiteral("1"), QStringLiteral("1")) << newPassword << QStringList { certPass };
    // Being present in the sent map is what counts, not having a value. An empty "cert-pass" was
    // sent, so the stored one is not kept.
    QTest::newRow("sent empty: not kept") << flags(QStringLiteral("1"), QStringLiteral("1"))
                                          << NMStringMap { { password, QStringLiteral("made-up-new") }, { certPass, QString() } } << QStringList();
    // The flags are bits: 5 is agent-owned (1) together with not required (4). The agent-owned bit
    // alone is therefore not enough to keep "otp".
    QTest::newRow("always asked, not required, system-owned: not kept") << NMStringMap { { QStringLiteral("cert-pass-flags"), QStringLiteral("2") },
                                                                                         { QStringLiteral("otp-flags"), QStringLiteral("5") },
                                                                                         { QStringLiteral("password-flags"), QStringLiteral("0") } }
                                                                        << NMStringMap() << QStringList();
    // "one" does not parse, so it marks nothing as agent-owned. A bare "-flags" would name a
    // secret with an empty key, which must not appear in the result.
    QTest::newRow("flags that are no number, and a bare -flags")
        << NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("one") }, { QStringLiteral("-flags"), QStringLiteral("1") } } << NMStringMap()
        << QStringList();
}

void TestVpnSecrets::keptKeys()
{
    QFETCH(NMStringMap, data);
    QFETCH(NMStringMap, secrets);
    QFETCH(QStringList, kept);

    QCOMPARE(vpnsecrets::keptKeys(data, secrets), kept);
}

void TestVpnSecrets::keptUnnamedKeys_data()
{
    QTest::addColumn<NMStringMap>("data");
    QTest::addColumn<NMStringMap>("secrets");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("kept");

    // Only "password" is marked here. "token" has no "token-flags", so whether it is kept depends
    // on the flags of "password".
    const NMStringMap agentOwned { { QStringLiteral("password-flags"), QStringLiteral("1") } };
    const QStringList token { QStringLiteral("token") };
    QTest::newRow("a lone secret under password-flags, nothing sent: kept") << agentOwned << NMStringMap() << token << token;
    // As in keptKeys(), an empty value still counts as sent, so the stored token is not kept.
    QTest::newRow("sent along: the save decides") << agentOwned << NMStringMap { { QStringLiteral("token"), QString() } } << token << QStringList();
    QTest::newRow("password-flags no longer agent-owned")
        << NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("2") } } << NMStringMap() << token << QStringList();
    // "token" is stored twice in the list but expected once, so duplicates are dropped. "password"
    // and "cert-pass" are left out because keptKeys() answers for them; listing them here too
    // would have two functions decide on one key.
    QTest::newRow("keys with flags of their own and password itself: keptKeys' part")
        << NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("1") }, { certPass + QStringLiteral("-flags"), QStringLiteral("2") } }
        << NMStringMap() << QStringList { password, certPass, QStringLiteral("token"), QStringLiteral("token") } << token;
}

void TestVpnSecrets::keptUnnamedKeys()
{
    QFETCH(NMStringMap, data);
    QFETCH(NMStringMap, secrets);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, kept);

    QCOMPARE(vpnsecrets::keptUnnamedKeys(data, secrets, stored), kept);
}

void TestVpnSecrets::keysToAsk_data()
{
    QTest::addColumn<NMStringMap>("data");
    QTest::addColumn<NMStringMap>("stored");
    QTest::addColumn<NMStringMap>("own"); // the profile's own secrets
    QTest::addColumn<bool>("requestNew");
    QTest::addColumn<QStringList>("asked");

    const NMStringMap bothStored { { password, QStringLiteral("made-up-pw") }, { certPass, QStringLiteral("made-up-cert") } };
    const NMStringMap passwordStored { { password, QStringLiteral("made-up-pw") } };
    QTest::newRow("agent-owned, both stored: nothing")
        << flags(QStringLiteral("1"), QStringLiteral("1")) << bothStored << NMStringMap() << false << QStringList();
    // Only the gap is asked for: "password" is stored and agent-owned, so the form need not show
    // it again.
    QTest::newRow("agent-owned, one item missing") << flags(QStringLiteral("1"), QStringLiteral("1")) << passwordStored << NMStringMap() << false
                                                   << QStringList { certPass };
    // NetworkManager's own copy is no stored item.
    QTest::newRow("agent-owned, sent by the profile only") << flags(QStringLiteral("1"), QStringLiteral("1")) << passwordStored
                                                           << NMStringMap { { certPass, QStringLiteral("made-up-cert") } } << false << QStringList { certPass };
    // Flag 2 means the secret is asked for each time, while the stored "password" beside it is
    // still used silently.
    QTest::newRow("always asked beside a stored one") << flags(QStringLiteral("1"), QStringLiteral("2")) << passwordStored << NMStringMap() << false
                                                      << QStringList { certPass };
    // A request for new secrets overrides what is stored, so "password" is asked for again
    // although the agent has it.
    QTest::newRow("request new: every one") << flags(QStringLiteral("1"), QStringLiteral("2")) << passwordStored << NMStringMap() << true
                                            << QStringList { certPass, password };
    // Not required and system-owned are no one's to ask; the password is asked as when nothing is marked.
    QTest::newRow("none the user's: the password") << NMStringMap { { QStringLiteral("otp-flags"), QStringLiteral("6") },
                                                                    { QStringLiteral("password-flags"), QStringLiteral("0") } }
                                                   << NMStringMap() << NMStringMap() << false << QStringList { password };
    QTest::newRow("none marked, nothing known: password") << NMStringMap() << NMStringMap() << NMStringMap() << false << QStringList { password };
    // A key named by the profile replaces the "password" fallback. Its value there does not count
    // as stored, so it is still asked for.
    QTest::newRow("none marked, the profile names one")
        << NMStringMap() << NMStringMap() << NMStringMap { { otp, QStringLiteral("made-up-otp") } } << false << QStringList { otp };
    // The stored key makes "password" known, and having its value leaves nothing to ask; the
    // fallback applies only when no key is known.
    QTest::newRow("none marked, stored") << NMStringMap() << passwordStored << NMStringMap() << false << QStringList();
}

void TestVpnSecrets::keysToAsk()
{
    QFETCH(NMStringMap, data);
    QFETCH(NMStringMap, stored);
    QFETCH(NMStringMap, own);
    QFETCH(bool, requestNew);
    QFETCH(QStringList, asked);

    // Mind the argument order: known() takes the profile's secrets before the stored ones, while
    // keysToAsk() takes the stored ones second. Both are NMStringMap, so the compiler would not
    // notice a swap.
    QCOMPARE(vpnsecrets::keysToAsk(data, stored, vpnsecrets::known(data, own, stored), requestNew), asked);
}

QTEST_GUILESS_MAIN(TestVpnSecrets)
#include "tst_vpnsecrets.moc"
