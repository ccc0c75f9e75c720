// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VPN secrets through a plugin's auth dialog (our fake one, found through a
// plugin description as NetworkManager's own are): what the agent tells it,
// the form it shows from the plugin's description, what goes to
// NetworkManager and into the keyring, and how a failing, cancelled or
// closed auth dialog ends the request.
#include "fakeauthplugins.h"
#include "tavrotestbed.h"

#include <NetworkManagerQt/SecretAgent>

#include <QDBusArgument>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

#include <memory>

using namespace testbed;

namespace {
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString vpn = QStringLiteral("vpn");
// References instead of copies: if the originals are defined in another source file, a copy made
// during static initialisation could be taken before they are constructed. These are read only
// once the tests run.
const QString &describedService = FakeAuthPlugins::describedService;
const QString &ownWindowService = FakeAuthPlugins::ownWindowService;
// The name turns up again in vpncLike's description, in the arguments the auth dialog records, as
// the window title and in the agent's own English text, so it can't be changed here alone.
const QString vpnName = QStringLiteral("Büro VPN");
// A service no installed plugin describes: the agent's own form asks.
const QString noPluginService = QStringLiteral("org.freedesktop.NetworkManager.tavro-not-installed");
// Kept as plain uint so that the flags can be combined and put into uint columns of the data
// tables.
const uint allowInteraction = NetworkManager::SecretAgent::AllowInteraction;
const uint requestNew = NetworkManager::SecretAgent::RequestNew;

// vpnc's two secrets, with the user name asked as well and a secret not to ask.
const QByteArray vpncLike = QByteArrayLiteral("[VPN Plugin UI]\n"
                                              "Version=2\n"
                                              "Description=Sie müssen sich für „Büro VPN“ anmelden.\n"
                                              "Title=Authenticate VPN\n"
                                              "\n"
                                              "[Xauth username]\n"
                                              "Value=hank\n"
                                              "Label=Benutzername\n"
                                              "IsSecret=false\n"
                                              "ShouldAsk=true\n"
                                              "\n"
                                              "[Xauth password]\n"
                                              "Value=\n"
                                              "Label=Пароль\n"
                                              "IsSecret=true\n"
                                              "ShouldAsk=true\n"
                                              "\n"
                                              "[IPSec secret]\n"
                                              "Value=made-up-group-stored\n"
                                              "Label=组密码\n"
                                              "IsSecret=true\n"
                                              "ShouldAsk=true\n"
                                              "\n"
                                              "[cert-pass]\n"
                                              "Value=made-up-cert-kept\n"
                                              "Label=Certificate password\n"
                                              "IsSecret=true\n"
                                              "ShouldAsk=false\n");

// Builds a profile with a fresh UUID per call. Keyring items are looked up by that UUID, so what
// one test stores can't answer another test's request.
NMVariantMapMap vpnProfile(const QString &service, const NMStringMap &data, const NMStringMap &secrets = {})
{
    // The inner maps must arrive as string maps, so they are wrapped with fromValue(); data
    // carries the "<key>-flags" entries that decide who keeps a secret.
    QVariantMap setting { { QStringLiteral("service-type"), service }, { QStringLiteral("data"), QVariant::fromValue(data) } };
    // The secrets entry appears only when there is something in it, so a profile without secrets
    // has no such entry at all instead of an empty one.
    if (!secrets.isEmpty()) {
        setting.insert(QStringLiteral("secrets"), QVariant::fromValue(secrets));
    }
    return connectionProfile(QUuid::createUuid().toString(QUuid::WithoutBraces), vpnName, vpn, { { vpn, setting } });
}

QString uuidOf(const NMVariantMapMap &profile)
{
    return profile.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
}

NMStringMap repliedSecrets(const AgentReply &reply)
{
    // The nested map comes back as a QDBusArgument that is still to be read. Checking its
    // signature first means that an absent entry, whose argument has no signature, gives an empty
    // map instead of a failed cast. Absent and empty therefore look the same, and so does an error
    // reply, which is why the tests check isError() before they compare.
    const QVariant value = reply.secrets.value(vpn).value(QStringLiteral("secrets"));
    const auto argument = value.value<QDBusArgument>();
    return argument.currentSignature() == QLatin1String("a{ss}") ? qdbus_cast<NMStringMap>(argument) : NMStringMap();
}

// "key = secret" of each keyring item of the connection.
QStringList keyringOf(const QString &uuid)
{
    QStringList entries;
    const QList<KeyringItem> items = TestKeyring::itemsOf(uuid);
    for (const KeyringItem &item : items) {
        entries.append(item.attributes.value(QStringLiteral("setting-key")) + QStringLiteral(" = ") + item.secret);
    }
    // Sorted so that comparisons don't depend on the order in which the keyring lists its items.
    // Capitals sort before small letters: "Xauth password" comes before "cert-pass", and expected
    // lists must be written that way.
    entries.sort();
    return entries;
}

QString errorOf(const AgentReply &reply)
{
    // Text for failure messages: the error name alone would not say what went wrong inside the
    // auth dialog.
    return reply.errorName + QLatin1Char(' ') + reply.errorMessage;
}
} // namespace

