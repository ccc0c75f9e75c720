// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The auth dialog runner against our fake auth dialog: the plugin lookup as
// libnm does it, the arguments and standard input, both output forms, every
// way a process can go wrong, and that no process outlives its runner.
#include "fakeauthplugins.h"
#include "vpn/vpnauthdialog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Runs VpnAuthDialog against a real child process and checks both what the child was given and
// what the runner made of its answer. Environment variables choose how the fake behaves, one file
// holds what it prints, and a record file shows its arguments, a line "--", then its standard
// input. init() puts this shared state back before each row; a case then changes it, builds the
// dialog and waits in run() for finished(), after which it reads the getters. The variables have
// to be set before the dialog starts, because the child gets its environment at that moment.
const QString &describedService = FakeAuthPlugins::describedService;
// References, not copies: the strings are defined in another source file, and the order in which
// two files initialise their statics is open. Binding a reference does not read the string.
const QString &ownWindowService = FakeAuthPlugins::ownWindowService;

// A key file as a plugin prints it in external-UI mode: a user name, two
// secrets (labelled in Cyrillic and Chinese; the first without IsSecret,
// which masks it all the same), and one not to ask.
const QByteArray threeSecrets = QByteArrayLiteral("[VPN Plugin UI]\n"
                                                  "Version=2\n"
                                                  "Description=Anmeldung für „Büro“ nötig\n"
                                                  "Title=Authenticate VPN\n"
                                                  "\n"
                                                  "[username]\n"
                                                  "Value=hank\n"
                                                  "Label=User name\n"
                                                  "IsSecret=false\n"
                                                  "ShouldAsk=true\n"
                                                  "\n"
                                                  "[Xauth password]\n"
                                                  "Value=\n"
                                                  "Label=Пароль\n"
                                                  "ShouldAsk=true\n"
                                                  "\n"
                                                  "[IPSec secret]\n"
                                                  "Value=made-up-group-old\n"
                                                  "Label=组密码\n"
                                                  "IsSecret=true\n"
                                                  "ShouldAsk=true\n"
                                                  "\n"
                                                  "[cert-pass]\n"
                                                  "Value=made-up-cert-kept\n"
                                                  "Label=Certificate password\n"
                                                  "IsSecret=true\n"
                                                  "ShouldAsk=false\n");

