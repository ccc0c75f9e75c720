// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/tavropassworddialog.h"
#include "tavrotestbed.h"

#include <NetworkManagerQt/SecretAgent>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <libsecret/secret.h>

#include <algorithm>
#include <memory>

using namespace testbed;

namespace {
// Only the common prefix, ending in its dot: a case appends the short error name, such as
// "NotAuthorized", and compares the result with the full name in AgentReply::errorName.
const QString agentErrors = QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.");
const QString agentCanceled = agentErrors + QStringLiteral("AgentCanceled");
const QString wirelessSecurity = QStringLiteral("802-11-wireless-security");
const QString psk = QStringLiteral("psk");
// Kept as a plain uint because it also fills a test data column of type uint, and QtTest wants the
// streamed type to match the column's type exactly.
const uint allowInteraction = NetworkManager::SecretAgent::AllowInteraction;

QString uuidOf(const NMVariantMapMap &profile)
{
    // A missing group or key gives an empty string rather than a failure, since both lookups fall
    // back to default values.
    return profile.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString();
}

// A WPA-PSK profile whose key is agent-owned, so that an answered prompt is stored.
NMVariantMapMap pskProfile(const QString &id)
{
    // The profile holds the flags but no key, so a request for it has to find one in the keyring
    // or ask. Cases that save insert the key into a copy.
    const QVariantMap security { { QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk") }, { QStringLiteral("psk-flags"), 1u } };
    // Every call draws a new UUID, so profiles that share the name "Cafe" across cases never share
    // keyring items.
    return connectionProfile(newUuid(), id, QStringLiteral("802-11-wireless"), { { wirelessSecurity, security } });
}

// An error reply and an entry without a key both give an empty string. Cases that expect the empty
// string therefore check isError() first.
QString pskOf(const AgentReply &reply)
{
    return reply.secrets.value(wirelessSecurity).value(psk).toString();
}

// Gives one text per keyring item, duplicates included. Comparing it with a list of one text thus
// proves both the value and that no second item was left beside it.
QStringList secretsOf(const QString &uuid)
{
    QStringList secrets;
    const QList<KeyringItem> items = TestKeyring::itemsOf(uuid);
    for (const KeyringItem &item : items) {
        secrets.append(item.secret);
    }
    return secrets;
}

} // namespace

// How the agent orders, cancels and finishes NetworkManager's requests.
class TestRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs these slots in the order of their declaration, with cleanup() after each case
    // and each data row. All of them share the one agent from initTestCase(), so a case has to
    // leave it registered, with NetworkManager's name back where it was and the keyring running
    // and unlocked.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void retryCancelsTheStaleDialog();
    void promptsTakeTurns();
    void promptStoreHoldsTheKeyring();
    void stoppedKeyringHoldsNoOne_data();
    void stoppedKeyringHoldsNoOne();
    void lockedKeyringCountsAsEmpty_data();
    void lockedKeyringCountsAsEmpty();
    void cancelsThatDoNotApply();
    void callerCheckFollowsTheName();
    void leavingNetworkManagerTakesItsRequests();
    void writesOutliveTheirCaller_data();
    void writesOutliveTheirCaller();

private:
    // The reference belongs to the object behind m_agent, so it may be used only between
    // initTestCase() and cleanupTestCase().
    NetworkManagerSide &networkManager() { return m_agent->networkManager(); }
    // Notes the profile's UUID for cleanup() and returns it. Called before a case stores anything,
    // so that the items go away even if the case fails halfway.
    QString track(const NMVariantMapMap &profile);
    // Takes NetworkManager's name back after a case that gave it up, once the
    // agent has registered again.
    void comeBack();

    std::unique_ptr<RegisteredAgent> m_agent;
    QStringList m_uuids;
};

void TestRequests::initTestCase()
{
    // Debug output has to be on: promptStoreHoldsTheKeyring() waits for a debug line to know that
    // a save has arrived, and the searches for leaked secrets should cover debug lines too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    m_agent = std::make_unique<RegisteredAgent>();
    QVERIFY(m_agent->waitForRegistration());
}

void TestRequests::cleanupTestCase()
{
    m_agent.reset();
}

void TestRequests::cleanup()
{
    // No dialog of a case may leak into the next one.
    for (TavroPasswordDialog *dialog : PasswordDialogDriver::visibleDialogs()) {
        // A failed check returns from its case at once and can leave a dialog open with its
        // request pending. Rejecting it ends that request as if the user had cancelled.
        dialog->reject();
    }
    for (const QString &uuid : qAsConst(m_uuids)) {
        // A failure here returns before the list is cleared, so the next cleanup() tries the same
        // UUIDs again.
        QVERIFY(TestKeyring::removeItemsOf(uuid));
    }
    m_uuids.clear();
}

void TestRequests::comeBack()
{
    // The count is taken before the name returns. Registrations add up over the run, so only a
    // number above this one shows that the agent has registered anew.
    const int registered = networkManager().registrations().size();
    QVERIFY(networkManager().connection().registerService(QStringLiteral("org.freedesktop.NetworkManager")));
    QTRY_VERIFY(networkManager().registrations().size() > registered);
}

QString TestRequests::track(const NMVariantMapMap &profile)
{
    m_uuids.append(uuidOf(profile));
    return m_uuids.constLast();
}

// NetworkManager's retry: GetSecrets, CancelGetSecrets, GetSecrets again.
void TestRequests::retryCancelsTheStaleDialog()
{
    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    const QString uuid = track(profile);
    // The monitor has to listen before the first call goes out, or the count of answers at the end
    // would miss some.
    BusMonitor monitor(systemBusAddress());
    QVERIFY(monitor.isMonitoring());
    LogCapture log;

    const QDBusPendingCall first = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, allowInteraction);
    // Guarded: the fresh dialog may take the stale one's address once that is freed.
    const QPointer<TavroPasswordDialog> stale = PasswordDialogDriver::waitForActiveDialog();
    QVERIFY(stale);
    PasswordDialogDriver staleDriver(stale);
    // This text is typed but never confirmed. It must not reach the retry's answer or the keyring,
    // which the comparisons at the end of the case would show.
    staleDriver.typePassword(QStringLiteral("made-up-stale-psk"));