// One agent serves the whole run, while the fake's record, the log capture and the list of UUIDs
// start anew for each test function and data row, through init() and cleanup(). A test steers the
// fake with setFake(), registers its profile with track(), sends the request and then compares
// four things: what the fake was told, what the user saw, what was replied and what the keyring
// holds.
class TestVpnPlugins : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pluginForm();
    void pluginQuestion_data();
    void pluginQuestion();
    void questionWithoutInteraction_data();
    void questionWithoutInteraction();
    void nothingToAsk_data();
    void nothingToAsk();
    void storedSecretsGoToThePlugin();
    void savedValueAskedOnlyAgain_data();
    void savedValueAskedOnlyAgain();
    void ownWindow();
    void authDialogFails_data();
    void authDialogFails();
    void cancelEndsTheProcess_data();
    void cancelEndsTheProcess();
    void onePromptAtATime();

private:
    void setFake(const QByteArray &mode, const QByteArray &output = QByteArray());
    QList<qint64> recordedPids() const;
    QString track(const NMVariantMapMap &profile);

    FakeAuthPlugins m_fake;
    std::unique_ptr<RegisteredAgent> m_agent;
    // Held by pointer so that init() can begin a new capture for each row and cleanup() can end it
    // before the next.
    std::unique_ptr<LogCapture> m_log;
    // The connections whose keyring items cleanup() removes. A profile that track() has not seen
    // would leave its items behind.
    QStringList m_uuids;
};