// Flattens a form into text, so that one compare covers title, description, every field of the
// entries and their order, and a mismatch prints readably. An entry becomes key, label, value,
// isSecret and shouldAsk, as in "username|User name|hank|0|1".
QString describe(const VpnAuthForm &form)
{
    QStringList lines { form.title, form.description };
    for (const VpnSecretEntry &entry : form.entries) {
        // The first arg() fills %1 to %3 in one pass; each boolean then takes the lowest marker
        // left, %4 and %5, and prints as 1 or 0.
        lines.append(QStringLiteral("%1|%2|%3|%4|%5").arg(entry.key, entry.label, entry.value).arg(entry.isSecret).arg(entry.shouldAsk));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestVpnAuthDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void findPlugin_data();
    void findPlugin();
    void externalUi();
    void arguments_data();
    void arguments();
    void standardInput();
    void ownWindow_data();
    void ownWindow();
    void ownWindowExitStatus_data();
    void ownWindowExitStatus();
    void failures_data();
    void failures();
    void notStarted();
    void cancel_data();
    void cancel();
    void goneWithItsOwner();
    void debugVariablesStripped();

private:
    VpnPlugin plugin(bool externalUi, bool supportsHints = true) const;
    // Runs the dialog until it has finished, or fails the test.
    VpnAuthDialog::Outcome run(VpnAuthDialog &dialog, const VpnAuthInput &input = {});

    // Lives as long as the test object, so its temporary folder outlasts all cases and is removed
    // with it.
    FakeAuthPlugins m_fake;
};

void TestVpnAuthDialog::initTestCase()
{
    // The spies keep signal arguments as QVariants, and run() and cancel() read the outcome back
    // from there, so the type is registered before the first spy exists.
    qRegisterMetaType<VpnAuthDialog::Outcome>();
    // A failure here makes Qt Test skip all the cases, which could not find the fake's files
    // anyway.
    QVERIFY(m_fake.install());
}

// Qt Test calls this before each data row, not just once for each test function, so no row sees
// the record or output of the row before it.
void TestVpnAuthDialog::init()
{
    m_fake.reset();
    qputenv("TAVRO_FAKE_AUTH_MODE", "print");
    // The environment belongs to the whole test process: an exit status set by one case would
    // otherwise reach the children of the next.
    qunsetenv("TAVRO_FAKE_AUTH_EXIT");
}

// Clears what debugVariablesStripped() sets. A failed compare returns from a test function at
// once, so clean-up at its end could be skipped; this slot runs in either case.
void TestVpnAuthDialog::cleanup()
{
    qunsetenv("TAVRO_FAKE_AUTH_ENV");
    qunsetenv("G_MESSAGES_DEBUG");
}

// Fills in the plugin by hand instead of calling findPlugin(), so the cases that run a process do
// not depend on the lookup. The service follows from externalUi; supportsHints can be set apart
// from it, which the case of the dropped hints uses.
VpnPlugin TestVpnAuthDialog::plugin(bool externalUi, bool supportsHints) const
{
    return { externalUi ? describedService : ownWindowService, FakeAuthPlugins::program(), externalUi, supportsHints };
}

VpnAuthDialog::Outcome TestVpnAuthDialog::run(VpnAuthDialog &dialog, const VpnAuthInput &input)
{
    // Connected before start(), so that a finished() emitted from within start() is counted too.
    QSignalSpy finished(&dialog, &VpnAuthDialog::finished);
    dialog.start(input);
    // On failure the QTRY macro runs a plain return, which does not compile in a function that
    // returns a value. The lambda takes that return, and control goes on below it even after a
    // timeout.
    [&] {
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    }();
    // After a timeout the spy is empty and first() would have nothing to read, so the caller gets
    // -1; the test is already marked as failed by then.
    return finished.isEmpty() ? VpnAuthDialog::Outcome(-1) : finished.first().first().value<VpnAuthDialog::Outcome>();
}

void TestVpnAuthDialog::findPlugin_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<QString>("service"); // null: no plugin
    QTest::addColumn<bool>("externalUi");
    QTest::addColumn<bool>("supportsHints");

    QTest::newRow("full service name") << describedService << describedService << true << true;
    QTest::newRow("short name") << QStringLiteral("tavrodescribed") << describedService << true << true;
    QTest::newRow("alias") << QStringLiteral("org.tavro.test.old-name") << describedService << true << true;
    QTest::newRow("own window, no capabilities") << ownWindowService << ownWindowService << false << false;
    // A description alone is not enough: without an auth dialog the lookup has to come back empty,
    // just as for an unknown name.
    QTest::newRow("plugin without auth dialog") << QStringLiteral("org.tavro.test.nodialog") << QString() << false << false;
    QTest::newRow("no such plugin") << QStringLiteral("org.tavro.test.missing") << QString() << false << false;
    QTest::newRow("a name with a suffix is another name") << describedService + QStringLiteral(".x") << QString() << false << false;
    QTest::newRow("empty service type") << QString() << QString() << false << false;
}

void TestVpnAuthDialog::findPlugin()
{
    QFETCH(QString, serviceType);
    QFETCH(QString, service);
    QFETCH(bool, externalUi);
    QFETCH(bool, supportsHints);

    const std::optional<VpnPlugin> found = VpnAuthDialog::findPlugin(serviceType);
    // Tests for null, not for empty: a row with QString() expects no plugin, and its two
    // capability columns are then not looked at.
    QCOMPARE(found.has_value(), !service.isNull());
    if (found) {
        // Whatever name was asked for, the full one comes back: "tavrodescribed" and the alias
        // both give describedService. This is the name that the dialog later gets after -s.
        QCOMPARE(found->service, service);
        QCOMPARE(found->authDialog, FakeAuthPlugins::program());
        QCOMPARE(found->externalUi, externalUi);
        QCOMPARE(found->supportsHints, supportsHints);
    }
}

void TestVpnAuthDialog::externalUi()
{
    QVERIFY(m_fake.setOutput(threeSecrets));
    VpnAuthDialog dialog(plugin(true));
    QCOMPARE(run(dialog), VpnAuthDialog::Described);
    // The entries keep the order of the key file. The password without IsSecret comes out as
    // secret (1), and cert-pass stays in the form with its value although it is not to be asked
    // (last field 0).
    QCOMPARE(describe(dialog.form()),
             QStringLiteral("Authenticate VPN\n"
                            "Anmeldung für „Büro“ nötig\n"
                            "username|User name|hank|0|1\n"
                            "Xauth password|Пароль||1|1\n"
                            "IPSec secret|组密码|made-up-group-old|1|1\n"
                            "cert-pass|Certificate password|made-up-cert-kept|1|0"));
    QCOMPARE(dialog.exitDescription(), QStringLiteral("exit status 0"));
    // The length of a run varies from machine to machine, so no more than the sign is checked.
    QVERIFY(dialog.runTimeMs() >= 0);
}

