// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/tavropassworddialog.h"
#include "tavrotestbed.h"

#include <NetworkManagerQt/SecretAgent>

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QTest>

#include <memory>
#include <optional>

using namespace testbed;

namespace {
// Prefix of the D-Bus error names. The data rows append the last part to it, and the tests
// recognise an expected error in their answer column by it.
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");
const QString storedPsk = QStringLiteral("made-up-locked-psk");
const QString typedPsk = QStringLiteral("made-up-typed-psk");
// cleanup() searches the captured log for this prefix. A secret added to these tests has to begin
// with it, or its appearance in the log would go unnoticed.
const QString secretMarker = QStringLiteral("made-up-");
// noticesOf() compares a label's whole text with this, so it has to match the dialog's wording to
// the letter.
const QString lockedNotice = QStringLiteral("The keyring stayed locked: enter the password, it is used this time only");

// AllowInteraction has the value 1 and UserRequested the value 4. Joined they make 5, hence "flags
// 1" and "flags 5" in the row names.
const uint allowInteraction = NetworkManager::SecretAgent::AllowInteraction;
const uint userRequested = NetworkManager::SecretAgent::UserRequested;

// A WPA-PSK profile whose key is agent-owned.
NMVariantMapMap pskProfile(const QString &uuid, const QString &id)
{
    const QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    return connectionProfile(uuid, id, QStringLiteral("802-11-wireless"), { { QStringLiteral("802-11-wireless"), {} }, { wirelessSecurity, security } });
}

// Takes the profile by value, so the caller's own stays without a key and can serve for a later
// read.
NMVariantMapMap withPsk(NMVariantMapMap profile, const QString &secret)
{
    profile[wirelessSecurity].insert(psk, secret);
    return profile;
}

// No plugin is installed for this service, so the agent's own form would ask.
NMVariantMapMap pluginlessVpn(const QString &uuid)
{
    // A VPN's data is a map of strings to strings, so the flag is the text "1" here, not the
    // number that psk-flags takes. fromValue() keeps the map's type for D-Bus.
    const NMStringMap data { { QStringLiteral("password-flags"), QStringLiteral("1") }, { QStringLiteral("remote"), QStringLiteral("vpn.example.test") } };
    const QVariantMap setting { { QStringLiteral("service-type"), QStringLiteral("org.tavro.test.without-plugin") },
                                { QStringLiteral("data"), QVariant::fromValue(data) } };
    return connectionProfile(uuid, QStringLiteral("Office"), QStringLiteral("vpn"), { { QStringLiteral("vpn"), setting } });
}

// Gives one entry for each item found. A comparison with a list of one secret therefore checks two
// things: the value, and that no second item was left beside it.
QStringList secretsOf(const QString &uuid)
{
    QStringList secrets;
    const QList<KeyringItem> items = TestKeyring::itemsOf(uuid);
    for (const KeyringItem &item : items) {
        secrets.append(item.secret);
    }
    return secrets;
}

QString describe(const AgentReply &reply)
{
    return reply.errorName + QLatin1Char(' ') + reply.errorMessage;
}

// The Secret Service calls, or signals, seen on the session bus.
int callsOf(const BusMonitor &monitor, const QString &interface, const QString &member, BusMessage::Type type = BusMessage::MethodCall)
{
    int count = 0;
    const QList<BusMessage> messages = monitor.messages();
    for (const BusMessage &message : messages) {
        // The comparison adds 1 for a match and 0 otherwise. The object path is left out of it,
        // since each prompt has a path of its own that the tests do not know beforehand.
        count += message.type == type && message.interface == interface && message.member == member;
    }
    return count;
}

// Counts the calls of whichever program made them. The tests compare this before they unlock the
// keyring themselves, or their own Unlock would be counted as the agent's.
int unlockCalls(const BusMonitor &monitor)
{
    return callsOf(monitor, QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Unlock"));
}

// Compared with the number of Unlock calls: an Unlock returns the path of a prompt, and the
// keyring's window shows only once Prompt is called on that path.
int promptCalls(const BusMonitor &monitor)
{
    return callsOf(monitor, QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Prompt"));
}

// isVisibleTo() asks whether a label would show along with its dialog, so a label that the dialog
// keeps but hides does not count. One entry comes back for each matching label, which makes a
// doubled notice show as a size of 2.
QStringList noticesOf(const TavroPasswordDialog *dialog)
{
    QStringList texts;
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->isVisibleTo(dialog) && label->text() == lockedNotice) {
            texts.append(label->text());
        }
    }
    return texts;
}

// Has to be the password of the test bed's database: both openDatabase and the unlock window are
// given it.
const QString keePassXcPassword = QStringLiteral("made-up-testbed-password");

// Asks the Secret Service which collection the alias "default" stands for, so the code needs no
// provider's own path. A failed call gives an empty path, which isLocked() checks for.
QDBusObjectPath defaultCollection()
{
    QDBusMessage alias = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                        QStringLiteral("/org/freedesktop/secrets"),
                                                        QStringLiteral("org.freedesktop.Secret.Service"),
                                                        QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> collection = QDBusConnection::sessionBus().call(alias);
    return collection.isValid() ? collection.value() : QDBusObjectPath();
}

// KeePassXC's database, locked through its main window's own D-Bus calls, and
// opened again with the test bed's password when this goes. Its unlock window
// is closed by dismissing the prompt that shows it, which works off screen as
// well.
class LockedKeePassXc
{
public:
    // A constructor has no result to return, so the outcome is kept. A test has to check locked()
    // before it relies on the lock.
    LockedKeePassXc() { m_locked = lock(); }
    ~LockedKeePassXc()
    {
        // Opened through its main window, the database does not lock again
        // after a closed unlock window: through that window where there is a
        // display, so that the test can run again on the same test bed.
        if (KeePassXcUnlockWindow::hasDisplay()) {
            unlockThroughWindow();
        } else {
            // The database lies beside the home directory: with HOME at /tmp/bed/home the path
            // becomes /tmp/bed/home/../keepassxc.kdbx.
            const QString database = QDir(QString::fromLocal8Bit(qgetenv("HOME"))).absoluteFilePath(QStringLiteral("../keepassxc.kdbx"));
            window().call(QStringLiteral("openDatabase"), database, keePassXcPassword);
        }
        // Neither way of opening is taken at its word: the collection itself has to report the
        // change within ten seconds. A destructor cannot hand a failure back to the test, so it
        // goes to the log.
        if (!QTest::qWaitFor([] { return !isLocked(); }, 10000)) {
            qCritical("KeePassXC's database stays locked: later tests of this run will fail");
        }
    }
    // A copy would open the database at its own end, while the other object still stands for a
    // locked one.
    LockedKeePassXc(const LockedKeePassXc &) = delete;
    LockedKeePassXc &operator=(const LockedKeePassXc &) = delete;

    bool locked() const { return m_locked; }

    // The reply to lockAllDatabases is not enough on its own. The collection's state is polled for
    // up to ten seconds, so that a caller who gets true can count on a locked database.
    static bool lock() { return window().call(QStringLiteral("lockAllDatabases")).type() == QDBusMessage::ReplyMessage && QTest::qWaitFor(isLocked, 10000); }

