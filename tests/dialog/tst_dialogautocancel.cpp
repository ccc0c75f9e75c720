// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavropassworddialog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

// Waits out the real 30-second timer: nothing in the product is shortened for it.
class TestDialogAutoCancel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unansweredDialogCancelsItself();
};

void TestDialogAutoCancel::unansweredDialogCancelsItself()
{
    // Destroyed long before its timer is due: the timeout must not reach it.
    delete new TavroPasswordDialog(QString(), QStringLiteral("Gone"), nullptr);

    TavroPasswordDialog dialog(QStringLiteral("userAndPwd"), QStringLiteral("Home"), nullptr);
    QElapsedTimer sinceConstruction;
    sinceConstruction.start();

    // Opened late, so that a timer counted from exec() would show.
    QEventLoop idle;
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();

    QElapsedTimer inExec;
    inExec.start();
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(sinceConstruction.elapsed() >= 28500, qPrintable(QString::number(sinceConstruction.elapsed())));
    QVERIFY2(inExec.elapsed() < 25000, qPrintable(QString::number(inExec.elapsed())));
}

QTEST_MAIN(TestDialogAutoCancel)
#include "tst_dialogautocancel.moc"