    QElapsedTimer sinceCancel;
    sinceCancel.start();
    QVERIFY(!networkManager().cancelGetSecrets(wirelessSecurity).isError());
    const AgentReply cancelled = AgentCaller::waitForReply(first, 1000);
    // Read before the wait for the dialog, so that the two durations in the message below stay
    // apart although they come from one timer.
    const qint64 answeredAfter = sinceCancel.elapsed();
    QCOMPARE(cancelled.errorName, agentCanceled);
    // The reply and the closing of the dialog need not come in the same turn of the event loop,
    // hence a wait of up to a second instead of a single check.
    QTRY_VERIFY_WITH_TIMEOUT(!staleDriver.isOpen(), 1000);
    qInfo("cancel to AgentCanceled: %lld ms, to the dialog closed: %lld ms", answeredAfter, sinceCancel.elapsed());

    const QDBusPendingCall retry = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, allowInteraction);
    // Waits for exactly one visible dialog. A stale dialog that stayed open beside the fresh one
    // would make two and fail here.
    QTRY_COMPARE(PasswordDialogDriver::visibleDialogs().size(), 1);
    TavroPasswordDialog *fresh = PasswordDialogDriver::visibleDialogs().constFirst();
    QVERIFY(fresh != stale.data());
    PasswordDialogDriver freshDriver(fresh);
    freshDriver.typePassword(QStringLiteral("made-up-retry-psk"));
    freshDriver.clickConnect();

    const AgentReply answer = AgentCaller::waitForReply(retry);
    QVERIFY2(!answer.isError(), qPrintable(answer.errorName + QLatin1Char(' ') + answer.errorMessage));
    QCOMPARE(pskOf(answer), QStringLiteral("made-up-retry-psk"));
    // One item with the retry's key: the cancelled request has stored nothing.
    QCOMPARE(secretsOf(uuid), QStringList { QStringLiteral("made-up-retry-psk") });
    // One answer for each GetSecrets call: AgentCanceled for the first and the key for the retry.
    // A third would mean that the cancelled request was answered twice.
    QCOMPARE(monitor.settledAnswerCount(networkManager(), QStringLiteral("GetSecrets")), 2);
    // Every secret in these cases begins with "made-up-", so this one search finds any of them in
    // the log.
    QVERIFY(log.linesContaining(QStringLiteral("made-up-")).isEmpty());
}