    // As a user would: the test's own Unlock, its prompt answered in
    // KeePassXC's unlock window on the test bed's display.
    static bool unlockThroughWindow()
    {
        QDBusMessage unlock = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                             QStringLiteral("/org/freedesktop/secrets"),
                                                             QStringLiteral("org.freedesktop.Secret.Service"),
                                                             QStringLiteral("Unlock"));
        // Unlock takes an array of object paths. fromValue() passes the list with its own type,
        // which is what D-Bus needs to give the argument the right signature.
        unlock << QVariant::fromValue(QList<QDBusObjectPath> { defaultCollection() });
        const QDBusMessage reply = QDBusConnection::sessionBus().call(unlock);
        // The reply of Unlock has two parts: the objects that opened without asking, and the path
        // of a prompt for the others. A reply of another shape would leave no prompt to read at
        // index 1.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
            return false;
        }
        const QString prompt = reply.arguments().at(1).value<QDBusObjectPath>().path();
        // D-Bus has no null object path, so "/" stands for "no prompt needed". The collection's
        // own state then decides the result.
        if (prompt == QLatin1String("/")) {
            return !isLocked();
        }
        QDBusMessage show = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), prompt, QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Prompt"));
        // The argument names the window that the prompt should belong to. The test has none, so it
        // passes an empty string.
        show << QString();
        // Sent without waiting for its reply, so that the lines below can work the window even
        // while the call is still open.
        QDBusConnection::sessionBus().asyncCall(show);
        KeePassXcUnlockWindow unlockWindow;
        // Each step runs only if the one before it succeeded. The typed password is not the end of
        // it: true comes back only once the collection reports itself open.
        return unlockWindow.waitForShown() && unlockWindow.unlock(keePassXcPassword) && QTest::qWaitFor([] { return !isLocked(); }, 10000);
    }

    // Uses nothing but the Secret Service's own interface, so the KWallet tests call it as well. A
    // failed call reads as "not locked", so a wait for a locked collection cannot be met by a
    // service that does not answer.
    static bool isLocked()
    {
        const QDBusObjectPath collection = defaultCollection();
        if (collection.path().isEmpty()) {
            return false;
        }
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), collection.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
        // The reply to Get wraps the property in a D-Bus variant: value() yields that wrapper, and
        // variant() the boolean inside.
        const QDBusReply<QDBusVariant> locked = QDBusConnection::sessionBus().call(get);
        return locked.isValid() && locked.value().variant().toBool();
    }

    // Closes the unlock window that a Prompt call on the bus has opened.
    static bool closeUnlockWindow(const BusMonitor &monitor)
    {
        QString prompt;
        // The agent made the Unlock call, so the test was never told the prompt's path and takes
        // it from the bus traffic. The search begins at the monitor's first message and stops at
        // the first Prompt call. The monitor therefore has to be newer than any earlier prompt,
        // which a new one in each row ensures.
        const bool seen = QTest::qWaitFor(
            [&] {
                const QList<BusMessage> messages = monitor.messages();
                for (const BusMessage &message : messages) {
                    if (message.type == BusMessage::MethodCall && message.interface == QLatin1String("org.freedesktop.Secret.Prompt") &&
                        message.member == QLatin1String("Prompt")) {
                        prompt = message.path;
                        return true;
                    }
                }
                return false;
            },
            10000);
        if (!seen) {
            return false;
        }
        // Sent to the path just found, since Dismiss acts on the prompt object it is called on.
        // True means that the call was answered, not that the agent has dealt with the refusal
        // yet.
        const QDBusMessage dismiss = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), prompt, QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Dismiss"));
        return QDBusConnection::sessionBus().call(dismiss).type() == QDBusMessage::ReplyMessage;
    }

private:
    // A QDBusInterface cannot be copied. Returning it from the function works because C++17 builds
    // the returned object directly in its place; giving it a name here first would not compile.
    // kwallet() below relies on the same rule.
    static QDBusInterface window()
    {
        return QDBusInterface(QStringLiteral("org.keepassxc.KeePassXC.MainWindow"),
                              QStringLiteral("/keepassxc"),
                              QStringLiteral("org.keepassxc.KeePassXC.MainWindow"),
                              QDBusConnection::sessionBus());
    }

    bool m_locked = false;
};

// Where the agent keeps the deletions it could not do yet: the test bed's
// state directory, never the real home.
QString deletionsFile()
{
    // Taken from the environment at each call, so the variable has to be set to the directory that
    // the agent under test uses as well.
    return qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/tavro-agent/deletions-left");
}

// A file that is missing or cannot be opened reads as empty. Where its absence matters, the tests
// therefore ask QFile::exists() instead.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// kwalletd5's wallet as a new session finds it: opened by the login
// (pamOpen, as pam_kwallet does), yet its collection and every item call
// themselves locked until a client has written to it. Or closed, where an
// unlock would show kwalletd5's password window; opened again when this goes.
class UntouchedKWallet
{
public:
    // Closing the wallets first takes back whatever an earlier test's write has done to their
    // state. Opened again or left closed, the collection then has to call itself locked, so
    // untouched() can be true for both values of open. Items that a test needs have to be stored
    // before this object is made.
    explicit UntouchedKWallet(bool open = true)
    {
        kwallet().call(QStringLiteral("closeAllWallets"));
        if (open) {
            openWallet();
        }
        m_untouched = QTest::qWaitFor(LockedKeePassXc::isLocked, 10000);
    }
    // Runs when the test function returns, thus before cleanup(), which has to remove the test's
    // items and needs an open wallet for that.
    ~UntouchedKWallet() { openWallet(); }
    UntouchedKWallet(const UntouchedKWallet &) = delete;
    UntouchedKWallet &operator=(const UntouchedKWallet &) = delete;

    bool untouched() const { return m_untouched; }

private:
    static QDBusInterface kwallet()
    {
        return QDBusInterface(QStringLiteral("org.kde.kwalletd5"), QStringLiteral("/modules/kwalletd5"), QStringLiteral("org.kde.KWallet"));
    }

    static void openWallet()
    {
        // The test bed's password as pam_kwallet hands it over.
        const QByteArray key = QCryptographicHash::hash("made-up-testbed-password", QCryptographicHash::Sha512).left(56);
        // SHA-512 yields 64 bytes, of which the first 56 are kept. pamOpen gets this hash, not the
        // password's text.
        kwallet().call(QStringLiteral("pamOpen"), QStringLiteral("kdewallet"), key, 0);
    }

    bool m_untouched = false;
};

// The directory comes from the build through a macro. mkpath() also succeeds for a directory that
// is already there, so every picture can ask for it again.
QString picturePath(const QString &name)
{
    const QString dir = QStringLiteral(TAVRO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}
} // namespace

// A locked keyring: who may unlock it, and what the user sees.
class TestLockedKeyring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs these slots in the order of their declaration, so moving one changes the state
    // of the keyring that the next test finds. init() and cleanup() run around each data row, not
    // just once for each function.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void getSecrets_data();
    void getSecrets();
    // Before the rows below, which leave KeePassXC's database locked.
    void getSecretsKeePassXcWindow_data();
    void getSecretsKeePassXcWindow();
    void saveWaitsOnKeePassXcWindow();
    void getSecretsKeePassXc_data();
    void getSecretsKeePassXc();
    void vpnUnlockedThroughNotification();
    void saveIntoLockedCollection_data();
    void saveIntoLockedCollection();
    void deleteWithLockedItems_data();
    void deleteWithLockedItems();
    void deletionLeftOutlivesTheAgent_data();
    void deletionLeftOutlivesTheAgent();
    void damagedDeletionsFile_data();
    void damagedDeletionsFile();
    void promptHoldsOnlyItsConnection();
    void cancelledPromptHoldsNothing();
    void readFromUntouchedKWallet_data();
    void readFromUntouchedKWallet();
    void saveIntoUntouchedKWallet_data();
    void saveIntoUntouchedKWallet();