void TestVpnPlugins::initTestCase()
{
    // Turns on debug messages, for two reasons: pluginForm() looks for one of them, and the search
    // for leaked secrets in cleanup() should cover the debug lines as well.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    // The auth dialog inherits the agent's environment, and with it the
    // steering of the fake.
    QVERIFY(m_fake.install());

    // Created after the fake is installed, so the plugin descriptions are in place from the
    // agent's start on.
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestVpnPlugins::cleanupTestCase()
{
    m_agent.reset();
}

void TestVpnPlugins::init()
{
    // The tests count on an empty record: questionWithoutInteraction() takes one as proof that the
    // auth dialog did not run, and recordedPids() counts the processes of the current row.
    m_fake.reset();
    m_log = std::make_unique<LogCapture>();
}

void TestVpnPlugins::cleanup()
{
    // Besides its own checks, each test is searched for secrets in the log: the secrets made up
    // for the tests contain "made-up-", so one search finds them. A new test secret needs this
    // prefix to be covered. The lines are collected before the capture ends.
    const QStringList leaked = m_log->linesContaining(QStringLiteral("made-up-"));
    m_log.reset();
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const QString &uuid : qAsConst(m_uuids)) {
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
    // Checked last, so that a leak found in the log does not keep the keyring items from being
    // removed.
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

// Sets how the next auth dialog behaves: its mode, what it prints and its exit status. The
// variables can change although the agent is already running, because a child process gets the
// environment as it is when it starts.
void TestVpnPlugins::setFake(const QByteArray &mode, const QByteArray &output)
{
    qputenv("TAVRO_FAKE_AUTH_MODE", mode);
    // Put back to 0 on each call, so a status set by an earlier row does not carry over. A test
    // that wants another status has to set it after calling setFake().
    qputenv("TAVRO_FAKE_AUTH_EXIT", "0");
    QVERIFY(m_fake.setOutput(output));
}

// The fake records a line such as "PID 4711" when it starts, so the size of this list is the
// number of auth dialogs started so far in this row.
QList<qint64> TestVpnPlugins::recordedPids() const
{
    QList<qint64> pids;
    const QStringList lines = m_fake.recordLines().filter(QRegularExpression(QStringLiteral("^PID ")));
    for (const QString &line : lines) {
        // Skips the four characters of "PID ", leaving "4711" to be converted.
        pids.append(line.mid(4).toLongLong());
    }
    return pids;
}

// Remembers the connection for cleanup() and returns its UUID. Called before anything is stored,
// so the items are removed even if the test fails halfway.
QString TestVpnPlugins::track(const NMVariantMapMap &profile)
{
    m_uuids.append(uuidOf(profile));
    return m_uuids.constLast();
}

void TestVpnPlugins::pluginForm()
{
    // The whole path in one test: arguments and known secrets go to the auth dialog, its
    // description becomes the form, and the answer goes to NetworkManager and partly into the
    // keyring. The sources hold different values, made-up-group-profile in the profile and
    // made-up-group-stored in the description for instance, so each comparison shows which one was
    // used.
    setFake("print", vpncLike);
    // The user's password and the certificate's are the agent's to keep; the
    // group password is asked each time.
    const NMVariantMapMap profile = vpnProfile(describedService,
                                               { { QStringLiteral("IPSec gateway"), QStringLiteral("vpn.example.test") },
                                                 { QStringLiteral("Xauth password-flags"), QStringLiteral("1") },
                                                 { QStringLiteral("IPSec secret-flags"), QStringLiteral("2") },
                                                 { QStringLiteral("cert-pass-flags"), QStringLiteral("1") } },
                                               { { QStringLiteral("IPSec secret"), QStringLiteral("made-up-group-profile") } });
    const QString uuid = track(profile);
    // The profile has no Xauth password, so the one the fake is told further down can only come
    // from the keyring.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("Xauth password"), QStringLiteral("made-up-xauth-stored"), QStringLiteral("seeded")));

    QString windowTitle;
    QStringList texts;
    QStringList labels;
    QStringList values;
    QStringList kinds;
    // Reads the form before typing, so that the values are the ones it started with.
    DialogScript script([&](PasswordDialogDriver &dialog) {
        windowTitle = dialog.title();
        texts = dialog.labelTexts();
        FormDriver form(dialog.dialog());
        labels = form.labels();
        values = form.values();
        kinds = form.kinds();
        // Rows count from 0 in the order of the description: user name 0, Xauth password 1, group
        // password 2. The certificate password has ShouldAsk=false and takes no row.
        form.type(1, QStringLiteral("made-up-xauth-typed"));
        dialog.clickConnect();
    });
    const QString hint = QStringLiteral("Xauth password");
    // Each part of the request has its counterpart among the recorded arguments: allowInteraction
    // becomes -i, requestNew becomes -r, and the hint follows -t.
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, { hint }, allowInteraction | requestNew);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), 1);

    // Told who asks, how, and everything known so far: the keyring's secret over the profile's.
    const QStringList lines = m_fake.recordLines();
    // Compares the record up to and including DONE and leaves out what the fake writes later. If
    // DONE is missing, indexOf() gives -1, the slice has length 0 and the comparison fails. Data
    // and secrets are expected in the order of their keys, capitals first, so "cert-pass-flags"
    // comes after "Xauth password-flags".
    QCOMPARE(lines.mid(0, lines.indexOf(QStringLiteral("DONE")) + 1),
             QStringList({ QStringLiteral("-u"),
                           uuid,
                           QStringLiteral("-n"),
                           vpnName,
                           QStringLiteral("-s"),
                           describedService,
                           QStringLiteral("-i"),
                           QStringLiteral("-r"),
                           QStringLiteral("-t"),
                           hint,
                           QStringLiteral("--external-ui-mode"),
                           QStringLiteral("--"),
                           QStringLiteral("DATA_KEY=IPSec gateway"),
                           QStringLiteral("DATA_VAL=vpn.example.test"),
                           QStringLiteral("DATA_KEY=IPSec secret-flags"),
                           QStringLiteral("DATA_VAL=2"),
                           QStringLiteral("DATA_KEY=Xauth password-flags"),
                           QStringLiteral("DATA_VAL=1"),
                           QStringLiteral("DATA_KEY=cert-pass-flags"),
                           QStringLiteral("DATA_VAL=1"),
                           QStringLiteral("SECRET_KEY=IPSec secret"),
                           QStringLiteral("SECRET_VAL=made-up-group-profile"),
                           QStringLiteral("SECRET_KEY=Xauth password"),
                           QStringLiteral("SECRET_VAL=made-up-xauth-stored"),
                           QStringLiteral("DONE") }));

    // The plugin's words, in its order; the user name in plain text.
    QCOMPARE(windowTitle, vpnName);
    QVERIFY2(texts.contains(QStringLiteral("Authenticate VPN")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(QStringLiteral("Sie müssen sich für „Büro VPN“ anmelden.")), qPrintable(texts.join(QLatin1Char('|'))));
    // Three labels for four described entries, since the one with ShouldAsk=false is not shown.
    QCOMPARE(labels, QStringList({ QStringLiteral("Benutzername"), QStringLiteral("Пароль"), QStringLiteral("组密码") }));
    // The form starts with what the plugin printed, not with what the agent knows: the Xauth
    // password is empty although the keyring holds one, because the description gives it no value.
    QCOMPARE(values, QStringList({ QStringLiteral("hank"), QString(), QStringLiteral("made-up-group-stored") }));
    // IsSecret decides the kind of field: false for the user name, true for the two passwords.
    QCOMPARE(kinds, QStringList({ QStringLiteral("plain"), QStringLiteral("secret"), QStringLiteral("secret") }));

    // Every entry with a value goes back, asked or not; the agent-owned ones are kept.
    const NMStringMap expected { { QStringLiteral("Xauth username"), QStringLiteral("hank") },
                                 { QStringLiteral("Xauth password"), QStringLiteral("made-up-xauth-typed") },
                                 { QStringLiteral("IPSec secret"), QStringLiteral("made-up-group-stored") },
                                 { QStringLiteral("cert-pass"), QStringLiteral("made-up-cert-kept") } };
    // The user name is returned among the secrets though it's no secret itself, and the
    // certificate password though the user did not see it.
    QCOMPARE(repliedSecrets(answer), expected);
    // Flag 1 decides what is kept: the typed Xauth password replaces the seeded one and the
    // certificate password is added. The group password, with flag 2, and the user name, with no
    // flag, go to NetworkManager but not into the keyring.
    QCOMPARE(keyringOf(uuid), QStringList({ QStringLiteral("Xauth password = made-up-xauth-typed"), QStringLiteral("cert-pass = made-up-cert-kept") }));
    // This is a debug message, so it is found only because initTestCase() turned them on.
    QVERIFY2(m_log->contains(QtDebugMsg, QStringLiteral("exit status 0")), qPrintable(m_log->texts().join(QLatin1Char('\n'))));
}

