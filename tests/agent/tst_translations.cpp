// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/tavropassworddialog.h"
#include "tavrotestbed.h"
#include "translations.h"

#include <NetworkManagerQt/SecretAgent>

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace testbed;

namespace {
// The tests that cancel a dialog and the one that dismisses a notification expect the same D-Bus
// error name, so both ways of declining must look alike to NetworkManager.
const QString userCanceled = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.UserCanceled");

// What each prompt says, by the language start-up found in LANG.
struct Texts
{
    // The tables below fill this struct by position, a title before its tip. The fields share one
    // type, so swapping two of them here compiles without a warning and silently exchanges the
    // expected texts in the tables.
    QString wifiTitle;
    QString wifiTip;
    QString wiredTitle;
    QString wiredTip;
    QString vpnTitle;
    QString vpnTip;
    QString passwordLabel;
};

// The key is the full locale name, language and territory: "de_AT" would not find the "de_DE"
// entry and would fall back to the weaker not-English check. The tips contain the connection names
// that prompts_data() puts in its profiles (Café Süd, Büro LAN, Büro VPN), and they are compared
// as whole labels, so a name must be changed in both places.
const QHash<QString, Texts> textsByLanguage {
    { QStringLiteral("de_DE"),
      { QStringLiteral("WLAN-Anmeldung notwendig"),
        QStringLiteral("Das Funknetz Café Süd braucht ein Passwort oder einen Schlüssel"),
        QStringLiteral("LAN-Anmeldung notwendig"),
        QStringLiteral("Das kabelgebundene Netz Büro LAN braucht ein Passwort"),
        QStringLiteral("VPN-Anmeldung notwendig"),
        QStringLiteral("Die VPN-Verbindung Büro VPN braucht ein Passwort"),
        QStringLiteral("Passwort") } },
    { QStringLiteral("zh_CN"),
      { QStringLiteral("需要 Wi-Fi 认证"),
        QStringLiteral("访问无线网络 Café Süd 需要密码或加密密钥"),
        QStringLiteral("需要有线网络认证"),
        QStringLiteral("有线网络 Büro LAN 需要密码"),
        QStringLiteral("需要 VPN 认证"),
        QStringLiteral("VPN 连接 Büro VPN 需要密码"),
        QStringLiteral("密码") } },
    { QStringLiteral("ru_RU"),
      { QStringLiteral("Требуется аутентификация Wi-Fi"),
        QStringLiteral("Для беспроводной сети Café Süd нужен пароль или ключ шифрования"),
        QStringLiteral("Требуется аутентификация в проводной сети"),
        QStringLiteral("Для проводной сети Büro LAN нужен пароль"),
        QStringLiteral("Требуется аутентификация VPN"),
        QStringLiteral("Для подключения VPN Büro VPN нужен пароль"),
        QStringLiteral("Пароль") } },
    { QStringLiteral("ja_JP"),
      { QStringLiteral("Wi-Fi の認証が必要です"),
        QStringLiteral("ワイヤレスネットワーク Café Süd にはパスワードまたは暗号化キーが必要です"),
        QStringLiteral("有線ネットワークの認証が必要です"),
        QStringLiteral("有線ネットワーク Büro LAN にはパスワードが必要です"),
        QStringLiteral("VPN の認証が必要です"),
        QStringLiteral("VPN 接続 Büro VPN にはパスワードが必要です"),
        QStringLiteral("パスワード") } },
    { QStringLiteral("ar_EG"),
      { QStringLiteral("مطلوب استيثاق Wi-Fi"),
        QStringLiteral("الشبكة اللاسلكية Café Süd تحتاج إلى كلمة مرور أو مفتاح تشفير"),
        QStringLiteral("مطلوب استيثاق الشبكة السلكية"),
        QStringLiteral("الشبكة السلكية Büro LAN تحتاج إلى كلمة مرور"),
        QStringLiteral("مطلوب استيثاق VPN"),
        QStringLiteral("اتصال VPN Büro VPN يحتاج إلى كلمة مرور"),
        QStringLiteral("كلمة المرور") } },
    // A right-to-left mark keeps "VPN" and the name apart, in reading order.
    { QStringLiteral("he_IL"),
      { QStringLiteral("נדרש אימות Wi-Fi"),
        QStringLiteral("הרשת האלחוטית Café Süd דורשת סיסמה או מפתח הצפנה"),
        QStringLiteral("נדרש אימות לרשת קווית"),
        QStringLiteral("הרשת הקווית Büro LAN דורשת סיסמה"),
        QStringLiteral("נדרש אימות VPN"),
        QStringLiteral("חיבור ה־VPN\u200F Büro VPN דורש סיסמה"),
        QStringLiteral("סיסמה") } },
};

// Debian's qttranslations5-l10n has no qtbase catalogue of these: Qt's few
// standard texts stay English there, ours do not.
const QStringList withoutQtCatalogue { QStringLiteral("el_GR"), QStringLiteral("id_ID"), QStringLiteral("nb_NO"), QStringLiteral("pt_PT"),
                                       QStringLiteral("ro_RO"), QStringLiteral("sv_SE"), QStringLiteral("vi_VN") };

// The language of LANG, as start-up reads it.
QString language()
{
    // QLocale's name has no encoding part, so LANG=de_DE.UTF-8 gives "de_DE", the form in which
    // the tables' keys and withoutQtCatalogue are written.
    return QLocale().name();
}

// For the languages without a table here, the texts must at least not be English;
// the catalogues' own test checks each translation's placeholders.
const Texts english { QStringLiteral("Wi-Fi authentication required"),
                      QStringLiteral("Access wireless networks Café Süd needs password or encryption key"),
                      QStringLiteral("Wired authentication required"),
                      QStringLiteral("Wired network Büro LAN needs password"),
                      QStringLiteral("VPN authentication required"),
                      QStringLiteral("VPN connection Büro VPN needs password"),
                      QStringLiteral("password") };

// Decides between the two kinds of check. prompts_data() and prompts() both ask it, so a row's
// texts are read the same way they were written: as texts that must show, or as English ones that
// must not.
bool hasTable()
{
    return textsByLanguage.contains(language());
}

// For a language without a table this gives a Texts of empty strings, so callers ask hasTable()
// first.
Texts expectedTexts()
{
    return textsByLanguage.value(language());
}

// The form prompts' title, description and field label, and the notice of a
// refused secret, for the connection "Büro".
struct FormTexts
{
    // Each list holds three entries, title, description and field label, and the struct is filled
    // by position as Texts is. The refused notice stands apart because it belongs to a repeated
    // request, not to one kind of connection.
    QStringList mobile, pin, dsl, wireGuard, macsec;
    QString refused;
};

// Fewer languages than in textsByLanguage: Russian, for example, is compared word for word in
// prompts() but only checked for leftover English in formPrompts(). The DSL description also names
// the user, so "jörg" has to match the username in formPrompts_data().
const QHash<QString, FormTexts> formTextsByLanguage {
    { QStringLiteral("de_DE"),
      { { QStringLiteral("Mobilfunk-Anmeldung notwendig"), QStringLiteral("Das Mobilfunknetz Büro braucht ein Passwort"), QStringLiteral("Passwort") },
        { QStringLiteral("SIM-PIN notwendig"), QStringLiteral("Die SIM-Karte des Mobilfunknetzes Büro braucht ihre PIN"), QStringLiteral("PIN") },
        { QStringLiteral("DSL-Anmeldung notwendig"),
          QStringLiteral("Die DSL-Verbindung Büro braucht das Passwort des Benutzers jörg"),
          QStringLiteral("Passwort") },
        { QStringLiteral("WireGuard-Anmeldung notwendig"),
          QStringLiteral("Die WireGuard-Verbindung Büro braucht ihren privaten Schlüssel"),
          QStringLiteral("Privater Schlüssel") },
        { QStringLiteral("MACsec-Anmeldung notwendig"),
          QStringLiteral("Die MACsec-Verbindung Büro braucht ihren vorab geteilten Schlüssel (CAK)"),
          QStringLiteral("CAK") },
        QStringLiteral("Das Passwort für Büro wurde nicht angenommen") } },
    { QStringLiteral("zh_CN"),
      { { QStringLiteral("需要移动宽带认证"), QStringLiteral("移动宽带网络 Büro 需要密码"), QStringLiteral("密码") },
        { QStringLiteral("需要 SIM 卡 PIN 码"), QStringLiteral("移动宽带网络 Büro 的 SIM 卡需要 PIN 码"), QStringLiteral("PIN 码") },
        { QStringLiteral("需要 DSL 认证"), QStringLiteral("DSL 连接 Büro 需要用户 jörg 的密码"), QStringLiteral("密码") },
        { QStringLiteral("需要 WireGuard 认证"), QStringLiteral("WireGuard 连接 Büro 需要私钥"), QStringLiteral("私钥") },
        { QStringLiteral("需要 MACsec 认证"), QStringLiteral("MACsec 连接 Büro 需要预共享密钥 (CAK)"), QStringLiteral("CAK") },
        QStringLiteral("Büro 的密码未被接受") } },
};

// The notification of a Wi-Fi request the user did not start, for the
// network "Büro": its summary, body and action.
const QHash<QString, QStringList> notificationByLanguage {
    { QStringLiteral("de_DE"),
      { QStringLiteral("Das WLAN „Büro“ braucht ein Passwort"),
        QStringLiteral("Die Verbindung wurde automatisch gestartet, nicht von Ihnen. Antworten Sie, um sie herzustellen, oder verwerfen Sie diese "
                       "Meldung, um nicht zu verbinden."),
        QStringLiteral("Passwort eingeben") } },
    { QStringLiteral("zh_CN"),
      { QStringLiteral("Wi-Fi 网络“Büro”需要密码"),
        QStringLiteral("此连接是自动启动的，并非由您发起。回应即可连接，关闭此通知则不连接。"),
        QStringLiteral("输入密码") } },
};

// The picture of the prompt the current row shows, in the build folder.
void saveScreenshot(QWidget *dialog)
{
    // mkpath() also succeeds when the folder is already there, so the rows can call this one after
    // another. QStringLiteral needs the macro to expand to a string literal, as does the
    // concatenation in the file name below.
    QDir().mkpath(QStringLiteral(TAVRO_SCREENSHOT_DIR));
    // Only meaningful while a data row runs, as the row's tag is what tells the pictures of one
    // language apart. Lower case comes first, because the pattern below would turn capitals into
    // dashes.
    QString row = QString::fromUtf8(QTest::currentDataTag()).toLower();
    // A whole run of other characters becomes one dash: "wired 802.1X password" ends up as
    // "wired-802-1x-password".
    row.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    // The language is part of the name because the test runs once per LANG and the runs share the
    // folder. The first row in German gives "translations-wi-fi-key-de_DE.png".
    dialog->grab().save(QStringLiteral(TAVRO_SCREENSHOT_DIR "/translations-") + row + QLatin1Char('-') + language() + QStringLiteral(".png"));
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
    // Qt Test finds these slots by name: initTestCase() runs once before the tests,
    // cleanupTestCase() once after them, and a _data slot fills the table for the test it is named
    // after. The tests share one agent, so each has to end its own request before the next begins.
    void initTestCase();
    void prompts_data();
    void prompts();
    void formPrompts_data();
    void formPrompts();
    void notification();
    void cleanupTestCase();

private:
    // Qt uses an installed translator through a pointer, and a destroyed one takes its texts with
    // it. As members they outlast initTestCase() and are still there when the prompts appear.
    QTranslator m_qtTranslator;
    QTranslator m_translator;
    // Declared before the agent and so destroyed after it, should cleanupTestCase() not have
    // released both already.
    std::unique_ptr<NetworkManagerSide> m_networkManager;
    std::unique_ptr<InProcessAgent> m_agent;
};

// Sets up the NetworkManager side first and then the agent that registers with it. A failed check
// here makes Qt Test skip the test functions, so a missing catalogue is reported once, with its
// reason, instead of as a series of untranslated prompts.
void TestTranslations::initTestCase()
{
    m_networkManager = std::make_unique<NetworkManagerSide>();
    m_agent = std::make_unique<InProcessAgent>();
    // The tests call the agent through this side at once, so they can't begin before it has
    // registered.
    QVERIFY(m_networkManager->waitForRegistration());
    // As start-up does: Qt's own catalogue first, then ours.
    const bool qtCatalogue = installQtTranslations(m_qtTranslator);
    // Qt searches the translator installed last before the earlier ones, so with this order our
    // catalogue wins where both translate the same text.
    QVERIFY2(installTranslations(m_translator), "no catalogue for this language where start-up looks");
    // Qt's standard texts speak the language where Qt has a catalogue of it,
    // and Arabic and Hebrew turn the windows right to left.
    if (!withoutQtCatalogue.contains(language())) {
        // The result for Qt's catalogue counts only here. For the languages in withoutQtCatalogue
        // a failed load is expected and ignored, while our own catalogue is required above in
        // either case.
        QVERIFY2(qtCatalogue, "no Qt catalogue (qttranslations5-l10n) for this language");
        // Slovak's older catalogue has Qt's "Cancel" under QDialogButtonBox only.
        const auto qtSaysCancel = [](const char *context) {
            // translate() hands back the source text when no installed translator knows it, so an
            // unchanged "Cancel" means that this context is untranslated.
            return QCoreApplication::translate(context, "Cancel") != QLatin1String("Cancel");
        };
        // One of the two contexts is enough, as which of them holds the word depends on the age of
        // the catalogue.
        QVERIFY(qtSaysCancel("QPlatformTheme") || qtSaysCancel("QDialogButtonBox"));
    }
    // This stands outside the condition because it holds without Qt's catalogue too: the seven
    // languages listed there are written left to right, which is also the default.
    QCOMPARE(QGuiApplication::layoutDirection(), QLocale().textDirection());
}

void TestTranslations::cleanupTestCase()
{
    // The agent goes first, while the side it is registered with still exists.
    m_agent.reset();
    m_networkManager.reset();
}

// Each row pairs a profile that lacks its secret with the setting NetworkManager would ask for and
// the two texts expected for it. The texts are picked while the table is built, which is after
// initTestCase().
void TestTranslations::prompts_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");