private:
    QString trackedUuid();
    bool restartAgent();

    std::unique_ptr<RegisteredAgent> m_agent;
    std::unique_ptr<LogCapture> m_log;
    // The connections whose items cleanup() removes after each row. A test that leaves the
    // database locked takes a plain newUuid() instead, since a removal could not succeed there.
    QStringList m_uuids;
    // One lock shared by the tests that leave KeePassXC's database closed. The first of them to
    // run makes it, and it lasts until cleanupTestCase(), so a test that needs the database open
    // has to be declared before them.
    std::unique_ptr<LockedKeePassXc> m_keePassXcLock;
};

void TestLockedKeyring::initTestCase()
{
    // Lets debug messages through too, so that cleanup() searches them for secrets along with the
    // warnings.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestLockedKeyring::cleanupTestCase()
{
    // Opens KeePassXC's database again if a test has locked it. With another provider the pointer
    // is still null and this does nothing.
    m_keePassXcLock.reset();
    m_agent.reset();
}

void TestLockedKeyring::init()
{
    // A new capture for each row, so that a warning from an earlier row cannot satisfy this row's
    // check.
    m_log = std::make_unique<LogCapture>();
}

void TestLockedKeyring::cleanup()
{
    // The lines are collected first but judged last. QVERIFY2 returns from the function when it
    // fails, and a leak reported before the loop would leave this row's items in the keyring.
    const QStringList leaked = m_log->linesContaining(secretMarker);
    m_log.reset();
    for (const QString &uuid : qAsConst(m_uuids)) {
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("secrets in the log:\n") + leaked.join(QLatin1Char('\n'))));
}

// Notes the UUID before anything is stored under it, so the items are removed even when the test
// fails halfway. In return the keyring has to be open by the time cleanup() runs.
QString TestLockedKeyring::trackedUuid()
{
    m_uuids.append(newUuid());
    return m_uuids.constLast();
}

// As at a logout and a login: the agent ends, and a new one reads what the
// old one left.
bool TestLockedKeyring::restartAgent()
{
    // The old agent has to be gone before the new one is made. With the assignment alone,
    // make_unique would build the new agent first and two would exist side by side for a moment.
    m_agent.reset();
    m_agent = std::make_unique<RegisteredAgent>();
    return m_agent->waitForRegistration();
}

void TestLockedKeyring::getSecrets_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("prompterAnswer"); // KeyringPrompter::Answer
    QTest::addColumn<QString>("notification"); // what the user does with it; empty: none shows
    QTest::addColumn<int>("unlocks"); // Unlock and Prompt calls, one each
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("answer"); // the psk, or the error's name
    QTest::addColumn<bool>("lockedAfter");

    // The answer travels through the table as an int, which QVariant knows without a declaration.
    // getSecrets() turns it back into the prompter's type.
    const int accept = KeyringPrompter::Accept;
    const int refuse = KeyringPrompter::Refuse;
    const QString none;
    const QString unlock = QStringLiteral("unlock");
    // flags 0: nothing may ask, the keyring's prompt included.
    QTest::newRow("flags 0, prompter would accept") << 0u << accept << none << 0 << 0 << QString() << true;
    // The same result as in the row above: with flags 0 the prompter's answer must make no
    // difference, because nobody asks it. The empty answer stands for a reply without error and
    // without a psk.
    QTest::newRow("flags 0, prompter would refuse") << 0u << refuse << none << 0 << 0 << QString() << true;
    // flags 1: the user did not start it; the notification asks first.
    QTest::newRow("flags 1, Unlock, accepted") << allowInteraction << accept << unlock << 1 << 0 << storedPsk << false;
    // Read across: one Unlock is made and refused, so one dialog of the agent's own asks, its
    // typed key is the answer, and the collection is still locked afterwards.
    QTest::newRow("flags 1, Unlock, refused") << allowInteraction << refuse << unlock << 1 << 1 << typedPsk << true;
    // Dismissing the notification ends the request itself: no Unlock, no dialog, and an error
    // instead of an answer without a key.
    QTest::newRow("flags 1, dismissed") << allowInteraction << accept << QStringLiteral("dismiss") << 0 << 0 << agentErrors + QStringLiteral("UserCanceled")
                                        << true;
    // flags 5: the user started it and expects the keyring's window.
    QTest::newRow("flags 5, accepted") << (allowInteraction | userRequested) << accept << none << 1 << 0 << storedPsk << false;
    QTest::newRow("flags 5, refused") << (allowInteraction | userRequested) << refuse << none << 1 << 1 << typedPsk << true;
}