void TestVpnAuthDialog::arguments_data()
{
    QTest::addColumn<bool>("externalUi");
    QTest::addColumn<bool>("supportsHints");
    QTest::addColumn<bool>("allowInteraction");
    QTest::addColumn<bool>("requestNew");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QStringList>("expected"); // after -u UUID -n NAME -s SERVICE

    const QStringList twoHints { QStringLiteral("x-vpn-message:Enter the code from your token"), QStringLiteral("otp") };
    const QString externalMode = QStringLiteral("--external-ui-mode");
    QTest::newRow("no interaction") << true << true << false << false << QStringList() << QStringList { externalMode };
    QTest::newRow("interaction") << true << true << true << false << QStringList() << QStringList { QStringLiteral("-i"), externalMode };
    // Each hint gets a -t of its own, in the order given. The mode switch comes last, after -i, -r
    // and the hints.
    QTest::newRow("request new, with hints") << true << true << true << true << twoHints
                                             << QStringList { QStringLiteral("-i"), QStringLiteral("-r"), QStringLiteral("-t"), twoHints.at(0),
                                                              QStringLiteral("-t"), twoHints.at(1),       externalMode };
    // The same two hints and external-UI mode as a plugin may have, but without the hints
    // capability: no -t may appear, while the other arguments stay.
    QTest::newRow("hints dropped without supports-hints") << true << false << true << false << twoHints << QStringList { QStringLiteral("-i"), externalMode };
    QTest::newRow("own window") << false << false << true << true << QStringList() << QStringList { QStringLiteral("-i"), QStringLiteral("-r") };
}

void TestVpnAuthDialog::arguments()
{
    QFETCH(bool, externalUi);
    QFETCH(bool, supportsHints);
    QFETCH(bool, allowInteraction);
    QFETCH(bool, requestNew);
    QFETCH(QStringList, hints);
    QFETCH(QStringList, expected);

    // This mode ends the fake without an answer. The outcome does not matter here and is not
    // compared, since the record already holds the arguments.
    qputenv("TAVRO_FAKE_AUTH_MODE", "exit");
    qputenv("TAVRO_FAKE_AUTH_EXIT", "0");
    VpnAuthInput input;
    input.uuid = QStringLiteral("7d1f3c2a-0000-4000-8000-000000000017");
    // A space and a letter outside ASCII: the name has to arrive as one argument, with its
    // characters unchanged.
    input.name = QStringLiteral("Büro VPN");
    input.hints = hints;
    input.allowInteraction = allowInteraction;
    input.requestNew = requestNew;
    VpnAuthDialog dialog(plugin(externalUi, supportsHints));
    run(dialog, input);

    const QStringList lines = m_fake.recordLines();
    const QStringList arguments = lines.mid(0, lines.indexOf(QStringLiteral("--")));
    const QString service = externalUi ? describedService : ownWindowService;
    QCOMPARE(arguments, QStringList({ QStringLiteral("-u"), input.uuid, QStringLiteral("-n"), input.name, QStringLiteral("-s"), service }) + expected);
}

