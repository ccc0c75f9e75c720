#include "tavrotestbed.h"
#include "translations.h"

#include <NetworkManagerQt/SecretAgent>

#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <QUuid>

#include <memory>

using namespace testbed;

namespace {
const QString userCanceled = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.UserCanceled");

// What each prompt says, by the language start-up found in LANG.
struct Texts
{
    QString wifiTitle;
    QString wifiTip;
    QString wiredTitle;
    QString wiredTip;
    QString vpnTitle;
    QString vpnTip;
    QString passwordLabel;
};

const QHash<QString, Texts> textsByLanguage {
    { QStringLiteral("de"),
      { QStringLiteral("WLAN-Anmeldung notwendig"),
        QStringLiteral("Das Funknetz Café Süd braucht ein Passwort oder einen Schlüssel"),
        QStringLiteral("LAN-Anmeldung notwendig"),
        QStringLiteral("Das kabelgebundene Netz Büro LAN braucht ein Passwort"),
        QStringLiteral("VPN-Anmeldung notwendig"),
        QStringLiteral("Die VPN-Verbindung Büro VPN braucht ein Passwort"),
        QStringLiteral("Passwort") } },
    { QStringLiteral("zh"),
      { QStringLiteral("需要 Wi-Fi 认证"),
        QStringLiteral("访问无线网络 Café Süd 需要密码或加密密钥"),
        QStringLiteral("需要有线网络认证"),
        QStringLiteral("有线网络 Büro LAN 需要密码"),
        QStringLiteral("需要 VPN 认证"),
        QStringLiteral("VPN 连接 Büro VPN 需要密码"),
        QStringLiteral("密码") } },
};

// The language of LANG, as start-up reads it.
Texts expectedTexts()
{
    return textsByLanguage.value(QLocale().name().section(QLatin1Char('_'), 0, 0));
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

// The agent as the program starts it, with the catalogues where the install
// rules put them: CTest runs this in a mount namespace whose
// /usr/share/tavro-keyring holds what "cmake --install" installed, once per
// LANG, and the prompts must speak that language.
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void prompts_data();
    void prompts();
    void cleanupTestCase();

private:
    QTranslator m_translator;
    std::unique_ptr<NetworkManagerSide> m_networkManager;
    std::unique_ptr<InProcessAgent> m_agent;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(!expectedTexts().passwordLabel.isEmpty(), qPrintable(QStringLiteral("no texts known for ") + QLocale().name()));
    m_networkManager = std::make_unique<NetworkManagerSide>();
    m_agent = std::make_unique<InProcessAgent>();
    QVERIFY(m_networkManager->waitForRegistration());
    QVERIFY2(installTranslations(m_translator), "no catalogue for this language where start-up looks");
}

void TestTranslations::cleanupTestCase()
{
    m_agent.reset();
    m_networkManager.reset();
}

void TestTranslations::prompts_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");

    const Texts texts = expectedTexts();
    const QString wifiSecurity = QStringLiteral("802-11-wireless-security");
    QTest::newRow("Wi-Fi key") << connectionProfile(
                                      newUuid(),
                                      QStringLiteral("Café Süd"),
                                      QStringLiteral("802-11-wireless"),
                                      { { wifiSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } } } })
                               << wifiSecurity << texts.wifiTitle << texts.wifiTip;
    const QString enterprise = QStringLiteral("802-1x");
    QTest::newRow("wired 802.1X password") << connectionProfile(newUuid(),
                                                                QStringLiteral("Büro LAN"),
                                                                QStringLiteral("802-3-ethernet"),
                                                                { { QStringLiteral("802-3-ethernet"), {} },
                                                                  { enterprise,
                                                                    { { QStringLiteral("eap"), QStringList { QStringLiteral("peap") } },
                                                                      { QStringLiteral("identity"), QStringLiteral("alice") },
                                                                      { QStringLiteral("password-flags"), 1u } } } })
                                           << enterprise << texts.wiredTitle << texts.wiredTip;
    const QString vpn = QStringLiteral("vpn");
    QTest::newRow("VPN password") << connectionProfile(
                                         newUuid(),
                                         QStringLiteral("Büro VPN"),
                                         vpn,
                                         { { vpn,
                                             { { QStringLiteral("service-type"), QStringLiteral("org.tavro.test.without-plugin") },
                                               { QStringLiteral("data"),
                                                 QVariant::fromValue(NMStringMap { { QStringLiteral("password-flags"), QStringLiteral("1") } }) } } } })
                                  << vpn << texts.vpnTitle << texts.vpnTip;
}

void TestTranslations::prompts()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, title);
    QFETCH(QString, tip);

    QStringList shown;
    QString windowTitle;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        shown = dialog.labelTexts();
        windowTitle = dialog.title();
        dialog.clickCancel();
    });
    const AgentReply reply = m_networkManager->getSecrets(profile, settingName, {}, NetworkManager::SecretAgent::AllowInteraction);
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(reply.errorName, userCanceled);

    QCOMPARE(windowTitle, profile.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString());
    QVERIFY2(shown.contains(title), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY2(shown.contains(tip), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY2(shown.contains(expectedTexts().passwordLabel), qPrintable(shown.join(QLatin1Char('|'))));
}

TAVRO_TESTBED_MAIN(TestTranslations)
#include "tst_translations.moc"