void TestLockedKeyring::getSecrets()
{
    QFETCH(uint, flags);
    QFETCH(int, prompterAnswer);
    QFETCH(QString, notification);
    QFETCH(int, unlocks);
    QFETCH(int, dialogs);
    QFETCH(QString, answer);
    QFETCH(bool, lockedAfter);
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its prompter on the session bus");
    }

    const QString uuid = trackedUuid();
    const NMVariantMapMap profile = pskProfile(uuid, QStringLiteral("Home"));
    // The order matters: the item goes in while the collection is open, then the collection is
    // locked, and the monitor starts after both. The calls it counts are then those that follow
    // the request, not the test's preparation.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    LockedDefaultCollection lock;
    QVERIFY(lock.locked());
    KeyringPrompter prompter { KeyringPrompter::Answer(prompterAnswer) };
    QVERIFY(prompter.isServing());
    NotificationService notifications;
    QVERIFY(notifications.isServing());
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    // Filled by the script's callback, which holds a reference to it. It is declared before the
    // script so that it is destroyed after it.
    QStringList notices;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        notices = noticesOf(dialog.dialog());
        dialog.dialog()->grab().save(picturePath(QStringLiteral("locked-keyring-prompt.png")));
        dialog.typePassword(typedPsk);
        dialog.clickConnect();
    });

    QElapsedTimer timer;
    timer.start();
    // Sent without blocking, because the agent's answer may depend on what the test does next with
    // the notification. Waiting here would wait for a click that nobody makes.
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(profile, wirelessSecurity, {}, flags);
    if (!notification.isEmpty()) {
        QVERIFY(notifications.waitForPosted());
        const PostedNotification posted = notifications.posted().constFirst();
        QCOMPARE(posted.summary, QStringLiteral("Wi-Fi network “Home”: the keyring that holds its password is locked"));
        // A notification's actions are a flat list of keys and labels by turns, so index 1 is the
        // label of the first action. value() gives an empty string for a list that is too short,
        // and the comparison fails instead of the program.
        QCOMPARE(posted.actions.value(1), QStringLiteral("Unlock"));
        qInfo().noquote() << "notification:" << posted.summary << "|" << posted.body << "|" << posted.actions.join(QLatin1Char(','));
        // Nothing unlocks before the user says so.
        QVERIFY(m_agent->networkManager().pingAgent());
        // The ping has been to the agent and back by now, so an Unlock made without asking would
        // have had time to appear on the bus.
        QCOMPARE(unlockCalls(monitor), 0);
        if (notification == QLatin1String("unlock")) {
            // The action is invoked by its key, not by the label "Unlock" that the user reads.
            notifications.invokeAction(posted.id, QStringLiteral("open-prompt"));
        } else {
            notifications.closeByUser(posted.id);
        }
    }
    const AgentReply reply = AgentCaller::waitForReply(call);
    const qint64 elapsed = timer.elapsed();
    // The answer column holds either an error's name or a psk, told apart by the prefix. With
    // flags 0 the answer is an empty string, which also matches a reply without a psk, since a
    // missing value reads as empty text.
    if (answer.startsWith(agentErrors)) {
        QCOMPARE(reply.errorName, answer);
    } else {
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
        QCOMPARE(reply.secrets.value(wirelessSecurity).value(psk).toString(), answer);
    }
    if (notification.isEmpty()) {
        QCOMPARE(notifications.posted().size(), 0);
    }
    QCOMPARE(unlockCalls(monitor), unlocks);
    // Three views of one unlock have to agree: the call to the service, the call that shows the
    // prompt, and the prompt as the prompter itself counted it. A second attempt after a refusal
    // would raise them above 1.
    QCOMPARE(promptCalls(monitor), unlocks);
    QCOMPARE(prompter.prompts(), unlocks);
    QCOMPARE(script.dialogsSeen(), dialogs);
    // Ties the notice to the dialog: a dialog without it gives 0, one that shows it twice gives 2.
    // The callback overwrites the list, which is enough because no row expects more than one
    // dialog.
    QCOMPARE(notices.size(), dialogs);
    QCOMPARE(lock.isLocked(), lockedAfter);
    if (flags == 0) {
        QVERIFY(m_log->contains(QtWarningMsg, QStringLiteral("the keyring is locked")));
    }
    if (answer == typedPsk) {
        QVERIFY(m_log->contains(QtWarningMsg, QStringLiteral("is not kept")));
    }
    // Prints the length of the key and not its text. Log lines are searched for secrets in
    // cleanup(), and the key itself would fail the test there.
    qInfo().noquote() << QTest::currentDataTag() << ": Unlock" << unlockCalls(monitor) << "Prompt" << promptCalls(monitor) << "notification"
                      << notifications.posted().size() << "dialogs" << script.dialogsSeen() << "answer"
                      << (reply.isError() ? reply.errorName : QStringLiteral("psk of %1 characters").arg(answer.size())) << "in" << elapsed
                      << "ms; locked afterwards" << lock.isLocked();
    // After a refusal or a dismissal the collection is still locked. It has to be opened for the
    // comparison below, and for the removal in cleanup().
    if (lock.isLocked()) {
        QVERIFY(lock.unlock());
    }
    // Whatever happened, the stored key is as it was: a refused unlock keeps
    // the typed one out of the keyring.
    QCOMPARE(secretsOf(uuid), QStringList { storedPsk });
}

void TestLockedKeyring::getSecretsKeePassXcWindow_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("notification"); // what the user does with it; empty: none shows
    QTest::addColumn<bool>("typed"); // the password typed into KeePassXC's window, or the window closed
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("answer");

    const QString none;
    const QString unlock = QStringLiteral("unlock");
    QTest::newRow("flags 1, Unlock, accepted") << allowInteraction << unlock << true << 0 << storedPsk;
    QTest::newRow("flags 5, accepted") << (allowInteraction | userRequested) << none << true << 0 << storedPsk;
    // With the window closed the request goes on without the keyring: one dialog asks, the typed
    // key is the answer, and the database stays locked.
    QTest::newRow("flags 5, window closed by the user") << (allowInteraction | userRequested) << none << false << 1 << typedPsk;
}