void TestVpnAuthDialog::standardInput()
{
    VpnAuthInput input;
    // NMStringMap is a QMap, so the pairs are written sorted by key and the expected order below
    // is fixed. The entry "note" has a line break in its value and must not show up.
    input.data = { { QStringLiteral("IPSec gateway"), QStringLiteral("vpn.example.test") },
                   { QStringLiteral("Xauth password-flags"), QStringLiteral("1") },
                   { QStringLiteral("note"), QStringLiteral("two\nlines") } };
    // The equals signs inside the first value must pass unchanged. The second value would turn
    // into a second SECRET_KEY line if it were written as it is.
    input.secrets = { { QStringLiteral("IPSec secret"), QStringLiteral("made-up-group=9zq=k") },
                      { QStringLiteral("sneaky"), QStringLiteral("made-up-x\nSECRET_KEY=injected") } };
    QVERIFY(m_fake.setOutput(threeSecrets));
    VpnAuthDialog dialog(plugin(true));
    QCOMPARE(run(dialog, input), VpnAuthDialog::Described);

    QStringList lines = m_fake.recordLines();
    // Drops the arguments and the separator, which leaves what the fake read from standard input.
    lines = lines.mid(lines.indexOf(QStringLiteral("--")) + 1);
    // The record's lines come without the empty ones: each pair is followed by one.
    // A value with a line break would inject entries of its own, so it is left out.
    QCOMPARE(lines.mid(0, lines.indexOf(QStringLiteral("DONE")) + 1),
             QStringList({ QStringLiteral("DATA_KEY=IPSec gateway"),
                           QStringLiteral("DATA_VAL=vpn.example.test"),
                           QStringLiteral("DATA_KEY=Xauth password-flags"),
                           QStringLiteral("DATA_VAL=1"),
                           QStringLiteral("SECRET_KEY=IPSec secret"),
                           QStringLiteral("SECRET_VAL=made-up-group=9zq=k"),
                           QStringLiteral("DONE") }));
    // recordLines() has removed the empty lines, so the one that ends each pair can be checked in
    // the raw bytes alone. These also show that the data come before the secrets and DONE comes
    // last.
    QFile record(m_fake.recordPath());
    QVERIFY(record.open(QIODevice::ReadOnly));
    QVERIFY(record.readAll().contains("DATA_VAL=1\n\nSECRET_KEY=IPSec secret\nSECRET_VAL=made-up-group=9zq=k\n\nDONE\n"));
}

void TestVpnAuthDialog::ownWindow_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<NMStringMap>("answer");

    // Keys and values alternate, one a line, and an empty line in the place of a key ends the
    // answer.
    QTest::newRow("cookie and gateway") << QByteArrayLiteral("cookie\nmade-up-cookie\ngateway\nvpn.example.test\n\n")
                                        << NMStringMap { { QStringLiteral("cookie"), QStringLiteral("made-up-cookie") },
                                                         { QStringLiteral("gateway"), QStringLiteral("vpn.example.test") } };
    // The empty line after gwcert stands where a value is due, so it is an empty value and reading
    // goes on. The one after made-up-cookie-2 stands where a key is due and ends the answer, so
    // "ignored" is not read as a key.
    QTest::newRow("an empty value, then more") << QByteArrayLiteral("gwcert\n\ncookie\nmade-up-cookie-2\n\nignored\n")
                                               << NMStringMap { { QStringLiteral("gwcert"), QString() },
                                                                { QStringLiteral("cookie"), QStringLiteral("made-up-cookie-2") } };
}

void TestVpnAuthDialog::ownWindow()
{
    QFETCH(QByteArray, output);
    QFETCH(NMStringMap, answer);

    // In this mode the fake prints its answer and then stays until it is told to quit; "print"
    // exits without waiting.
    qputenv("TAVRO_FAKE_AUTH_MODE", "answer");
    QVERIFY(m_fake.setOutput(output));
    VpnAuthDialog dialog(plugin(false));
    QCOMPARE(run(dialog), VpnAuthDialog::Answered);
    QCOMPARE(dialog.secrets(), answer);
    // It was told to quit, and did.
    QCOMPARE(m_fake.recordLines().constLast(), QStringLiteral("QUIT"));
    QCOMPARE(dialog.exitDescription(), QStringLiteral("exit status 0"));
}

void TestVpnAuthDialog::ownWindowExitStatus_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("exit");
    QTest::addColumn<int>("outcome");

    const QByteArray answer = QByteArrayLiteral("cookie\nmade-up-cookie-exit\n\n");
    const int canceled = VpnAuthDialog::UserCanceled;
    QTest::newRow("answer, told to quit, exit 0") << QByteArray("answer") << answer << QByteArray("0") << int(VpnAuthDialog::Answered);
    // The answer is as complete as in the row above, but the exit status outweighs it: with 1 the
    // user has cancelled.
    QTest::newRow("answer, told to quit, exit 1") << QByteArray("answer") << answer << QByteArray("1") << canceled;
    // Prints its fields and exits at once: its window was closed.
    QTest::newRow("answer, then exit 1 unasked") << QByteArray("print") << answer << QByteArray("1") << canceled;
    QTest::newRow("no answer, exit 1") << QByteArray("exit") << QByteArray() << QByteArray("1") << canceled;
}

