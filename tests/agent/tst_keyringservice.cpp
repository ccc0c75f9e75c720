// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyring/keyringservice.h"
#include "tavrotestbed.h"

#include <QTest>

// The keyring's service with its session, as the agent's first requests open
// it: in a process of its own, so that nothing else has made GLib's session
// bus connection before.
class TestKeyringService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cancelledOpeningLeavesTheOthers();
};

// NetworkManager cancels one request while its session opening is under way,
// and the first one makes GLib's bus connection: an opening beside it, which
// nobody cancelled, still gets the service. GLib sets a new connection up
// under the first caller's cancellable, and once ended every opening waiting
// on it with "cancelled".
void TestKeyringService::cancelledOpeningLeavesTheOthers()
{
    GObjectPtr<GCancellable> withdrawn(g_cancellable_new());
    GObjectPtr<GCancellable> kept(g_cancellable_new());
    bool withdrawnAnswered = false;
    bool keptAnswered = false;
    bool served = false;
    QString error;
    KeyringService::get(withdrawn.get(), [&](SecretService *, const GError *) { withdrawnAnswered = true; });
    KeyringService::get(kept.get(), [&](SecretService *service, const GError *why) {
        keptAnswered = true;
        served = service != nullptr;
        error = errorText(why);
    });
    g_cancellable_cancel(withdrawn.get());
    QTRY_VERIFY(withdrawnAnswered && keptAnswered);
    QVERIFY2(served, qPrintable(error));
}

TAVRO_TESTBED_MAIN(TestKeyringService)
#include "tst_keyringservice.moc"