// KeePassXC's unlock window on the test bed's display, answered as a user
// would: one Unlock and one Prompt, and the prompt completes over the wire.
void TestLockedKeyring::getSecretsKeePassXcWindow()
{
    QFETCH(uint, flags);
    QFETCH(QString, notification);
    QFETCH(bool, typed);
    QFETCH(int, dialogs);
    QFETCH(QString, answer);
    if (keyringProvider() != KeyringProvider::KeePassXC) {
        QSKIP("KeePassXC's own: its database locked, its unlock window");
    }
    if (!KeePassXcUnlockWindow::hasDisplay()) {
        QSKIP("KeePassXC runs off screen: the test bed found no Xvfb or xdotool");
    }

    const QString uuid = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    // Locked without a guard object, because each row has to end with the database open. A typed
    // password opens it through the window under test; after a closed window the row does so
    // itself near its end.
    QVERIFY(LockedKeePassXc::lock());
    NotificationService notifications;
    QVERIFY(notifications.isServing());
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    QStringList notices;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        notices = noticesOf(dialog.dialog());
        dialog.typePassword(typedPsk);
        dialog.clickConnect();
    });

    QElapsedTimer timer;
    timer.start();
    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(pskProfile(uuid, QStringLiteral("Home")), wirelessSecurity, {}, flags);
    if (!notification.isEmpty()) {
        QVERIFY(notifications.waitForPosted());
        const PostedNotification posted = notifications.posted().constFirst();
        QCOMPARE(posted.summary, QStringLiteral("Wi-Fi network “Home”: the keyring that holds its password is locked"));
        QVERIFY(m_agent->networkManager().pingAgent());
        QCOMPARE(unlockCalls(monitor), 0);
        notifications.invokeAction(posted.id, QStringLiteral("open-prompt"));
    }
    // Waits for the agent's Unlock first, so that the times printed at the end count from that
    // call and leave out the time spent on the notification.
    QVERIFY(QTest::qWaitFor([&] { return unlockCalls(monitor) > 0; }, 10000));
    const qint64 unlockAt = timer.elapsed();
    KeePassXcUnlockWindow window;
    QVERIFY(window.waitForShown());
    const qint64 shownAt = timer.elapsed();
    // Both ways end the same prompt: the password opens the database, and closing the window
    // counts as the user's refusal.
    QVERIFY(typed ? window.unlock(keePassXcPassword) : window.close());
    const qint64 answeredAt = timer.elapsed();
    const AgentReply reply = AgentCaller::waitForReply(call);
    const qint64 repliedAt = timer.elapsed();
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(reply.secrets.value(wirelessSecurity).value(psk).toString(), answer);
    if (notification.isEmpty()) {
        QCOMPARE(notifications.posted().size(), 0);
    }
    QCOMPARE(unlockCalls(monitor), 1);
    QCOMPARE(promptCalls(monitor), 1);
    // Completed is a signal, so its type has to be given here. With the default, MethodCall, the
    // count would be 0.
    QCOMPARE(callsOf(monitor, QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Completed"), BusMessage::Signal), 1);
    QCOMPARE(script.dialogsSeen(), dialogs);
    QCOMPARE(notices.size(), dialogs);
    // The answer alone does not show that KeePassXC's window went away, and one left open would be
    // in the way of the next row.
    QVERIFY(!KeePassXcUnlockWindow::isShown());
    const bool lockedAfter = LockedKeePassXc::isLocked();
    QCOMPARE(lockedAfter, !typed);
    if (!typed) {
        QVERIFY(m_log->contains(QtWarningMsg, QStringLiteral("is not kept")));
    }
    qInfo().noquote() << QTest::currentDataTag() << ": Unlock" << unlockCalls(monitor) << "Prompt" << promptCalls(monitor) << "notification"
                      << notifications.posted().size() << "dialogs" << script.dialogsSeen() << "answer"
                      << QStringLiteral("psk of %1 characters").arg(answer.size()) << "; locked afterwards" << lockedAfter << "; from Unlock: window in"
                      << shownAt - unlockAt << "ms, answered by xdotool at" << answeredAt - unlockAt << "ms, agent's answer at" << repliedAt - unlockAt << "ms";
    if (lockedAfter) {
        // Needed after the row that closes the window: the stored item has to be readable below,
        // cleanup() has to remove it, and the next test expects an open database. It comes after
        // the counts, as it makes an Unlock and a Prompt call of its own.
        QVERIFY(LockedKeePassXc::unlockThroughWindow());
    }
    QCOMPARE(secretsOf(uuid), QStringList { storedPsk });
}

// A save that waits on KeePassXC's unlock window holds no other connection.
void TestLockedKeyring::saveWaitsOnKeePassXcWindow()
{
    if (keyringProvider() != KeyringProvider::KeePassXC) {
        QSKIP("KeePassXC's own: its database locked, its unlock window");
    }
    if (!KeePassXcUnlockWindow::hasDisplay()) {
        QSKIP("KeePassXC runs off screen: the test bed found no Xvfb or xdotool");
    }
    const QString saved = trackedUuid();
    QVERIFY(LockedKeePassXc::lock());

    NetworkManagerSide &networkManager = m_agent->networkManager();
    // Two different object paths make these requests of two connections. With one path for both,
    // the read would belong to the connection whose save is waiting.
    const QDBusObjectPath pathA(QStringLiteral("/org/freedesktop/NetworkManager/Settings/31"));
    const QDBusObjectPath pathB(QStringLiteral("/org/freedesktop/NetworkManager/Settings/32"));
    const QDBusPendingCall save = networkManager.saveSecretsAsync(withPsk(pskProfile(saved, QStringLiteral("Home")), QStringLiteral("made-up-new-psk")), pathA);
    KeePassXcUnlockWindow window;
    QVERIFY(window.waitForShown());

    QElapsedTimer timer;
    timer.start();
    // A read with flags 0 may not ask anybody, so it has to come back by itself although the
    // database is locked. Nothing is stored for its new UUID, and the expected answer is a reply
    // without a psk.
    const AgentReply other = networkManager.getSecrets(pskProfile(newUuid(), QStringLiteral("Cafe")), wirelessSecurity, {}, 0, pathB);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(!other.isError(), qPrintable(describe(other)));
    QVERIFY(!other.secrets.value(wirelessSecurity).contains(psk));
    qInfo() << "connection B answered in" << elapsed << "ms while the save of A waits on KeePassXC's unlock window";
    // Gives the measured time its meaning: B's answer came while the save was still waiting. Had
    // the save ended earlier, B could have been held by it and the test would not show it.
    QVERIFY(!save.isFinished());

    QVERIFY(window.unlock(keePassXcPassword));
    const AgentReply saveReply = AgentCaller::waitForReply(save);
    QVERIFY2(!saveReply.isError(), qPrintable(describe(saveReply)));
    QVERIFY(!LockedKeePassXc::isLocked());
    // A single item with the new key: the save went on after the unlock and stored its secret
    // once.
    QCOMPARE(secretsOf(saved), QStringList { QStringLiteral("made-up-new-psk") });
}

void TestLockedKeyring::getSecretsKeePassXc_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("notification"); // what the user does with it; empty: none shows
    QTest::addColumn<int>("unlocks"); // Unlock and Prompt calls, one each; each window is closed
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("answer");

    const QString none;
    const QString unlock = QStringLiteral("unlock");
    // There is no column for the state afterwards, unlike in getSecrets(): none of these rows
    // unlocks the database, so the test expects it locked in each of them.
    QTest::newRow("flags 0") << 0u << none << 0 << 0 << QString();
    QTest::newRow("flags 1, Unlock, window closed") << allowInteraction << unlock << 1 << 1 << typedPsk;
    QTest::newRow("flags 1, dismissed") << allowInteraction << QStringLiteral("dismiss") << 0 << 0 << agentErrors + QStringLiteral("UserCanceled");
    QTest::newRow("flags 5, window closed") << (allowInteraction | userRequested) << none << 1 << 1 << typedPsk;
}

// The refusals through the prompt's Dismiss, which need no display: an unlock
// through the main window's openDatabase would leave the pending prompt
// waiting for good, so the accepted unlocks are answered in the window above.
void TestLockedKeyring::getSecretsKeePassXc()
{
    QFETCH(uint, flags);
    QFETCH(QString, notification);
    QFETCH(int, unlocks);
    QFETCH(int, dialogs);
    QFETCH(QString, answer);
    if (keyringProvider() != KeyringProvider::KeePassXC) {
        QSKIP("KeePassXC's own: its database locked, its unlock window");
    }

    // Locked once for every row: KeePassXC 2.7.4 does not lock again after
    // an unlock through openDatabase that followed a closed unlock window.
    // Nothing is stored for these rows, since nothing could remove it.
    if (!m_keePassXcLock) {
        m_keePassXcLock = std::make_unique<LockedKeePassXc>();
    }
    QVERIFY(m_keePassXcLock->locked());
    const QString uuid = newUuid();
    NotificationService notifications;
    QVERIFY(notifications.isServing());
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    QStringList notices;
    DialogScript script([&](PasswordDialogDriver &dialog) {
        notices = noticesOf(dialog.dialog());
        dialog.typePassword(typedPsk);
        dialog.clickConnect();
    });

    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(pskProfile(uuid, QStringLiteral("Home")), wirelessSecurity, {}, flags);
    if (!notification.isEmpty()) {
        QVERIFY(notifications.waitForPosted());
        const PostedNotification posted = notifications.posted().constFirst();
        QCOMPARE(posted.summary, QStringLiteral("Wi-Fi network “Home”: the keyring that holds its password is locked"));
        QVERIFY(m_agent->networkManager().pingAgent());
        QCOMPARE(unlockCalls(monitor), 0);
        if (notification == QLatin1String("unlock")) {
            notifications.invokeAction(posted.id, QStringLiteral("open-prompt"));
        } else {
            notifications.closeByUser(posted.id);
        }
    }
    if (unlocks > 0) {
        // Has to come before the wait for the reply, since the agent gives no answer while the
        // prompt is open. The function waits for the Prompt call itself, so no pause is needed
        // before it.
        QVERIFY(LockedKeePassXc::closeUnlockWindow(monitor));
    }
    const AgentReply reply = AgentCaller::waitForReply(call);
    if (answer.startsWith(agentErrors)) {
        QCOMPARE(reply.errorName, answer);
    } else {
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
        QCOMPARE(reply.secrets.value(wirelessSecurity).value(psk).toString(), answer);
    }
    if (notification.isEmpty()) {
        QCOMPARE(notifications.posted().size(), 0);
    }
    QCOMPARE(unlockCalls(monitor), unlocks);
    QCOMPARE(promptCalls(monitor), unlocks);
    QCOMPARE(script.dialogsSeen(), dialogs);
    QCOMPARE(notices.size(), dialogs);
    const bool lockedAfter = LockedKeePassXc::isLocked();
    qInfo().noquote() << QTest::currentDataTag() << ": Unlock" << unlockCalls(monitor) << "Prompt" << promptCalls(monitor) << "notification"
                      << notifications.posted().size() << "dialogs" << script.dialogsSeen() << "answer"
                      << (reply.isError() ? reply.errorName : QStringLiteral("psk of %1 characters").arg(answer.size())) << "; locked afterwards"
                      << lockedAfter;
    QVERIFY(lockedAfter);
    QCOMPARE(secretsOf(uuid), QStringList());
}

