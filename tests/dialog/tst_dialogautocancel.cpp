// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/tavropassworddialog.h"

#include <QSignalSpy>
#include <QTest>

// A one-time code read off a phone takes its time: nobody but the user (or
// NetworkManager, through the agent) closes the dialog. Waits 40 s of real time.
class TestDialogAutoCancel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unansweredDialogStaysOpen();
};

void TestDialogAutoCancel::unansweredDialogStaysOpen()
{
    TavroPasswordDialog dialog(QStringLiteral("userAndPwd"), QStringLiteral("Home"), nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(!finished.wait(40000));
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestDialogAutoCancel)
#include "tst_dialogautocancel.moc"