// The rows differ in who describes the question: a plugin that does, a plugin that answers without
// asking, and no plugin at all. An empty "described" marks the rows in which no auth dialog takes
// part.
void TestVpnPlugins::pluginQuestion_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QByteArray>("described"); // what the fake auth dialog prints
    QTest::addColumn<QString>("text"); // the prompt's text
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("answerKey");

    // Sent behind "x-vpn-message:" in the hints and expected without that prefix in the prompt.
    const QString code = QStringLiteral("Enter the 6-digit code from your token");
    // As Debian's openvpn auth dialog describes a question: the saved password pre-filled.
    const QByteArray openvpnLike = QByteArrayLiteral("[VPN Plugin UI]\nVersion=2\nTitle=Authentication required\n"
                                                     "Description=Enter the 6-digit code from your token\n\n"
                                                     "[password]\nValue=made-up-vpn-saved\nLabel=Password\nIsSecret=true\nShouldAsk=true\n\n"
                                                     "[cert-pass]\nValue=\nLabel=Certificate password\nIsSecret=true\nShouldAsk=false\n");
    // As it answers a challenge it does not read: nothing to ask.
    const QByteArray unread = QByteArrayLiteral("[VPN Plugin UI]\nVersion=2\n\n[no-secret]\nValue=true\nLabel=\nIsSecret=true\nShouldAsk=false\n");
    const QString secret = QStringLiteral("secret");

    // The description offers made-up-vpn-saved as the value, yet the field must start empty: the
    // saved password is no answer to a request for a one-time code.
    QTest::newRow("one-time code, plugin's form starts empty")
        << describedService << QStringList { QStringLiteral("x-vpn-message:") + code, QStringLiteral("password") } << openvpnLike << code
        << QStringList { QStringLiteral("Password") } << QStringList { secret } << QStringLiteral("password");
    // The description has nothing to ask, so the field comes from the hint:
    // "x-dynamic-challenge-echo:pin" gives the label "pin" and, because of the echo, a plain
    // field. The answer goes back under the whole hint, prefix included.
    QTest::newRow("echo challenge the plugin does not read")
        << describedService << QStringList { QStringLiteral("x-vpn-message:Type the PIN"), QStringLiteral("x-dynamic-challenge-echo:pin") } << unread
        << QStringLiteral("Type the PIN") << QStringList { QStringLiteral("pin") } << QStringList { QStringLiteral("plain") }
        << QStringLiteral("x-dynamic-challenge-echo:pin");
    // Without a message the prompt falls back to the agent's usual sentence for VPN connections.
    // The label is the part behind the colon, "otp", and the field hides its input.
    QTest::newRow("hidden challenge, no plugin") << noPluginService << QStringList { QStringLiteral("x-dynamic-challenge:otp") } << QByteArray()
                                                 << QStringLiteral("VPN connection Büro VPN needs password") << QStringList { QStringLiteral("otp") }
                                                 << QStringList { secret } << QStringLiteral("x-dynamic-challenge:otp");
    // A message that names no secret: the answer goes under "password".
    QTest::newRow("message, no plugin") << noPluginService << QStringList { QStringLiteral("x-vpn-message:") + code } << QByteArray() << code
                                        << QStringList { QStringLiteral("password") } << QStringList { secret } << QStringLiteral("password");
}

// The plugin asks during the connection: asked although the keyring holds a
// password, answered with what the user typed under the hinted key, and
// nothing of it kept.
void TestVpnPlugins::pluginQuestion()
{
    QFETCH(QString, service);
    QFETCH(QStringList, hints);
    QFETCH(QByteArray, described);
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, kinds);
    QFETCH(QString, answerKey);

    setFake("print", described);
    const NMVariantMapMap profile = vpnProfile(service, { { QStringLiteral("password-flags"), QStringLiteral("1") } });
    const QString uuid = track(profile);
    // Seeds a saved password so that there is something the agent could wrongly answer with; the
    // prompt and the typed reply then show that it did not.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("password"), QStringLiteral("made-up-vpn-saved"), QStringLiteral("seeded")));

    QStringList texts;
    QStringList shownLabels;
    QStringList values;
    QStringList shownKinds;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        texts = dialog.labelTexts();
        FormDriver form(dialog.dialog());
        shownLabels = form.labels();
        values = form.values();
        shownKinds = form.kinds();
        // Each row of the table shows a single field, so index 0 is the one to fill.
        form.type(0, QStringLiteral("made-up-otp-204817"));
        dialog.clickConnect();
    });
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, hints, allowInteraction | uint(NetworkManager::SecretAgent::UserRequested));
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), 1);
    QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(shownLabels, labels);
    // Joined, the values are empty only if each field is, so a pre-filled field fails here
    // whatever its position.
    QVERIFY2(values.join(QString()).isEmpty(), qPrintable(values.join(QLatin1Char('|'))));
    QCOMPARE(shownKinds, kinds);
    // The plugin's auth dialog was told what is saved, to pre-fill as it likes.
    if (!described.isEmpty()) {
        // The saved value was passed to the plugin and, in the first row, came back in its
        // description. The empty field above is therefore the agent's doing, not a lack of a
        // value.
        QVERIFY2(m_fake.recordLines().contains(QStringLiteral("SECRET_VAL=made-up-vpn-saved")), qPrintable(m_fake.recordPath()));
    }

    QCOMPARE(repliedSecrets(answer).value(answerKey), QStringLiteral("made-up-otp-204817"));
    // The profile marks the password as the agent's to keep, yet the item still holds the seeded
    // value: a one-time answer must not overwrite the saved password.
    QCOMPARE(keyringOf(uuid), QStringList { QStringLiteral("password = made-up-vpn-saved") });
}