// A VPN follows the same rules: the unlock offered first, and what the open
// keyring holds answers without a prompt.
void TestLockedKeyring::vpnUnlockedThroughNotification()
{
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its prompter on the session bus");
    }
    const QString uuid = trackedUuid();
    const QString vpn = QStringLiteral("vpn");
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, vpn, QStringLiteral("password"), QStringLiteral("made-up-vpn-password"), QStringLiteral("Office")));
    LockedDefaultCollection lock;
    QVERIFY(lock.locked());
    KeyringPrompter prompter { KeyringPrompter::Accept };
    QVERIFY(prompter.isServing());
    NotificationService notifications;
    QVERIFY(notifications.isServing());
    // Has no callback to answer a dialog and is there to count them: the stored secret has to make
    // the agent's own form needless.
    DialogScript noDialog;

    const QDBusPendingCall call = m_agent->networkManager().getSecretsAsync(pluginlessVpn(uuid), vpn, {}, allowInteraction);
    QVERIFY(notifications.waitForPosted());
    const PostedNotification posted = notifications.posted().constFirst();
    QCOMPARE(posted.summary, QStringLiteral("VPN connection “Office”: the keyring that holds its secrets is locked"));
    // Still 0 after the notification was posted: the keyring's window has to wait for the user's
    // click.
    QCOMPARE(prompter.prompts(), 0);
    notifications.invokeAction(posted.id, QStringLiteral("open-prompt"));

    const AgentReply reply = AgentCaller::waitForReply(call);
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    // A VPN's secrets lie one level deeper than a Wi-Fi key: a map of strings under "secrets"
    // within the setting. Qt delivers such a nested map as a QDBusArgument still to be read, and
    // qdbus_cast turns it into the typed map.
    const NMStringMap secrets = qdbus_cast<NMStringMap>(reply.secrets.value(vpn).value(QStringLiteral("secrets")).value<QDBusArgument>());
    QCOMPARE(secrets.value(QStringLiteral("password")), QStringLiteral("made-up-vpn-password"));
    QCOMPARE(prompter.prompts(), 1);
    QCOMPARE(noDialog.dialogsSeen(), 0);
    QVERIFY(!lock.isLocked());
}

void TestLockedKeyring::saveIntoLockedCollection_data()
{
    QTest::addColumn<int>("prompterAnswer");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("unlock accepted: saved") << int(KeyringPrompter::Accept) << QString() << QStringLiteral("made-up-new-psk");
    // The refused save has to report an error, since NetworkManager would otherwise take the new
    // key as kept. The old key must still be there afterwards.
    QTest::newRow("unlock refused: an error, the old item stays")
        << int(KeyringPrompter::Refuse) << QStringLiteral("The keyring is locked and was not unlocked: nothing was saved") << storedPsk;
}

void TestLockedKeyring::saveIntoLockedCollection()
{
    QFETCH(int, prompterAnswer);
    QFETCH(QString, error);
    QFETCH(QString, storedAfter);
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its prompter on the session bus");
    }

    const QString uuid = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    LockedDefaultCollection lock;
    QVERIFY(lock.locked());
    KeyringPrompter prompter { KeyringPrompter::Answer(prompterAnswer) };
    QVERIFY(prompter.isServing());

    // This call may block, unlike the one in getSecrets(): a save shows no notification that the
    // test would have to click, and the prompter gives its set answer by itself.
    const AgentReply reply = m_agent->networkManager().saveSecrets(withPsk(pskProfile(uuid, QStringLiteral("Home")), QStringLiteral("made-up-new-psk")));
    QCOMPARE(prompter.prompts(), 1);
    if (error.isEmpty()) {
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    } else {
        QCOMPARE(reply.errorName, agentErrors + QStringLiteral("InternalError"));
        QCOMPARE(reply.errorMessage, error);
    }
    if (lock.isLocked()) {
        QVERIFY(lock.unlock());
    }
    // Accepted, the new key has to replace the old one: two items under the same attributes would
    // make this list longer than one.
    QCOMPARE(secretsOf(uuid), QStringList { storedAfter });
}

void TestLockedKeyring::deleteWithLockedItems_data()
{
    QTest::addColumn<int>("prompterAnswer");
    QTest::newRow("unlock accepted: gone at once") << int(KeyringPrompter::Accept);
    QTest::newRow("unlock refused: gone once the keyring is open") << int(KeyringPrompter::Refuse);
}

void TestLockedKeyring::deleteWithLockedItems()
{
    QFETCH(int, prompterAnswer);
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its prompter on the session bus");
    }
    const bool accepted = prompterAnswer == KeyringPrompter::Accept;
    const QString uuid = trackedUuid();
    const QString other = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    QVERIFY(TestKeyring::storeConnectionSecret(other, wirelessSecurity, psk, QStringLiteral("made-up-other-psk"), QStringLiteral("Other key")));
    // Held in an optional so that the lock can be ended in the middle of the test, after the
    // deletion and before the items are looked at.
    std::optional<LockedDefaultCollection> lock;
    lock.emplace();
    QVERIFY(lock->locked());
    {
        // gnome-keyring deletes no locked item: the agent unlocks.
        KeyringPrompter prompter { KeyringPrompter::Answer(prompterAnswer) };
        QVERIFY(prompter.isServing());
        const AgentReply reply = m_agent->networkManager().deleteSecrets(pskProfile(uuid, QStringLiteral("Home")));
        // The deletion is answered without an error whether or not the unlock was accepted. The
        // difference shows in the log and in the items that are left.
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
        QCOMPARE(prompter.prompts(), 1);
    }
    const QString warning = QStringLiteral("the secrets of deleted connection \"Home\" are removed the next time it is open");
    // The warning has to be there after a refusal and has to be missing after an accepted unlock,
    // when nothing is left for later.
    QCOMPARE(m_log->contains(QtWarningMsg, warning), !accepted);
    if (lock->isLocked()) {
        QVERIFY(lock->unlock());
    }
    lock.reset();
    // After a refusal the item is still there although the keyring is open again: opening it does
    // not remove anything until the agent's next request.
    QCOMPARE(secretsOf(uuid), accepted ? QStringList() : QStringList { storedPsk });

    // The next request that finds the keyring open removes what is left; the
    // other connection's item stays.
    const AgentReply served = m_agent->networkManager().getSecrets(pskProfile(other, QStringLiteral("Other")), wirelessSecurity);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    // Polled, because the leftover item may still be on its way out when the reply to the other
    // connection's request arrives.
    QTRY_COMPARE(secretsOf(uuid), QStringList());
    QCOMPARE(secretsOf(other), QStringList { QStringLiteral("made-up-other-psk") });
}

void TestLockedKeyring::deletionLeftOutlivesTheAgent_data()
{
    QTest::addColumn<bool>("lockedAtStart");
    QTest::newRow("open when the next agent starts: gone at its start") << false;
    QTest::newRow("still locked then: gone after its first search") << true;
}

