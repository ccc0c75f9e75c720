// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QAccessible>
#include <QAction>
#include <QTest>
#include <QToolButton>

using tavrokit::TPasswordEdit;

class TestPasswordEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masksByDefault();
    void eyeButtonTogglesEchoMode();
};

void TestPasswordEdit::masksByDefault()
{
    TPasswordEdit edit;
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QVERIFY(!edit.isEchoModeBtnVisible());
}

void TestPasswordEdit::eyeButtonTogglesEchoMode()
{
    TPasswordEdit edit;
    edit.setClearButtonEnabled(false);
    edit.setEchoModeBtnVisible(true);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    // The only button in the field is the eye: no clear button beside it.
    const auto buttons = edit.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 1);
    QToolButton *eye = buttons.first();
    QVERIFY(eye->isVisible());
    // Without an icon theme the button must still have something to show.
    QVERIFY(!eye->icon().isNull());
    const qint64 showIcon = eye->icon().cacheKey();
    QCOMPARE(eye->toolTip(), QStringLiteral("Show password"));
    // A screen reader names the button as its tool tip does.
    QAccessibleInterface *accessibleEye = QAccessible::queryAccessibleInterface(eye);
    QCOMPARE(accessibleEye->text(QAccessible::Name), QStringLiteral("Show password"));

    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QCOMPARE(eye->toolTip(), QStringLiteral("Hide password"));
    QCOMPARE(accessibleEye->text(QAccessible::Name), QStringLiteral("Hide password"));
    QVERIFY(!eye->icon().isNull());
    QVERIFY(eye->icon().cacheKey() != showIcon);

    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);

    edit.setEchoModeBtnVisible(false);
    QVERIFY(!eye->isVisible());
}

QTEST_MAIN(TestPasswordEdit)
#include "tst_passwordedit.moc"