void TestVpnPlugins::questionWithoutInteraction_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<uint>("flags");

    // Neither row sets AllowInteraction. UserRequested in the second says who started the
    // connection, not that a prompt is allowed.
    QTest::newRow("message, no flags") << QStringLiteral("x-vpn-message:Enter the code") << 0u;
    QTest::newRow("challenge, user requested") << QStringLiteral("x-dynamic-challenge:otp") << uint(NetworkManager::SecretAgent::UserRequested);
}

// Without interaction the plugin's question has no answer: the saved
// password is not one.
void TestVpnPlugins::questionWithoutInteraction()
{
    QFETCH(QString, hint);
    QFETCH(uint, flags);

    // This description would lead to a prompt if the fake were run, so a request that got that far
    // would show up in the checks below.
    setFake("print", QByteArrayLiteral("[VPN Plugin UI]\nVersion=2\n\n[password]\nValue=\nLabel=Password\nIsSecret=true\nShouldAsk=true\n"));
    const NMVariantMapMap profile = vpnProfile(describedService, { { QStringLiteral("password-flags"), QStringLiteral("1") } });
    const QString uuid = track(profile);
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("password"), QStringLiteral("made-up-vpn-saved"), QStringLiteral("seeded")));

    // Without a handler the script answers nothing and serves to count the dialogs that appear.
    const DialogScript noDialog;
    // The hints also name "password", the very key seeded in the keyring. Without the question in
    // front, the stored value would be an obvious answer.
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, { hint, QStringLiteral("password") }, flags);
    QCOMPARE(answer.errorName, agentErrors + QStringLiteral("NoSecrets"));
    QCOMPARE(noDialog.dialogsSeen(), 0);
    // An empty record means the auth dialog was not even started: the request is refused before
    // that, not after reading the description.
    QCOMPARE(m_fake.recordLines(), QStringList());
    QCOMPARE(keyringOf(uuid), QStringList { QStringLiteral("password = made-up-vpn-saved") });
}

void TestVpnPlugins::nothingToAsk_data()
{
    QTest::addColumn<QByteArray>("passwordValue");
    QTest::addColumn<NMStringMap>("replied");
    QTest::addColumn<QStringList>("keyring");

    // The value goes back and, as the profile's flag is 1, into the keyring too, though no one
    // typed it.
    QTest::newRow("a value the plugin knows") << QByteArray("made-up-known") << NMStringMap { { QStringLiteral("password"), QStringLiteral("made-up-known") } }
                                              << QStringList { QStringLiteral("password = made-up-known") };
    // What the plugin gave is the answer, also when it holds no secret.
    QTest::newRow("no secret at all") << QByteArray() << NMStringMap() << QStringList();
}

void TestVpnPlugins::nothingToAsk()
{
    QFETCH(QByteArray, passwordValue);
    QFETCH(NMStringMap, replied);
    QFETCH(QStringList, keyring);

    // Both entries have ShouldAsk=false, so no form is needed. The certificate password has no
    // value in either row and must be missing from the reply, which shows that entries without a
    // value are left out instead of being sent empty.
    setFake("print",
            "[VPN Plugin UI]\nVersion=2\nTitle=T\nDescription=D\n\n[password]\nValue=" + passwordValue +
                "\nLabel=Password\nIsSecret=true\nShouldAsk=false\n\n"
                "[cert-pass]\nValue=\nLabel=Certificate password\nIsSecret=true\nShouldAsk=false\n");
    const NMVariantMapMap profile = vpnProfile(describedService, { { QStringLiteral("password-flags"), QStringLiteral("1") } });
    const QString uuid = track(profile);
    const DialogScript noDialog;
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, {}, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(noDialog.dialogsSeen(), 0);
    QCOMPARE(repliedSecrets(answer), replied);
    QCOMPARE(keyringOf(uuid), keyring);
}

