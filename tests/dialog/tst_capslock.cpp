// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line "Caps Lock is on" under a hidden secret field, on a real X server
// (Xvfb, tests/dialog/xvfb.sh) whose Caps Lock xdotool presses.
#include "prompt/capslockline.h"
#include "prompt/secretprompts.h"
#include "prompt/tavropassworddialog.h"

#include <KModifierKeyInfo>

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <memory>

namespace {

// Puts a password dialog on the screen, presses the real Caps Lock and checks when the warning
// line shows and how the window's size follows it. The lock belongs to the X server, not to this
// process, so init() and cleanup() both turn it off through pressCapsLock(). m_keys gives the
// tests their own reading of the lock, apart from the dialog's. A press reaches the dialog through
// the server and the event loop, so its effects are polled with QTRY_VERIFY, while the eye's
// effect is checked at once.
bool pressCapsLock()
{
    // execute() waits for xdotool to end. It returns a negative number if the program cannot start
    // or crashes, so that counts as failure just like a non-zero exit code.
    return QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Caps_Lock") }) == 0;
}

} // namespace

class TestCapsLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void lineFollowsLockFocusAndEye_data();
    void lineFollowsLockFocusAndEye();
    void plainFieldGetsNoLine();

private:
    KModifierKeyInfo m_keys;
};

void TestCapsLock::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // A skip in initTestCase() skips the test functions too, so none of them runs without a
        // lock to press.
        QSKIP("needs an X server: run through tests/dialog/xvfb.sh");
    }
    QVERIFY2(m_keys.knowsKey(Qt::Key_CapsLock), "KModifierKeyInfo cannot read Caps Lock on this X server");
}

void TestCapsLock::init()
{
    // Each case starts with Caps Lock off.
    if (m_keys.isKeyLocked(Qt::Key_CapsLock)) {
        // The key toggles: pressed while the lock is off, it would turn it on.
        QVERIFY(pressCapsLock());
        QTRY_VERIFY(!m_keys.isKeyLocked(Qt::Key_CapsLock));
    }
}

void TestCapsLock::cleanup()
{
    // The lock outlives a test that failed half way, and plainFieldGetsNoLine() ends with it on.
    init();
}

void TestCapsLock::lineFollowsLockFocusAndEye_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("password") << QString();
    QTest::newRow("user name and password") << QStringLiteral("userAndPwd");
    QTest::newRow("a token's PIN") << QStringLiteral("pin");
}

void TestCapsLock::lineFollowsLockFocusAndEye()
{
    QFETCH(QString, form);

    const QString name = QStringLiteral("Office LAN");
    const eapsecrets::Need keyOnCard {
        QStringLiteral("private-key-password"), eapsecrets::Kind::Pin, QStringLiteral("Office Card"), QStringLiteral("Office Card")
    };
    const auto dialog = form == QLatin1String("pin") ? std::make_unique<TavroPasswordDialog>(SecretPrompts::eapForm({ { keyOnCard } }, name, true, {}), name)
                                                     : std::make_unique<TavroPasswordDialog>(form, name);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto *field = dialog->findChild<tavrokit::TPasswordEdit *>();
    auto *line = dialog->findChild<CapsLockLine *>();
    QVERIFY(field && line);
    field->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(field->hasFocus());
    // The size to compare with: the line adds its own height plus 16 pixels, and the window gives
    // both back when the line hides.
    const QSize without = dialog->size();
    QVERIFY(line->isHidden());

    QVERIFY(pressCapsLock());
    QTRY_VERIFY(line->isVisible());
    // Under the field, in room the window made for it.
    QCOMPARE(dialog->height(), without.height() + line->height() + 16);
    QVERIFY(line->mapTo(dialog.get(), QPoint()).y() >= field->mapTo(dialog.get(), QPoint()).y() + field->height());
    QVERIFY(dialog->rect().contains(line->geometry()));
    QCOMPARE(line->text(), QStringLiteral("Caps Lock is on"));
    dialog->grab().save(QStringLiteral(TAVRO_RENDER_DIR "/capslock-%1.png").arg(form.isEmpty() ? QStringLiteral("password") : form.toLower()));

    // Shown in clear, the text can be read: no warning.
    QAction *eye = nullptr;
    for (QAction *action : field->actions()) {
        eye = action->isCheckable() ? action : eye;
    }
    QVERIFY(eye);
    eye->trigger();
    // No waiting here: trigger() runs the handlers before it returns, so the line and the window's
    // size must have changed by now.
    QVERIFY(line->isHidden());
    QCOMPARE(dialog->size(), without);
    eye->trigger();
    QVERIFY(line->isVisible());

    // The focus leaves the field, and comes back.
    QPushButton *cancel = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        cancel = button->text() == QLatin1String("Cancel") ? button : cancel;
    }
    QVERIFY(cancel);
    cancel->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(line->isHidden());
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(line->isVisible());

    QVERIFY(pressCapsLock());
    QTRY_VERIFY(line->isHidden());
    QCOMPARE(dialog->size(), without);
}

void TestCapsLock::plainFieldGetsNoLine()
{
    TavroPasswordDialog dialog(QStringLiteral("userAndPwd"), QStringLiteral("Campus"));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *userName = nullptr;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        // The echo mode tells the two fields apart, as the password field is a QLineEdit too but
        // masks its text.
        userName = edit->echoMode() == QLineEdit::Normal ? edit : userName;
    }
    QVERIFY(userName);
    userName->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(userName->hasFocus());

    QVERIFY(pressCapsLock());
    // Without this wait the line could be hidden just because the press had not arrived yet.
    QTRY_VERIFY(m_keys.isKeyLocked(Qt::Key_CapsLock));
    auto *line = dialog.findChild<CapsLockLine *>();
    QVERIFY(line->isHidden());
    // The lock was seen: the password field gets the line.
    dialog.findChild<tavrokit::TPasswordEdit *>()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(line->isVisible());
}

QTEST_MAIN(TestCapsLock)
#include "tst_capslock.moc"