// Two requests that both need the user: the second dialog waits for the first.
void TestRequests::promptsTakeTurns()
{
    const NMVariantMapMap cafe = pskProfile(QStringLiteral("Cafe"));
    const NMVariantMapMap library = pskProfile(QStringLiteral("Library"));
    track(cafe);
    track(library);

    // Both calls go out before either is answered. D-Bus keeps the order of messages from one
    // connection to another, so Cafe's request arrives first and gets the first dialog.
    const QDBusPendingCall cafeCall = networkManager().getSecretsAsync(cafe, wirelessSecurity, {}, allowInteraction);
    const QDBusPendingCall libraryCall = networkManager().getSecretsAsync(library, wirelessSecurity, {}, allowInteraction);
    TavroPasswordDialog *first = PasswordDialogDriver::waitForActiveDialog();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("Cafe"));
    // The second request has long reached the keyring and found nothing; its dialog still waits.
    QVERIFY(networkManager().pingAgent());
    // Runs the event loop for a while, which gives a second dialog that does not wait its turn the
    // time to appear.
    QTest::qWait(200);
    // Compares the list itself, not just its size, so a second dialog that took the place of the
    // first would be noticed as well.
    QCOMPARE(PasswordDialogDriver::visibleDialogs(), QList<TavroPasswordDialog *> { first });

    PasswordDialogDriver cafeDriver(first);
    cafeDriver.typePassword(QStringLiteral("made-up-cafe-psk"));
    cafeDriver.clickConnect();
    const AgentReply cafeAnswer = AgentCaller::waitForReply(cafeCall);
    QCOMPARE(pskOf(cafeAnswer), QStringLiteral("made-up-cafe-psk"));

    // Library's dialog can open only once Cafe's request is done, which may take further turns of
    // the event loop after the reply has arrived.
    QTRY_COMPARE(PasswordDialogDriver::visibleDialogs().size(), 1);
    TavroPasswordDialog *second = PasswordDialogDriver::visibleDialogs().constFirst();
    QCOMPARE(second->windowTitle(), QStringLiteral("Library"));
    PasswordDialogDriver libraryDriver(second);
    libraryDriver.typePassword(QStringLiteral("made-up-library-psk"));
    libraryDriver.clickConnect();
    const AgentReply libraryAnswer = AgentCaller::waitForReply(libraryCall);
    QCOMPARE(pskOf(libraryAnswer), QStringLiteral("made-up-library-psk"));
}