void TestVpnPlugins::storedSecretsGoToThePlugin()
{
    // vpnc as Debian's plugin describes it with the Xauth password saved and
    // the group password always asked.
    setFake("print",
            QByteArrayLiteral("[VPN Plugin UI]\nVersion=2\nTitle=Authenticate VPN\nDescription=D\n\n"
                              "[Xauth password]\nValue=made-up-xauth-saved\nLabel=Password\nIsSecret=true\nShouldAsk=false\n\n"
                              "[IPSec secret]\nValue=\nLabel=Group Password\nIsSecret=true\nShouldAsk=true\n"));
    // One secret of each sort: flag 1 is read from the keyring, flag 2 is asked for each time. The
    // keyring is given an item for both, so the difference in treatment comes from the flags
    // alone.
    const NMVariantMapMap profile = vpnProfile(
        describedService, { { QStringLiteral("Xauth password-flags"), QStringLiteral("1") }, { QStringLiteral("IPSec secret-flags"), QStringLiteral("2") } });
    const QString uuid = track(profile);
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("Xauth password"), QStringLiteral("made-up-xauth-saved"), QStringLiteral("seeded")));
    // Left by an earlier profile that saved it: an "always ask" secret is not taken from the keyring.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("IPSec secret"), QStringLiteral("made-up-group-stale"), QStringLiteral("seeded")));

    QStringList labels;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        FormDriver form(dialog.dialog());
        labels = form.labels();
        // The Xauth password is not asked, so the group password is the first and only row.
        form.type(0, QStringLiteral("made-up-group-typed"));
        dialog.clickConnect();
    });
    // Found in the keyring and no hints: once answered from it alone.
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, {}, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), 1);
    const QStringList lines = m_fake.recordLines();
    // Keeps the lines with capital SECRET_, key and value alike; a line such as "DATA_KEY=IPSec
    // secret-flags" does not match, as the filter respects case. One pair is left, so the stale
    // group password was not passed on.
    QCOMPARE(lines.filter(QStringLiteral("SECRET_")),
             QStringList({ QStringLiteral("SECRET_KEY=Xauth password"), QStringLiteral("SECRET_VAL=made-up-xauth-saved") }));
    QCOMPARE(labels, QStringList { QStringLiteral("Group Password") });
    // The reply joins both sources: the saved password the plugin described without asking, and
    // the one typed into the form.
    QCOMPARE(repliedSecrets(answer),
             (NMStringMap { { QStringLiteral("Xauth password"), QStringLiteral("made-up-xauth-saved") },
                            { QStringLiteral("IPSec secret"), QStringLiteral("made-up-group-typed") } }));
    // The typed group password is not stored.
    QCOMPARE(keyringOf(uuid), QStringList({ QStringLiteral("IPSec secret = made-up-group-stale"), QStringLiteral("Xauth password = made-up-xauth-saved") }));
}

void TestVpnPlugins::savedValueAskedOnlyAgain_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("password");

    // The description says ShouldAsk=true but also carries a value. On a first request that value
    // is enough, so no dialog is expected.
    QTest::newRow("answered at once") << allowInteraction << 0 << QStringLiteral("made-up-openvpn-saved");
    // The parentheses are needed because << binds tighter than |.
    QTest::newRow("asked again when refused") << (allowInteraction | requestNew) << 1 << QStringLiteral("made-up-openvpn-new");
}

void TestVpnPlugins::savedValueAskedOnlyAgain()
{
    QFETCH(uint, flags);
    QFETCH(int, dialogs);
    QFETCH(QString, password);

    // As Debian's openvpn plugin describes a saved password: to ask, with its value.
    setFake("print",
            QByteArrayLiteral("[VPN Plugin UI]\nVersion=2\nTitle=T\nDescription=D\n\n"
                              "[password]\nValue=made-up-openvpn-saved\nLabel=Password\nIsSecret=true\nShouldAsk=true\n"));
    const NMVariantMapMap profile = vpnProfile(describedService, { { QStringLiteral("password-flags"), QStringLiteral("1") } });
    const QString uuid = track(profile);
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("password"), QStringLiteral("made-up-openvpn-saved"), QStringLiteral("seeded")));

    // Stays empty in the row without a dialog, as the script's handler does not run there.
    QString shown;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        FormDriver form(dialog.dialog());
        // value(0) gives an empty string for a form without rows, so a missing field ends in a
        // failed comparison instead of an access out of range.
        shown = form.values().value(0);
        form.type(0, QStringLiteral("made-up-openvpn-new"));
        dialog.clickConnect();
    });
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, {}, flags);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    QCOMPARE(script.dialogsSeen(), dialogs);
    // The saved password is pre-filled when asked again, unlike in pluginQuestion(), where a
    // message in the hints makes the field start empty.
    QCOMPARE(shown, dialogs ? QStringLiteral("made-up-openvpn-saved") : QString());
    QCOMPARE(repliedSecrets(answer), (NMStringMap { { QStringLiteral("password"), password } }));
    // The typed password replaces the saved one under the same key, so the connection still has a
    // single item.
    QCOMPARE(keyringOf(uuid), QStringList { QStringLiteral("password = ") + password });
}

