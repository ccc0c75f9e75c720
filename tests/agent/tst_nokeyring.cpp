// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrotestbed.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace testbed;

namespace {
const QString internalError = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.InternalError");
const QString tag = QStringLiteral("[TavroSecretAgent] ");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");

// The agent owns the key, so an answered prompt stores it.
NMVariantMapMap wifiProfile()
{
    return connectionProfile(newUuid(),
                             QStringLiteral("Cafe"),
                             QStringLiteral("802-11-wireless"),
                             { { wirelessSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } } } });
}

QStringList agentLines(const LogCapture &log, QtMsgType type)
{
    QStringList lines;
    for (const LogCapture::Line &line : log.lines()) {
        if (line.type == type && line.text.startsWith(tag)) {
            lines.append(line.text);
        }
    }
    return lines;
}

QString describe(const AgentReply &reply)
{
    return reply.isError() ? reply.errorName + QStringLiteral(": ") + reply.errorMessage : QStringLiteral("a reply of %1 settings").arg(reply.secrets.size());
}

// A keyring error reads "<prefix>(<libsecret's message>)".
bool isKeyringError(const AgentReply &reply, const QString &prefix)
{
    return reply.errorName == internalError && reply.errorMessage.startsWith(prefix) && reply.errorMessage.endsWith(QLatin1Char(')')) &&
        reply.errorMessage.size() > prefix.size() + 1;
}
} // namespace

// The session bus without any Secret Service: every keyring call fails.
class TestNoKeyring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void getSecrets_data();
    void getSecrets();
    void storeFailsAfterPrompt();
    void deleteSecretsFails();

private:
    std::unique_ptr<RegisteredAgent> m_agent;
};

void TestNoKeyring::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestNoKeyring::cleanupTestCase()
{
    m_agent.reset();
}

void TestNoKeyring::getSecrets_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("prompted"); // else the search error goes back

    QTest::newRow("flags 1: read as an empty keyring, prompt") << 1u << true;
    QTest::newRow("flags 5: read as an empty keyring, prompt") << 5u << true;
    QTest::newRow("flags 0: InternalError") << 0u << false;
    QTest::newRow("flags 2, new secret without interaction: InternalError") << 2u << false;
    QTest::newRow("flags 4: InternalError") << 4u << false;
}

void TestNoKeyring::getSecrets()
{
    QFETCH(uint, flags);
    QFETCH(bool, prompted);

    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    QStringList prefills;
    const DialogScript::Action cancel = [&prefills](PasswordDialogDriver &dialog) {
        prefills.append(dialog.password());
        dialog.clickCancel();
    };
    const DialogScript script({ cancel, cancel });

    LogCapture log;
    const AgentReply reply = m_agent->networkManager().getSecrets(wifiProfile(), wirelessSecurity, { QStringLiteral("psk") }, flags);
    QCOMPARE(monitor.settledAnswerCount(m_agent->networkManager(), QStringLiteral("GetSecrets")), 1);
    QCOMPARE(agentLines(log, QtDebugMsg).mid(0, 3),
             QStringList({
                 tag + QStringLiteral("GetSecrets setting name \"802-11-wireless-security\""),
                 tag + QStringLiteral("GetSecrets hints (\"psk\")"),
                 tag + QStringLiteral("GetSecrets flag %1").arg(flags),
             }));

    const QString listEmpty = tag + QStringLiteral("get secret list is empty");
    if (prompted) {
        QCOMPARE(describe(reply), QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.UserCanceled: user cancel get wireless secret"));
        QCOMPARE(prefills, QStringList { QString() });
        QCOMPARE(agentLines(log, QtWarningMsg).value(0), tag + QStringLiteral("secret dbus failed"));
        QVERIFY(agentLines(log, QtDebugMsg).contains(listEmpty));
    } else {
        QVERIFY2(isKeyringError(reply, QStringLiteral("read secret from keyring error msg: (")), qPrintable(describe(reply)));
        QCOMPARE(agentLines(log, QtWarningMsg), QStringList { tag + QLatin1Char('"') + reply.errorMessage + QLatin1Char('"') });
        QVERIFY(!agentLines(log, QtDebugMsg).contains(listEmpty));
        QCOMPARE(script.dialogsSeen(), 0);
    }
}

void TestNoKeyring::storeFailsAfterPrompt()
{
    const QString typed = QStringLiteral("made-up-unstorable-psk");
    const DialogScript script([&typed](PasswordDialogDriver &dialog) {
        dialog.typePassword(typed);
        dialog.clickConnect();
    });

    LogCapture log;
    const AgentReply reply = m_agent->networkManager().getSecrets(wifiProfile(), wirelessSecurity, {}, 1u);
    QCOMPARE(script.dialogsSeen(), 1);
    // The connection gets what the user typed although the keyring could not keep it.
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(reply.secrets.value(wirelessSecurity).value(QStringLiteral("psk")).toString(), typed);
    const QStringList warnings = agentLines(log, QtWarningMsg);
    QVERIFY2(warnings.contains(tag + QStringLiteral("save secret failed")), qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY2(!warnings.filter(QStringLiteral("secret password storev error msg: (")).isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY2(log.linesContaining(typed).isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
}

void TestNoKeyring::deleteSecretsFails()
{
    LogCapture log;
    const AgentReply reply = m_agent->networkManager().deleteSecrets(wifiProfile());
    QVERIFY2(isKeyringError(reply, QStringLiteral("The request could not be completed (")), qPrintable(describe(reply)));
    QCOMPARE(log.texts().filter(QRegularExpression(QStringLiteral("^\\[TavroSecretAgent\\] "))), QStringList());
}

TAVRO_TESTBED_MAIN_NO_KEYRING(TestNoKeyring)
#include "tst_nokeyring.moc"