// A save of the same connection that comes while the answer of a prompt is
// being stored waits for that store: they apply in the order they came.
void TestRequests::promptStoreHoldsTheKeyring()
{
    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    const QString uuid = track(profile);
    // A copy with the same UUID, setting and key, so the save and the prompt's store both aim at
    // the same keyring item and their order decides which text stays.
    NMVariantMapMap saved = profile;
    saved[wirelessSecurity].insert(psk, QStringLiteral("made-up-saved-psk"));
    LogCapture log;
    // The agent logs this line as it prepares to store a secret. The count is 1 while the keyring
    // stands still, for the typed key, and 2 once the save has had its turn.
    const QString storeLine = QStringLiteral("save one secret");

    const QDBusPendingCall prompt = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, allowInteraction);
    TavroPasswordDialog *dialog = PasswordDialogDriver::waitForActiveDialog();
    QVERIFY(dialog);
    // The keyring stands still while the typed key is on its way into it.
    StoppedKeyring stopped;
    QVERIFY(stopped.isStopped());
    PasswordDialogDriver driver(dialog);
    driver.typePassword(QStringLiteral("made-up-typed-psk"));
    driver.clickConnect();
    // Sent after the click, so the prompt's store is already ahead of it.
    const QDBusPendingCall save = networkManager().saveSecretsAsync(saved);
    // Without this wait the count below could be 1 just because the save had not reached the agent
    // yet.
    QTRY_VERIFY(log.contains(QtDebugMsg, QStringLiteral("[TavroSecretAgent] SaveSecrets connection")));
    // Its turn would come from the event loop.
    QCoreApplication::processEvents();
    // The save has not begun: only the prompt's store was prepared.
    QCOMPARE(log.linesContaining(storeLine).size(), 1);
    QVERIFY(!prompt.isFinished() && !save.isFinished());

    stopped.resume();
    // The prompt is answered with what the user typed, even though the waiting save replaces that
    // text in the keyring right afterwards.
    QCOMPARE(pskOf(AgentCaller::waitForReply(prompt)), QStringLiteral("made-up-typed-psk"));
    const AgentReply saveReply = AgentCaller::waitForReply(save);
    QVERIFY2(!saveReply.isError(), qPrintable(saveReply.errorName + QLatin1Char(' ') + saveReply.errorMessage));
    QCOMPARE(log.linesContaining(storeLine).size(), 2);
    // The save came last, so its text stays. Had the two run in the other order, the typed key
    // would be here.
    QCOMPARE(secretsOf(uuid), QStringList { QStringLiteral("made-up-saved-psk") });
}

void TestRequests::stoppedKeyringHoldsNoOne_data()
{
    // The column picks the step at which the request gets stuck: with an open session it is the
    // search for items, without one it is the setup that comes before the search.
    QTest::addColumn<bool>("sessionOpen");

    QTest::newRow("the search waits") << true;
    QTest::newRow("the session's opening waits") << false;
}

// A keyring that does not answer holds up only the requests that wait for it.
void TestRequests::stoppedKeyringHoldsNoOne()
{
    QFETCH(bool, sessionOpen);

    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    const QString uuid = track(profile);
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-stored-psk"), QStringLiteral("Cafe key")));
    if (!sessionOpen) {
        // libsecret's service goes with its session: the request builds both anew.
        secret_service_disconnect();
    }
    // Started after the secret is stored, so that keyring traffic from the setup is not taken for
    // the request's own.
    BusMonitor monitor(sessionBusAddress());
    QVERIFY(monitor.isMonitoring());

    StoppedKeyring stopped;
    QVERIFY(stopped.isStopped());
    const QDBusPendingCall stuck = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, 0);
    // The ping is answered while the keyring stands still, which shows that the agent's event loop
    // is not blocked by the pending request.
    QVERIFY(networkManager().pingAgent());
    // What the request waits for: the new service's properties, or the search.
    const QString waitsFor = sessionOpen ? QStringLiteral("SearchItems") : QStringLiteral("GetAll");
    // Reads the monitor's messages afresh on each call, so the retrying check below can poll it
    // until the request's own call shows up.
    const auto asked = [&monitor, &waitsFor] {
        const QList<BusMessage> seen = monitor.messages();
        return std::any_of(seen.cbegin(), seen.cend(), [&waitsFor](const BusMessage &message) {
            return message.type == BusMessage::MethodCall && message.member == waitsFor;
        });
    };
    // Makes sure that the request really hangs on the keyring before the others are timed against
    // it.
    QTRY_VERIFY(asked());

    AgentCaller stranger;
    stranger.setAgent(networkManager().agent());
    QElapsedTimer timer;
    timer.start();
    // The caller check needs nothing from the keyring, so the refusal has to arrive within the
    // second although the keyring is still stopped.
    const AgentReply refused = AgentCaller::waitForReply(stranger.getSecretsAsync(profile, wirelessSecurity), 1000);
    QCOMPARE(refused.errorName, agentErrors + QStringLiteral("NotAuthorized"));
    // restart() returns the time so far and begins again from zero, so the later elapsed()
    // measures the cancelled request alone.
    const qint64 strangerWaited = timer.restart();

    QVERIFY(!networkManager().cancelGetSecrets(wirelessSecurity).isError());
    const AgentReply cancelled = AgentCaller::waitForReply(stuck, 1000);
    QCOMPARE(cancelled.errorName, agentCanceled);
    qInfo("keyring stopped: a stranger waited %lld ms, the cancelled request %lld ms", strangerWaited, timer.elapsed());

    stopped.resume();
    // The same request is now served, so the cancelled one has left nothing behind that would hold
    // up its successors.
    const AgentReply served = networkManager().getSecrets(profile, wirelessSecurity, {}, 0);
    QVERIFY2(!served.isError(), qPrintable(served.errorName + QLatin1Char(' ') + served.errorMessage));
    QCOMPARE(pskOf(served), QStringLiteral("made-up-stored-psk"));
}