void TestVpnPlugins::ownWindow()
{
    // A plugin with its own window prints plain lines instead of a key file: a key, then its
    // value, with an empty line at the end. These five lines give two pairs, cookie and gateway.
    setFake("answer", QByteArrayLiteral("cookie\nmade-up-cookie\ngateway\nvpn.example.test\n\n"));
    const NMVariantMapMap profile = vpnProfile(ownWindowService, { { QStringLiteral("gateway"), QStringLiteral("vpn.example.test") } });
    track(profile);
    const DialogScript noDialog;
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, {}, allowInteraction);
    QVERIFY2(!answer.isError(), qPrintable(errorOf(answer)));
    // The plugin does the asking, so the agent must not open a window of its own beside it.
    QCOMPARE(noDialog.dialogsSeen(), 0);
    QCOMPARE(
        repliedSecrets(answer),
        (NMStringMap { { QStringLiteral("cookie"), QStringLiteral("made-up-cookie") }, { QStringLiteral("gateway"), QStringLiteral("vpn.example.test") } }));
    // The option asks the auth dialog for a description instead of a window, so it must not be
    // given to a plugin that shows its own.
    QVERIFY(!m_fake.recordLines().contains(QStringLiteral("--external-ui-mode")));
    // The agent tells the auth dialog that it has read the answer and that it may end, and nothing
    // is recorded after that.
    QCOMPARE(m_fake.recordLines().constLast(), QStringLiteral("QUIT"));
}

void TestVpnPlugins::authDialogFails_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("explanation"); // the start of the warning's text
    QTest::addColumn<QByteArray>("exit");

    // The error name tells the cases apart: InternalError where the auth dialog itself failed,
    // UserCanceled where the user closed its window.
    const QString internal = agentErrors + QStringLiteral("InternalError");
    const QString program = QStringLiteral("the VPN auth dialog ") + FakeAuthPlugins::program();
    const QString canceled = agentErrors + QStringLiteral("UserCanceled");
    const QString canceledText = QStringLiteral("user canceled get vpn secret");
    // Signal 11 is SIGSEGV. The exit status in the last column has no part in this row, as the
    // process is killed before it could return one.
    QTest::newRow("crashes") << describedService << QByteArray("crash") << QByteArray() << internal
                             << program + QStringLiteral(" crashed (killed by signal 11)") << QByteArray("0");
    // The group header lacks its closing bracket, so the key file can't be parsed. Exit status 0
    // does not help: the output is judged as well.
    QTest::newRow("malformed key file") << describedService << QByteArray("print") << QByteArray("[VPN Plugin UI]\nVersion=2\n[broken\n") << internal
                                        << program + QStringLiteral(" printed no valid description of the secrets (exit status 0)") << QByteArray("0");
    // Ending without output means that the user closed the window, even with exit status 0.
    QTest::newRow("own window closed by the user") << ownWindowService << QByteArray("exit") << QByteArray() << canceled << canceledText << QByteArray("0");
    // Neither sent nor stored, whatever it printed.
    QTest::newRow("own window prints an answer and exits 1")
        << ownWindowService << QByteArray("print") << QByteArray("password\nmade-up-closed-window\n\n") << canceled << canceledText << QByteArray("1");
}

void TestVpnPlugins::authDialogFails()
{
    QFETCH(QString, service);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, output);
    QFETCH(QString, error);
    QFETCH(QString, explanation);
    QFETCH(QByteArray, exit);

    setFake(mode, output);
    // Comes after setFake(), which puts the status back to 0.
    qputenv("TAVRO_FAKE_AUTH_EXIT", exit);
    const NMVariantMapMap profile = vpnProfile(service, { { QStringLiteral("password-flags"), QStringLiteral("1") } });
    const QString uuid = track(profile);
    const DialogScript noDialog;
    const AgentReply answer = m_agent->networkManager().getSecrets(profile, vpn, {}, allowInteraction);
    QCOMPARE(answer.errorName, error);
    // Compared by its start, so that details may follow the explanation.
    QVERIFY2(answer.errorMessage.startsWith(explanation), qPrintable(answer.errorMessage));
    // The same text must be in the log as a warning, so the reason can be found there as well as
    // in the reply to NetworkManager.
    QVERIFY2(m_log->contains(QtWarningMsg, explanation), qPrintable(m_log->texts().join(QLatin1Char('\n'))));
    // The profile's flag would let a password be kept, so an empty keyring shows that the output
    // of a failed or cancelled dialog is dropped, also in the row that printed a complete answer.
    QCOMPARE(keyringOf(uuid), QStringList());
}

void TestVpnPlugins::cancelEndsTheProcess_data()
{
    QTest::addColumn<bool>("networkManagerLeaves");

    // The two ways a request can lose its purpose: NetworkManager cancels it and expects an answer
    // to the pending call, or it leaves the bus and there is no one to answer.
    QTest::newRow("CancelGetSecrets: AgentCanceled") << false;
    QTest::newRow("NetworkManager leaves: no answer") << true;
}