    // Where this file has no table, the rows carry the English texts, which must not show.
    const Texts texts = hasTable() ? expectedTexts() : english;
    const QString wifiSecurity = QStringLiteral("802-11-wireless-security");
    // The flags value 1 marks the key as agent-owned in NetworkManager's terms, so the agent is
    // the one to supply it. The accented name also shows that a connection's name gets into the
    // translated sentence undamaged.
    QTest::newRow("Wi-Fi key") << connectionProfile(
                                      newUuid(),
                                      QStringLiteral("Café Süd"),
                                      QStringLiteral("802-11-wireless"),
                                      { { wifiSecurity, { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } } } })
                               << wifiSecurity << texts.wifiTitle << texts.wifiTip;
    const QString enterprise = QStringLiteral("802-1x");
    // The secret belongs to the 802-1x setting, not to the connection's type, so the setting asked
    // for differs from "802-3-ethernet". That setting is still present, though empty, as the
    // connection's type names it.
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
    // With a service that has no plugin, the agent's own form asks, and its texts come from our
    // catalogue. A VPN's flags sit inside a map of strings, hence "1" as text here and 1u in the
    // rows above.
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

// Requests a secret, lets the script read and cancel the prompt, then judges the copied texts. The
// judging waits until the reply is in, so a failed check does not leave a dialog open or a call
// unanswered.
void TestTranslations::prompts()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QString, title);
    QFETCH(QString, tip);

    QStringList shown;
    QString windowTitle;
    // The script has to exist before the request, because getSecrets() returns only after the
    // dialog has been answered. It copies texts and picture before it clicks Cancel, which closes
    // the dialog.
    DialogScript script([&](PasswordDialogDriver &dialog) {
        shown = dialog.labelTexts();
        windowTitle = dialog.title();
        saveScreenshot(dialog.dialog());
        dialog.clickCancel();
    });
    const AgentReply reply = m_networkManager->getSecrets(profile, settingName, {}, NetworkManager::SecretAgent::AllowInteraction);
    // Without this check a prompt that did not appear would pass for languages without a table:
    // the list of texts would be empty, and an empty list contains no English.
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(reply.errorName, userCanceled);

    // The title is the connection's own name, so it's the same in each language and is checked
    // before the paths part.
    QCOMPARE(windowTitle, profile.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString());
    if (!hasTable()) {
        // contains() on a list compares whole labels, so this catches a title, tip or field label
        // left entirely in English; "password" inside a longer translated sentence does not count.
        QVERIFY2(!shown.contains(title) && !shown.contains(tip) && !shown.contains(english.passwordLabel), qPrintable(shown.join(QLatin1Char('|'))));
        return;
    }
    QVERIFY2(shown.contains(title), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY2(shown.contains(tip), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY2(shown.contains(expectedTexts().passwordLabel), qPrintable(shown.join(QLatin1Char('|'))));
}

void TestTranslations::formPrompts_data()
{
    QTest::addColumn<NMVariantMapMap>("profile");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("texts");

    // Without a table this is an empty FormTexts, and the rows then serve for their profiles
    // alone: formPrompts() returns before it looks at the texts.
    const FormTexts texts = formTextsByLanguage.value(language());
    // Here the setting that lacks the secret is also the connection's type, so one name serves for
    // both, unlike the wired 802.1X row of prompts_data().
    const auto profileOf = [](const QString &settingName, const QVariantMap &setting) {
        return connectionProfile(newUuid(), QStringLiteral("Büro"), settingName, { { settingName, setting } });
    };
    const uint ask = NetworkManager::SecretAgent::AllowInteraction;
    // RequestNew tells the agent that the secret it gave before did not work, which is what brings
    // up the notice of the refusal.
    const uint askAgain = ask | NetworkManager::SecretAgent::RequestNew;
    const QString gsm = QStringLiteral("gsm");
    QTest::newRow("mobile broadband") << profileOf(gsm, { { QStringLiteral("password-flags"), 1u } }) << gsm << QStringList() << ask << texts.mobile;
    // The hint names the one secret wanted, so the prompt is about the PIN although the setting is
    // the same as in the row above. It expects four texts: title, description, label and the
    // refused notice.
    QTest::newRow("SIM PIN asked again") << profileOf(gsm, { { QStringLiteral("pin-flags"), 1u } }) << gsm << QStringList { QStringLiteral("pin") } << askAgain
                                         << texts.pin + QStringList { texts.refused };
    // No flags entry here; the username matters instead, because the description names the user.
    QTest::newRow("DSL") << profileOf(QStringLiteral("pppoe"), { { QStringLiteral("username"), QStringLiteral("jörg") } }) << QStringLiteral("pppoe")
                         << QStringList() << ask << texts.dsl;
    QTest::newRow("WireGuard") << profileOf(QStringLiteral("wireguard"), { { QStringLiteral("private-key-flags"), 1u } }) << QStringLiteral("wireguard")
                               << QStringList() << ask << texts.wireGuard;
    QTest::newRow("MACsec") << profileOf(QStringLiteral("macsec"), { { QStringLiteral("mka-cak-flags"), 1u } }) << QStringLiteral("macsec") << QStringList()
                            << ask << texts.macsec;
}

void TestTranslations::formPrompts()
{
    QFETCH(NMVariantMapMap, profile);
    QFETCH(QString, settingName);
    QFETCH(QStringList, hints);
    QFETCH(uint, flags);
    QFETCH(QStringList, texts);

    QStringList shown;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        shown = dialog.labelTexts();
        saveScreenshot(dialog.dialog());
        dialog.clickCancel();
    });
    const AgentReply reply = m_networkManager->getSecrets(profile, settingName, hints, flags);
    // As in prompts(), this keeps the not-English check below from passing on an empty list.
    QCOMPARE(script.dialogsSeen(), 1);
    QCOMPARE(reply.errorName, userCanceled);
    if (!formTextsByLanguage.contains(language())) {
        const QString all = shown.join(QLatin1Char('|'));
        // Unlike prompts(), this looks for fragments in the joined texts, since the table holds no
        // English versions to compare with. The spaces around "needs" restrict it to the separate
        // word. Labels such as "PIN" or "CAK" are left out, as a translation may keep them.
        QVERIFY2(!all.contains(QStringLiteral("authentication")) && !all.contains(QStringLiteral(" needs ")) && !all.contains(QStringLiteral("not accepted")),
                 qPrintable(all));
        return;
    }
    // Checks that each text is a label of its own, in whatever order the dialog lists them. The
    // message names the missing text, as a row has up to four.
    for (const QString &text : texts) {
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not in ") + shown.join(QLatin1Char('|'))));
    }
}