void TestRequests::lockedKeyringCountsAsEmpty_data()
{
    // Flags travel as uint, so the rows have to stream 0u: a plain 0 would be an int and would not
    // match the column.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("prompts");

    QTest::newRow("interaction allowed: the user is asked") << allowInteraction << true;
    QTest::newRow("no interaction: an empty entry") << 0u << false;
}

// The unlock is refused (the test bed has no prompter): the stored secret is
// out of reach, as if there were none.
void TestRequests::lockedKeyringCountsAsEmpty()
{
    QFETCH(uint, flags);
    QFETCH(bool, prompts);

    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    const QString uuid = track(profile);
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-locked-psk"), QStringLiteral("Cafe key")));
    // Locked only after the secret is in place, since a locked collection takes no new items.
    LockedDefaultCollection lock;
    QVERIFY(lock.locked());

    // Without hints: a readable stored key would be the answer.
    const QDBusPendingCall call = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, flags);
    if (prompts) {
        TavroPasswordDialog *dialog = PasswordDialogDriver::waitForActiveDialog();
        QVERIFY(dialog);
        PasswordDialogDriver driver(dialog);
        // An empty field shows that the stored key was not read: it would otherwise have been
        // offered as the pre-filled text.
        QCOMPARE(driver.password(), QString());
        driver.typePassword(QStringLiteral("made-up-typed-psk"));
        driver.clickConnect();
    }
    const AgentReply reply = AgentCaller::waitForReply(call);
    QVERIFY2(!reply.isError(), qPrintable(reply.errorName + QLatin1Char(' ') + reply.errorMessage));
    // Without interaction the reply is a success that carries no key, so pskOf() gives the empty
    // string. With the dialog it is the typed key.
    QCOMPARE(pskOf(reply), prompts ? QStringLiteral("made-up-typed-psk") : QString());
    QVERIFY(PasswordDialogDriver::visibleDialogs().isEmpty());
    // Unlocked before the check below, which has to read the item's secret.
    QVERIFY(lock.unlock());
    // The locked collection could not take the typed key: the stored one stays.
    QCOMPARE(secretsOf(uuid), QStringList { QStringLiteral("made-up-locked-psk") });
}