void TestVpnAuthDialog::ownWindowExitStatus()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, exit);
    QFETCH(int, outcome);

    qputenv("TAVRO_FAKE_AUTH_MODE", mode);
    qputenv("TAVRO_FAKE_AUTH_EXIT", exit);
    QVERIFY(m_fake.setOutput(output));
    VpnAuthDialog dialog(plugin(false));
    QCOMPARE(int(run(dialog)), outcome);
    QCOMPARE(dialog.exitDescription(), QStringLiteral("exit status ") + QString::fromLatin1(exit));
    // Nothing of a cancelled answer is handed on.
    QCOMPARE(dialog.secrets().isEmpty(), outcome != VpnAuthDialog::Answered);
}

void TestVpnAuthDialog::failures_data()
{
    QTest::addColumn<bool>("externalUi");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("explanation");

    const int failed = VpnAuthDialog::Failed;
    const int normal = VpnAuthDialog::defaultTimeoutMs;
    const QString invalid = QStringLiteral("printed no valid description of the secrets (exit status 0)");
    // The status 3 is not in this row; failures() sets it for external-UI rows in the mode "exit".
    QTest::newRow("exits with an error") << true << QByteArray("exit") << QByteArray() << normal << failed << QStringLiteral("failed (exit status 3)");
    QTest::newRow("crashes") << true << QByteArray("crash") << QByteArray() << normal << failed << QStringLiteral("crashed (killed by signal 11)");
    // The explanation is compared as a whole, so text that the dialog printed, here something like
    // a password, cannot slip into it unnoticed.
    QTest::newRow("prints no key file") << true << QByteArray("print") << QByteArray("Password: made-up-oops\n") << normal << failed << invalid;
    QTest::newRow("prints nothing") << true << QByteArray("print") << QByteArray() << normal << failed << invalid;
    // Title and description are present, which leaves the version as the one reason to refuse.
    QTest::newRow("version 1") << true << QByteArray("print") << QByteArray("[VPN Plugin UI]\nVersion=1\nTitle=T\nDescription=D\n") << normal << failed
                               << invalid;
    // One bad field makes the whole form invalid; the entry is not skipped or given a default.
    QTest::newRow("a boolean that is none") << true << QByteArray("print")
                                            << QByteArray("[VPN Plugin UI]\nVersion=2\nTitle=T\nDescription=D\n\n[pw]\nLabel=P\nValue=\nIsSecret=maybe\n")
                                            << normal << failed << invalid;
    QTest::newRow("not UTF-8") << true << QByteArray("print") << QByteArray("[VPN Plugin UI]\nVersion=2\nTitle=\xff\xfe\nDescription=D\n") << normal << failed
                               << invalid;
    // The limit of 300 ms appears in the text as 0.3 s. This child ends on SIGTERM, hence signal
    // 15.
    QTest::newRow("runs past its time") << true << QByteArray("hang") << QByteArray() << 300 << failed
                                        << QStringLiteral("gave no answer within 0.3 s (killed by signal 15)");
    QTest::newRow("own window closed") << false << QByteArray("exit") << QByteArray() << normal << int(VpnAuthDialog::UserCanceled) << QString();
    QTest::newRow("own window fails") << false << QByteArray("crash") << QByteArray() << normal << failed << QStringLiteral("crashed (killed by signal 11)");
    // Key and value are there, but the closing empty line is missing. Even with exit status 0 this
    // counts as cancelled, and there is no explanation, as for a closed window.
    QTest::newRow("own window, half an answer") << false << QByteArray("print") << QByteArray("cookie\nmade-up-half\n") << normal
                                                << int(VpnAuthDialog::UserCanceled) << QString();
}

void TestVpnAuthDialog::failures()
{
    QFETCH(bool, externalUi);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, output);
    QFETCH(int, timeoutMs);
    QFETCH(int, outcome);
    QFETCH(QString, explanation);

    qputenv("TAVRO_FAKE_AUTH_MODE", mode);
    // The own window's close exits 0, as a real one does.
    qputenv("TAVRO_FAKE_AUTH_EXIT", externalUi && mode == "exit" ? "3" : "0");
    QVERIFY(m_fake.setOutput(output));
    VpnAuthDialog dialog(plugin(externalUi));
    dialog.setTimeout(timeoutMs);
    QCOMPARE(int(run(dialog)), outcome);
    QCOMPARE(dialog.explanation(), explanation);
    // Checked without waiting: the child must already be reaped when finished() is emitted, not
    // some time later.
    QVERIFY(FakeAuthPlugins::processGone(dialog.processId()));
}