void TestLockedKeyring::deletionLeftOutlivesTheAgent()
{
    QFETCH(bool, lockedAtStart);
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its prompter on the session bus");
    }
    // An earlier test's deletion may still be finishing. A line left from it would spoil the exact
    // comparison of the file's contents further down.
    QTRY_VERIFY(!QFile::exists(deletionsFile()));
    const QString uuid = trackedUuid();
    const QString other = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    QVERIFY(TestKeyring::storeConnectionSecret(other, wirelessSecurity, psk, QStringLiteral("made-up-other-psk"), QStringLiteral("Other key")));
    std::optional<LockedDefaultCollection> lock;
    lock.emplace();
    QVERIFY(lock->locked());
    {
        // The prompter lives within this block alone, so no refusing prompter is left to meet the
        // agent that starts later.
        KeyringPrompter prompter { KeyringPrompter::Refuse };
        QVERIFY(prompter.isServing());
        const AgentReply reply = m_agent->networkManager().deleteSecrets(pskProfile(uuid, QStringLiteral("Home")));
        QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    }
    // The UUID alone, for the user's eyes only.
    QCOMPARE(contentsOf(deletionsFile()), uuid.toLatin1() + '\n');
    // Four flags for a mode of 0600: Qt reports the rights of the file's owner and those of the
    // current user separately, and here both are the same person. A right for the group or others
    // would add a flag and fail the comparison.
    QCOMPARE(QFile::permissions(deletionsFile()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    // Whether the keyring opens before or after the restart is the difference between the two
    // rows. In the first, the new agent needs no request at all to finish the deletion.
    if (!lockedAtStart) {
        QVERIFY(lock->unlock());
        lock.reset();
    }
    QVERIFY(restartAgent());
    if (lockedAtStart) {
        // A locked keyring at start is left alone, and so is the list.
        QVERIFY(m_agent->networkManager().pingAgent());
        QVERIFY(lock->isLocked());
        QCOMPARE(contentsOf(deletionsFile()), uuid.toLatin1() + '\n');
        QVERIFY(lock->unlock());
        lock.reset();
        // The unlock by itself has not removed the item. The request below makes the agent search
        // the keyring, and that is what sets off the removal.
        QCOMPARE(secretsOf(uuid), QStringList { storedPsk });
        const AgentReply served = m_agent->networkManager().getSecrets(pskProfile(other, QStringLiteral("Other")), wirelessSecurity);
        QVERIFY2(!served.isError(), qPrintable(describe(served)));
    }
    QTRY_COMPARE(secretsOf(uuid), QStringList());
    // The file goes away once its last entry is done, so a file that is left behind means that a
    // deletion is still owed.
    QTRY_VERIFY(!QFile::exists(deletionsFile()));
    QCOMPARE(secretsOf(other), QStringList { QStringLiteral("made-up-other-psk") });
}

void TestLockedKeyring::damagedDeletionsFile_data()
{
    QTest::addColumn<bool>("directory"); // a directory where the file belongs
    QTest::addColumn<QString>("warning");
    QTest::newRow("a line that is no UUID: the others still count") << false << QStringLiteral("are damaged: 1 lines are ignored");
    // A directory cannot be read as a file whatever rights the tests run with, while a file
    // without read permission would still open for root.
    QTest::newRow("unreadable") << true << QStringLiteral("cannot read the deletions left for later");
}

void TestLockedKeyring::damagedDeletionsFile()
{
    QFETCH(bool, directory);
    QFETCH(QString, warning);
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("the agent's own file: one provider shows it");
    }
    const QString uuid = trackedUuid();
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    // The agent may not have written anything yet in this run, so its directory is made here
    // first.
    QVERIFY(QDir().mkpath(QFileInfo(deletionsFile()).absolutePath()));
    if (directory) {
        QVERIFY(QDir().mkpath(deletionsFile()));
    } else {
        QFile file(deletionsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two lines: "Home" is no UUID and is the one line that the warning counts, and the second
        // is valid. Its item has to go in spite of the damage above it.
        file.write("Home\n" + uuid.toLatin1() + "\n");
    }

    // The agent reads the list when it starts, so a file written behind its back takes effect only
    // with a new agent. The log capture is older than the restart and holds the warning.
    QVERIFY(restartAgent());
    QVERIFY(m_log->contains(QtWarningMsg, warning));
    const AgentReply served = m_agent->networkManager().getSecrets(pskProfile(newUuid(), QStringLiteral("Cafe")), wirelessSecurity);
    QVERIFY2(!served.isError(), qPrintable(describe(served)));
    if (directory) {
        // The directory has to go, or the agent could keep no list in the tests that follow. The
        // item is still there, because no UUID could be read and so no deletion was known.
        QVERIFY(QDir(deletionsFile()).removeRecursively());
        QCOMPARE(secretsOf(uuid), QStringList { storedPsk });
    } else {
        QTRY_COMPARE(secretsOf(uuid), QStringList());
        QTRY_VERIFY(!QFile::exists(deletionsFile()));
    }
}

void TestLockedKeyring::promptHoldsOnlyItsConnection()
{
    if (keyringProvider() != KeyringProvider::GnomeKeyring) {
        QSKIP("gnome-keyring's own: its prompter on the session bus");
    }
    const QString saved = trackedUuid();
    const QString read = trackedUuid();
    // Connection B's item is in a collection of its own, which stays open.
    PasswordlessCollection open;
    QVERIFY(TestKeyring::store(
        { { QStringLiteral("connection-uuid"), read }, { QStringLiteral("setting-name"), wirelessSecurity }, { QStringLiteral("setting-key"), psk } },
        QStringLiteral("Cafe key"),
        QStringLiteral("made-up-readable-psk"),
        TestKeyring::connectionSchema,
        open.path()));
    LockedDefaultCollection lock;
    QVERIFY(lock.locked());
    // Hold leaves the prompt unanswered until answerHeld(), which keeps the save waiting for as
    // long as the test needs.
    KeyringPrompter prompter(KeyringPrompter::Hold);
    QVERIFY(prompter.isServing());

    NetworkManagerSide &networkManager = m_agent->networkManager();
    const QDBusObjectPath pathA(QStringLiteral("/org/freedesktop/NetworkManager/Settings/21"));
    const QDBusObjectPath pathB(QStringLiteral("/org/freedesktop/NetworkManager/Settings/22"));
    const QDBusPendingCall save = networkManager.saveSecretsAsync(withPsk(pskProfile(saved, QStringLiteral("Home")), QStringLiteral("made-up-new-psk")), pathA);
    // The other requests may start only now: before this point the save might not have reached the
    // prompt, and a quick answer to B would prove nothing.
    QVERIFY(prompter.waitForHeld());

    // Another connection's request is served while the save waits on the
    // keyring's window; one of the same connection waits behind the save.
    const QDBusPendingCall sameConnection = networkManager.getSecretsAsync(pskProfile(saved, QStringLiteral("Home")), wirelessSecurity, {}, 0, pathA);
    QElapsedTimer timer;
    timer.start();
    const AgentReply other = networkManager.getSecrets(pskProfile(read, QStringLiteral("Cafe")), wirelessSecurity, {}, 0, pathB);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(!other.isError(), qPrintable(describe(other)));
    QCOMPARE(other.secrets.value(wirelessSecurity).value(psk).toString(), QStringLiteral("made-up-readable-psk"));
    qInfo() << "connection B answered in" << elapsed << "ms while the save of A waits on the keyring's prompt";
    QVERIFY(networkManager.pingAgent());
    QVERIFY(!save.isFinished());
    // Checked while the prompt is still held: the second request of connection A must not overtake
    // the save and answer with what was stored before it.
    QVERIFY(!sameConnection.isFinished());

    prompter.answerHeld(KeyringPrompter::Accept);
    const AgentReply saveReply = AgentCaller::waitForReply(save);
    QVERIFY2(!saveReply.isError(), qPrintable(describe(saveReply)));
    const AgentReply sameReply = AgentCaller::waitForReply(sameConnection);
    QVERIFY2(!sameReply.isError(), qPrintable(describe(sameReply)));
    // The waiting read had flags 0 and could not have unlocked anything itself. It gets the new
    // key because it ran after the save, with the collection open by then.
    QCOMPARE(sameReply.secrets.value(wirelessSecurity).value(psk).toString(), QStringLiteral("made-up-new-psk"));
}

// A request cancelled while the keyring's window waits holds no later request
// of its connection, although that window never answers it. KeePassXC's:
// gnome-keyring 42 aborts when a client dismisses an unlock prompt that its
// prompter still shows.
void TestLockedKeyring::cancelledPromptHoldsNothing()
{
    if (keyringProvider() != KeyringProvider::KeePassXC) {
        QSKIP("KeePassXC's own: its unlock window, dismissed by the cancel");
    }
    if (!m_keePassXcLock) {
        m_keePassXcLock = std::make_unique<LockedKeePassXc>();
    }
    QVERIFY(m_keePassXcLock->locked());
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    DialogScript noDialog;

    NetworkManagerSide &networkManager = m_agent->networkManager();
    // Nothing is stored under this UUID, so cleanup() has nothing to remove from the locked
    // database.
    const NMVariantMapMap profile = pskProfile(newUuid(), QStringLiteral("Home"));
    const QDBusPendingCall held = networkManager.getSecretsAsync(profile, wirelessSecurity, {}, allowInteraction | userRequested);
    // The cancel has to meet an open prompt. Sent any earlier, it would end the request before the
    // keyring's window is involved, and the Dismiss below would not be seen.
    QVERIFY(QTest::qWaitFor([&] { return promptCalls(monitor) == 1; }, 10000));
    const AgentReply cancel = networkManager.cancelGetSecrets(wirelessSecurity);
    QVERIFY2(!cancel.isError(), qPrintable(describe(cancel)));
    QCOMPARE(AgentCaller::waitForReply(held).errorName, agentErrors + QStringLiteral("AgentCanceled"));
    // The cancel takes the keyring's window along.
    QTRY_COMPARE(callsOf(monitor, QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Dismiss")), 1);

    const AgentReply next = networkManager.getSecrets(profile, wirelessSecurity);
    QVERIFY2(!next.isError(), qPrintable(describe(next)));
    // A reply without a psk: the database is still locked and nothing was stored. What counts is
    // that the reply comes at all and is not held by the cancelled request.
    QCOMPARE(next.secrets.value(wirelessSecurity).value(psk).toString(), QString());
    QCOMPARE(noDialog.dialogsSeen(), 0);
    QVERIFY(LockedKeePassXc::isLocked());
}

void TestLockedKeyring::readFromUntouchedKWallet_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("open");
    QTest::newRow("flags 0") << 0u << true;
    QTest::newRow("flags 1: no notification") << allowInteraction << true;
    // A closed wallet calls itself locked just as an untouched one does, but its unlock would show
    // a window. The request therefore has to end without an Unlock and with an empty key.
    QTest::newRow("flags 0, the wallet closed: no unlock, no secret") << 0u << false;
}

// Its items say locked, but their unlock shows nothing: no request has to
// ask for it, and none goes without the stored secret.
void TestLockedKeyring::readFromUntouchedKWallet()
{
    QFETCH(uint, flags);
    QFETCH(bool, open);
    if (keyringProvider() != KeyringProvider::KWallet) {
        QSKIP("kwalletd5's own: a wallet opened at login, not yet written to");
    }
    const QString uuid = trackedUuid();
    // Stored before the wallet is closed and opened again below. A write afterwards would end the
    // very state that this test needs.
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, storedPsk, QStringLiteral("Home key")));
    UntouchedKWallet wallet(open);
    QVERIFY(wallet.untouched());
    NotificationService notifications;
    QVERIFY(notifications.isServing());
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    DialogScript noDialog;

    const AgentReply reply = m_agent->networkManager().getSecrets(pskProfile(uuid, QStringLiteral("Home")), wirelessSecurity, {}, flags);
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(reply.secrets.value(wirelessSecurity).value(psk).toString(), open ? storedPsk : QString());
    // With the wallet open, one Unlock is expected even for flags 0, since it shows nothing to the
    // user, and the stored key comes back. With it closed the count is 0 and the warning below
    // appears.
    QCOMPARE(unlockCalls(monitor), open ? 1 : 0);
    QCOMPARE(notifications.posted().size(), 0);
    QCOMPARE(noDialog.dialogsSeen(), 0);
    QCOMPARE(m_log->contains(QtWarningMsg, QStringLiteral("the keyring is locked")), !open);
}