// Here a notification service is on the bus and the request lacks UserRequested, so the agent
// posts a notification instead of opening the dialog. prompts() sends the same flags for its Wi-Fi
// row but sets up no such service.
void TestTranslations::notification()
{
    NotificationService service;
    QVERIFY(service.isServing());
    const NMVariantMapMap profile =
        connectionProfile(newUuid(),
                          QStringLiteral("Büro"),
                          QStringLiteral("802-11-wireless"),
                          { { QStringLiteral("802-11-wireless-security"), { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") } } } });
    // Sent without waiting, because the reply comes only after the notification is closed further
    // down; a blocking call would not get as far as looking at it.
    const QDBusPendingCall call =
        m_networkManager->getSecretsAsync(profile, QStringLiteral("802-11-wireless-security"), {}, NetworkManager::SecretAgent::AllowInteraction);
    QVERIFY(service.waitForPosted());
    const PostedNotification posted = service.posted().constFirst();
    // A notification's actions are a flat list of key and label in turn, so index 1 is the first
    // action's label. value() gives an empty string if there is no action, and the comparison then
    // fails instead of reading past the end.
    const QStringList shown { posted.summary, posted.body, posted.actions.value(1) };
    if (notificationByLanguage.contains(language())) {
        QCOMPARE(shown, notificationByLanguage.value(language()));
    } else {
        // The name stays, the English words go.
        QVERIFY2(posted.summary.contains(QStringLiteral("Büro")), qPrintable(posted.summary));
        // The negative check looks at the summary and the action; the body is compared only for
        // the languages in the table.
        QVERIFY2(!posted.summary.contains(QStringLiteral("needs a password")) && posted.actions.value(1) != QLatin1String("Enter password"),
                 qPrintable(shown.join(QLatin1Char('|'))));
    }

    // Declined, the request ends.
    service.closeByUser(posted.id);
    // Closing the notification counts as declining, so the request ends with the same error as a
    // cancelled dialog.
    QCOMPARE(AgentCaller::waitForReply(call).errorName, userCanceled);
}

TAVRO_TESTBED_MAIN(TestTranslations)
#include "tst_translations.moc"