void TestVpnAuthDialog::notStarted()
{
    // Everything but the program's path is as in a working plugin. finished() has to come here
    // too, although no process ever ran, or run() would time out.
    VpnPlugin missing = plugin(true);
    missing.authDialog = m_fake.filePath(QStringLiteral("no-such-auth-dialog"));
    VpnAuthDialog dialog(missing);
    QCOMPARE(run(dialog), VpnAuthDialog::Failed);
    // The rest of the text is left open, and printed in full if the beginning differs.
    QVERIFY2(dialog.explanation().startsWith(QLatin1String("could not be started")), qPrintable(dialog.explanation()));
}

void TestVpnAuthDialog::cancel_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("exit");

    QTest::newRow("ends on SIGTERM") << QByteArray("hang") << QStringLiteral("killed by signal 15");
    QTest::newRow("ignores SIGTERM, SIGKILL follows") << QByteArray("stubborn") << QStringLiteral("killed by signal 9");
}

void TestVpnAuthDialog::cancel()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, exit);

    qputenv("TAVRO_FAKE_AUTH_MODE", mode);
    VpnAuthDialog dialog(plugin(true));
    QSignalSpy finished(&dialog, &VpnAuthDialog::finished);
    dialog.start({});
    // Cancelled once it has read its input and waits.
    QTRY_VERIFY(m_fake.recordLines().contains(QStringLiteral("DONE")));
    dialog.cancel();
    // The stubborn child lives until SIGKILL, which follows after terminateGraceMs, so the wait
    // has to be longer than that; the 3000 ms are the margin.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, VpnAuthDialog::terminateGraceMs + 3000);
    // Canceled is the outcome when the program calls cancel(); UserCanceled, in the cases above,
    // comes from the dialog's own exit.
    QCOMPARE(finished.first().first().value<VpnAuthDialog::Outcome>(), VpnAuthDialog::Canceled);
    QCOMPARE(dialog.exitDescription(), exit);
    QVERIFY(FakeAuthPlugins::processGone(dialog.processId()));
}

void TestVpnAuthDialog::goneWithItsOwner()
{
    // This child ignores SIGTERM, so asking it politely is not enough when its runner is
    // destroyed.
    qputenv("TAVRO_FAKE_AUTH_MODE", "stubborn");
    auto owner = std::make_unique<QObject>();
    // The owner deletes the dialog as its child object, so nothing here may delete it as well.
    auto *dialog = new VpnAuthDialog(plugin(true), owner.get());
    dialog->start({});
    QTRY_VERIFY(dialog->processId() > 0);
    QTRY_VERIFY(m_fake.recordLines().contains(QStringLiteral("DONE")));
    // Kept in a variable because the dialog no longer exists once the owner is reset.
    const qint64 pid = dialog->processId();
    owner.reset();
    QTRY_VERIFY(FakeAuthPlugins::processGone(pid));
}

void TestVpnAuthDialog::debugVariablesStripped()
{
    qputenv("TAVRO_FAKE_AUTH_MODE", "exit");
    qputenv("TAVRO_FAKE_AUTH_EXIT", "0");
    // With this set, GLib programs write debug messages, by default to standard output, which is
    // also where the runner reads the answer.
    qputenv("G_MESSAGES_DEBUG", "all");
    // The names that the fake reports on, one ENV line each in this order. The last is a control:
    // it must arrive with its value, which shows that the rest of the environment is passed on.
    qputenv("TAVRO_FAKE_AUTH_ENV", "G_MESSAGES_DEBUG QT_LOGGING_RULES TAVRO_FAKE_AUTH_EXIT");
    VpnAuthDialog dialog(plugin(true));
    run(dialog);
    const QStringList lines = m_fake.recordLines().filter(QRegularExpression(QStringLiteral("^ENV ")));
    QCOMPARE(lines,
             QStringList(
                 { QStringLiteral("ENV G_MESSAGES_DEBUG unset"), QStringLiteral("ENV QT_LOGGING_RULES unset"), QStringLiteral("ENV TAVRO_FAKE_AUTH_EXIT=0") }));
}

// No display is needed. The QCoreApplication it creates has the event loop that the waits in these
// cases depend on.
QTEST_GUILESS_MAIN(TestVpnAuthDialog)
#include "tst_vpnauthdialog.moc"