void TestRequests::cancelsThatDoNotApply()
{
    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    track(profile);
    const QDBusPendingCall call = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, allowInteraction);
    TavroPasswordDialog *dialog = PasswordDialogDriver::waitForActiveDialog();
    QVERIFY(dialog);

    // The first cancel names another setting, the second the right setting with another
    // connection's path. Both are answered without an error, yet neither matches the open request.
    QVERIFY(!networkManager().cancelGetSecrets(QStringLiteral("802-1x")).isError());
    QVERIFY(!networkManager().cancelGetSecrets(wirelessSecurity, QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Settings/77"))).isError());
    AgentCaller stranger;
    stranger.setAgent(networkManager().agent());
    QCOMPARE(stranger.cancelGetSecrets(wirelessSecurity).errorName, agentErrors + QStringLiteral("NotAuthorized"));
    QVERIFY(networkManager().pingAgent());
    // None of the three cancels, the stranger's included, has closed the dialog or replaced it.
    QCOMPARE(PasswordDialogDriver::visibleDialogs(), QList<TavroPasswordDialog *> { dialog });

    PasswordDialogDriver(dialog).clickCancel();
    // UserCanceled and not AgentCanceled: the click ended the request, so no cancel had done so
    // before.
    QCOMPARE(AgentCaller::waitForReply(call).errorName, agentErrors + QStringLiteral("UserCanceled"));
}

// The agent remembers NetworkManager's bus name between calls; once the name
// has moved on, the connection that had it is a stranger like any other.
void TestRequests::callerCheckFollowsTheName()
{
    const QString networkManagerName = QStringLiteral("org.freedesktop.NetworkManager");
    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    const QString uuid = track(profile);
    QVERIFY(TestKeyring::storeConnectionSecret(uuid, wirelessSecurity, psk, QStringLiteral("made-up-stored-psk"), QStringLiteral("Cafe key")));
    // This served call comes first so that the agent has already accepted this connection as
    // NetworkManager when the name moves on.
    QCOMPARE(pskOf(networkManager().getSecrets(profile, wirelessSecurity)), QStringLiteral("made-up-stored-psk"));

    AgentCaller successor;
    successor.setAgent(networkManager().agent());
    QDBusConnection former = networkManager().connection();
    // The name has to be free before the successor can take it, as registerService() does not wait
    // in a queue for it.
    QVERIFY(former.unregisterService(networkManagerName));
    QVERIFY(successor.connection().registerService(networkManagerName));
    // Runs on every way out, a failed check included, because the later cases need the name back
    // on the first connection.
    const auto giveBack = qScopeGuard([&] {
        successor.connection().unregisterService(networkManagerName);
        former.registerService(networkManagerName);
    });

    // Not just silenced: QtTest fails the case if the announced warning never comes, so this also
    // checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a call from")));
    QCOMPARE(networkManager().getSecrets(profile, wirelessSecurity).errorName, agentErrors + QStringLiteral("NotAuthorized"));
    QCOMPARE(pskOf(successor.getSecrets(profile, wirelessSecurity)), QStringLiteral("made-up-stored-psk"));
}

// NetworkManager stops while the agent asks: the prompt closes, the request
// that waits for its turn ends too, and neither is answered.
void TestRequests::leavingNetworkManagerTakesItsRequests()
{
    const NMVariantMapMap cafe = pskProfile(QStringLiteral("Cafe"));
    const NMVariantMapMap library = pskProfile(QStringLiteral("Library"));
    const QString uuid = track(cafe);
    track(library);
    LogCapture log;

    const QDBusPendingCall shown = networkManager().getSecretsAsync(cafe, wirelessSecurity, {}, allowInteraction);
    const QDBusPendingCall waiting = networkManager().getSecretsAsync(library, wirelessSecurity, {}, allowInteraction);
    const QPointer<TavroPasswordDialog> dialog = PasswordDialogDriver::waitForActiveDialog();
    QVERIFY(dialog);
    PasswordDialogDriver driver(dialog);
    driver.typePassword(QStringLiteral("made-up-orphaned-psk"));
    // The answer to the ping shows that both requests have reached the agent before the name is
    // given up.
    QVERIFY(networkManager().pingAgent());

    QElapsedTimer sinceLeft;
    sinceLeft.start();
    QVERIFY(networkManager().leave());
    // The agent may hide the dialog or delete it. The null check comes first, so the driver is
    // asked only while the dialog still exists.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull() || !driver.isOpen(), 1000);
    qInfo("NetworkManager gone to the prompt closed: %lld ms", sinceLeft.elapsed());
    // The two are the request with the open dialog and the one that waited for its turn. Ending
    // only the visible one would log a lower number.
    QTRY_VERIFY2(log.contains(QtWarningMsg, QStringLiteral("has left the bus: ended 2 requests")), qPrintable(log.texts().join(QLatin1Char('\n'))));

    // The ping's answer leaves the agent after anything it sent before.
    QVERIFY(networkManager().pingAgent());
    QVERIFY(!shown.isFinished());
    QVERIFY(!waiting.isFinished());
    QVERIFY(PasswordDialogDriver::visibleDialogs().isEmpty());
    // The typed text was never confirmed, so closing the prompt must not store it.
    QVERIFY(secretsOf(uuid).isEmpty());
    comeBack();
}

void TestRequests::writesOutliveTheirCaller_data()
{
    QTest::addColumn<bool>("prompt");

    QTest::newRow("the store of a confirmed prompt") << true;
    QTest::newRow("SaveSecrets") << false;
}

// What NetworkManager handed over, or the user confirmed, exists nowhere else:
// a keyring write under way when NetworkManager leaves is let finish, unanswered.
void TestRequests::writesOutliveTheirCaller()
{
    QFETCH(bool, prompt);

    const NMVariantMapMap profile = pskProfile(QStringLiteral("Cafe"));
    const QString uuid = track(profile);
    const QString secret = QStringLiteral("made-up-confirmed-psk");
    // QDBusPendingCall has no public default constructor, so this finished call holds the place
    // until one of the branches below assigns the real one.
    QDBusPendingCall call = QDBusPendingCall::fromCompletedCall(QDBusMessage());
    // Held by pointer because the keyring has to stop at a different moment in each branch: after
    // the dialog has appeared in one, before the save is sent in the other.
    std::unique_ptr<StoppedKeyring> stopped;
    if (prompt) {
        call = networkManager().getSecretsAsync(profile, wirelessSecurity, {}, allowInteraction);
        TavroPasswordDialog *dialog = PasswordDialogDriver::waitForActiveDialog();
        QVERIFY(dialog);
        PasswordDialogDriver driver(dialog);
        driver.typePassword(secret);
        // Stopped between typing and confirming. Any earlier and the request could not finish its
        // search and show the dialog; any later and the store might already be done.
        stopped = std::make_unique<StoppedKeyring>();
        driver.clickConnect();
    } else {
        NMVariantMapMap saved = profile;
        saved[wirelessSecurity].insert(psk, secret);
        stopped = std::make_unique<StoppedKeyring>();
        call = networkManager().saveSecretsAsync(saved);
    }
    QVERIFY(stopped->isStopped());
    // Makes sure that the agent has the request in hand before NetworkManager leaves. Otherwise
    // there would be no write under way to protect.
    QVERIFY(networkManager().pingAgent());

    QVERIFY(networkManager().leave());
    // The keyring is resumed only after this ping, so the write is still pending when
    // NetworkManager leaves.
    QVERIFY(networkManager().pingAgent());
    stopped->resume();
    // No reply announces the end of the write, so the keyring itself is polled until the secret is
    // there.
    QTRY_COMPARE(secretsOf(uuid), QStringList { secret });
    QVERIFY(networkManager().pingAgent());
    // The caller is gone, so the finished write must not be followed by an answer. One sent before
    // the ping's would have arrived by now.
    QVERIFY(!call.isFinished());
    comeBack();
}

TAVRO_TESTBED_MAIN(TestRequests)
#include "tst_requests.moc"