void TestLockedKeyring::saveIntoUntouchedKWallet_data()
{
    QTest::addColumn<bool>("asked"); // the user's answer to a flags-5 request, or SaveSecrets
    QTest::newRow("SaveSecrets") << false;
    QTest::newRow("the answer to a request the user started") << true;
}

// Its collection says locked, but its unlock needs no window: a save goes in.
void TestLockedKeyring::saveIntoUntouchedKWallet()
{
    QFETCH(bool, asked);
    if (keyringProvider() != KeyringProvider::KWallet) {
        QSKIP("kwalletd5's own: a wallet opened at login, not yet written to");
    }
    const QString uuid = trackedUuid();
    UntouchedKWallet wallet;
    QVERIFY(wallet.untouched());
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());
    // Serves the row in which a request asks for the key. In the SaveSecrets row the same script
    // has to see no dialog, which is checked by its count.
    DialogScript script([](PasswordDialogDriver &dialog) {
        dialog.typePassword(typedPsk);
        dialog.clickConnect();
    });

    const NMVariantMapMap profile = pskProfile(uuid, QStringLiteral("Home"));
    AgentReply reply;
    if (asked) {
        reply = m_agent->networkManager().getSecrets(profile, wirelessSecurity, {}, allowInteraction | userRequested);
        // The typed key reaches NetworkManager with the reply itself. Whether it also went into
        // the keyring is checked separately at the end.
        QCOMPARE(reply.secrets.value(wirelessSecurity).value(psk).toString(), typedPsk);
    } else {
        reply = m_agent->networkManager().saveSecrets(withPsk(profile, typedPsk));
    }
    QVERIFY2(!reply.isError(), qPrintable(describe(reply)));
    QCOMPARE(script.dialogsSeen(), asked ? 1 : 0);
    // The agent's own: one unlock, whose prompt answers at once.
    QCOMPARE(unlockCalls(monitor), 1);
    QCOMPARE(promptCalls(monitor), 1);
    // Polled, because the reply to a request may come before the typed key has been written to the
    // wallet.
    QTRY_COMPARE(secretsOf(uuid), QStringList { typedPsk });
    // The write has ended the untouched state: the collection that called itself locked at the
    // start now reports itself open.
    QVERIFY(!LockedKeePassXc::isLocked());
}

TAVRO_TESTBED_MAIN(TestLockedKeyring)
#include "tst_lockedkeyring.moc"