// Starts an auth dialog that does not end by itself, takes the request away from it, and checks
// that the process is gone and that the agent can go on working.
void TestVpnPlugins::cancelEndsTheProcess()
{
    QFETCH(bool, networkManagerLeaves);

    setFake("stubborn");
    const NMVariantMapMap profile = vpnProfile(ownWindowService, {});
    track(profile);
    NetworkManagerSide &networkManager = m_agent->networkManager();
    // Not a blocking call, since the cancellation has to be sent while this one is still pending.
    const QDBusPendingCall call = networkManager.getSecretsAsync(profile, vpn, {}, allowInteraction);
    // Waits until the process has recorded its PID. Cancelling earlier could hit the request
    // before there is a process to end, and the test would show nothing.
    QTRY_COMPARE(recordedPids().size(), 1);
    const qint64 pid = recordedPids().constFirst();
    // Makes sure that the process still runs, as otherwise the later check that it is gone would
    // pass without the agent having done anything.
    QVERIFY(!FakeAuthPlugins::processGone(pid));

    if (networkManagerLeaves) {
        QVERIFY(networkManager.leave());
    } else {
        // Two replies are involved: the one to CancelGetSecrets itself, which must succeed, and
        // the one to the pending GetSecrets call, which must end with AgentCanceled.
        QVERIFY(!networkManager.cancelGetSecrets(vpn).isError());
        QCOMPARE(AgentCaller::waitForReply(call).errorName, agentErrors + QStringLiteral("AgentCanceled"));
    }
    // It ignores SIGTERM: SIGKILL ends it, and it is reaped.
    QTRY_VERIFY_WITH_TIMEOUT(FakeAuthPlugins::processGone(pid), 5000);
    if (networkManagerLeaves) {
        // The agent must survive the loss of NetworkManager. D-Bus keeps the order of messages
        // between two peers, so an answer to the old call sent earlier would arrive before the one
        // to this ping, which gives the next check its weight.
        QVERIFY(networkManager.pingAgent());
        QVERIFY(!call.isFinished());
        // Counted before the name returns, so that only a new registration can make the number
        // grow.
        const int registered = networkManager.registrations().size();
        // Taking the name again plays a NetworkManager that has restarted: the agent has to notice
        // and register anew. The test after this one uses the same agent and needs that
        // registration.
        QVERIFY(networkManager.connection().registerService(QStringLiteral("org.freedesktop.NetworkManager")));
        QTRY_VERIFY(networkManager.registrations().size() > registered);
    }
}

// Two connections ask at nearly the same time, and their auth dialogs must run one after the
// other. Cancelling the first is what gives the second its turn.
void TestVpnPlugins::onePromptAtATime()
{
    setFake("hang");
    const NMVariantMapMap first = vpnProfile(ownWindowService, {});
    const NMVariantMapMap second = vpnProfile(ownWindowService, {});
    track(first);
    track(second);
    // Each request has its own connection path, because both use the same setting name; with the
    // path a cancellation reaches one of them and leaves the other waiting.
    const QDBusObjectPath firstPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/71"));
    const QDBusObjectPath secondPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/72"));
    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusPendingCall firstCall = networkManager.getSecretsAsync(first, vpn, {}, allowInteraction, firstPath);
    const QDBusPendingCall secondCall = networkManager.getSecretsAsync(second, vpn, {}, allowInteraction, secondPath);
    // Shows that the first process has started, but not yet that the second is held back, as it
    // might merely be slow to start.
    QTRY_COMPARE(recordedPids().size(), 1);
    // The second waits while the first's window is up: the agent, in this
    // process, has handled both calls once its answer to a ping is here.
    QVERIFY(networkManager.pingAgent());
    const QString started = QStringLiteral("asks in its own window");
    // The log line is written when an auth dialog is started, so one line means that the second
    // request has not come that far, and a late PID can't hide it.
    QCOMPARE(m_log->linesContaining(started).size(), 1);
    // The record starts with "-u" and the UUID, as pluginForm() spells out, so index 1 tells that
    // the request sent first is the one being served.
    QCOMPARE(m_fake.recordLines().at(1), uuidOf(first));

    QVERIFY(!networkManager.cancelGetSecrets(vpn, firstPath).isError());
    QCOMPARE(AgentCaller::waitForReply(firstCall).errorName, agentErrors + QStringLiteral("AgentCanceled"));
    // The second process appears only now, after the first request has ended; the record holds the
    // PIDs of both.
    QTRY_COMPARE(recordedPids().size(), 2);
    QVERIFY(!networkManager.cancelGetSecrets(vpn, secondPath).isError());
    QCOMPARE(AgentCaller::waitForReply(secondCall).errorName, agentErrors + QStringLiteral("AgentCanceled"));
    // Read once both have been recorded, the first request's process at index 0 and the second's
    // at index 1. Both were cancelled, so neither may be left running.
    const QList<qint64> pids = recordedPids();
    QTRY_VERIFY(FakeAuthPlugins::processGone(pids.at(0)) && FakeAuthPlugins::processGone(pids.at(1)));
}

TAVRO_TESTBED_MAIN(TestVpnPlugins)
#include "tst_vpnplugins.moc"
