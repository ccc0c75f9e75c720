// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passworddialogdriver.h"

#include "prompt/tavropassworddialog.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testbed {

namespace {
// Works a password dialog with simulated keys and clicks, and reads its state back from the
// widgets, which are looked up afresh on each call. Buttons are found by translating their source
// text in the dialog's own context, so the lookup holds under any loaded translation. The script
// part watches the whole application for such a dialog being shown, waits for the next turn of the
// event loop, and then hands a driver for it to the next action in its list. A counter links the
// order of dialogs to the order of actions.
QPushButton *buttonWithText(const QWidget *dialog, const char *sourceText)
{
    const QString text = QCoreApplication::translate("TavroPasswordDialog", sourceText);
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Deleting the selection first lets an empty text clear the field, as keyClicks() then sends
// nothing.
void replaceText(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}
} // namespace

PasswordDialogDriver::PasswordDialogDriver(TavroPasswordDialog *dialog)
    : m_dialog(dialog)
{ }

TavroPasswordDialog *PasswordDialogDriver::waitForActiveDialog(int timeoutMs)
{
    const auto active = [] {
        return qobject_cast<TavroPasswordDialog *>(QApplication::activeModalWidget());
    };
    // Another kind of modal widget on top makes the cast fail, so the wait goes on until a
    // password dialog is the active one.
    if (!QTest::qWaitFor([&] { return active() != nullptr; }, timeoutMs)) {
        return nullptr;
    }
    return active();
}

QList<TavroPasswordDialog *> PasswordDialogDriver::visibleDialogs()
{
    QList<TavroPasswordDialog *> visible;
    // The list holds hidden windows too, hence the visibility check below.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<TavroPasswordDialog *>(window);
        if (dialog && dialog->isVisible()) {
            visible.append(dialog);
        }
    }
    return visible;
}

TavroPasswordDialog *PasswordDialogDriver::dialog() const
{
    return m_dialog;
}

bool PasswordDialogDriver::isOpen() const
{
    // The pointer turns null when the dialog is deleted, so this can be asked at any time; the
    // other readers use the dialog unchecked and need it alive.
    return m_dialog && m_dialog->isVisible();
}

QString PasswordDialogDriver::title() const
{
    return m_dialog->windowTitle();
}

QStringList PasswordDialogDriver::labelTexts() const
{
    QStringList texts;
    const auto labels = m_dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Labels that have no text, such as those with only a pixmap, are left out. Hidden labels
        // are not.
        if (!label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    return texts;
}

QLineEdit *PasswordDialogDriver::passwordField() const
{
    return m_dialog->findChild<tavrokit::TPasswordEdit *>();
}

QLineEdit *PasswordDialogDriver::userNameField() const
{
    const auto fields = m_dialog->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        // Passes over the password edit and also any line edit placed directly inside one, which
        // would otherwise be taken for the user name.
        if (!qobject_cast<tavrokit::TPasswordEdit *>(field) && !qobject_cast<tavrokit::TPasswordEdit *>(field->parentWidget())) {
            return field;
        }
    }
    return nullptr;
}

QPushButton *PasswordDialogDriver::connectButton() const
{
    return buttonWithText(m_dialog, "Connect");
}

QPushButton *PasswordDialogDriver::cancelButton() const
{
    return buttonWithText(m_dialog, "Cancel");
}

QString PasswordDialogDriver::password() const
{
    return passwordField()->text();
}

QString PasswordDialogDriver::userName() const
{
    const QLineEdit *field = userNameField();
    // Empty for a missing field as well as for an empty one; hasUserNameField() tells them apart.
    return field ? field->text() : QString();
}

bool PasswordDialogDriver::hasUserNameField() const
{
    return userNameField() != nullptr;
}

bool PasswordDialogDriver::isConnectEnabled() const
{
    return connectButton()->isEnabled();
}

void PasswordDialogDriver::typePassword(const QString &text)
{
    replaceText(passwordField(), text);
}

void PasswordDialogDriver::typeUserName(const QString &text)
{
    // Needs the form that has a user name, since replaceText() does not check for null.
    replaceText(userNameField(), text);
}

void PasswordDialogDriver::clickConnect()
{
    // A disabled button ignores the click, and the dialog then stays open.
    QTest::mouseClick(connectButton(), Qt::LeftButton);
}

void PasswordDialogDriver::clickCancel()
{
    QTest::mouseClick(cancelButton(), Qt::LeftButton);
}

void PasswordDialogDriver::pressEscape()
{
    // Where the user's key goes: the focused field, which hands Escape on to
    // the dialog.
    QWidget *target = m_dialog->focusWidget();
    // With no focused child the key goes to the dialog itself.
    QTest::keyClick(target ? target : m_dialog.data(), Qt::Key_Escape);
}

DialogScript::DialogScript(QList<Action> actions)
    : m_actions(std::move(actions))
{
    // A filter on the application object sees the events of widgets created later too, so no
    // dialog has to be known beforehand.
    qApp->installEventFilter(this);
}

DialogScript::DialogScript(Action action)
    : DialogScript(QList<Action> { std::move(action) })
{ }

DialogScript::~DialogScript()
{
    qApp->removeEventFilter(this);
}

int DialogScript::dialogsSeen() const
{
    return m_seen;
}

bool DialogScript::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog that is hidden and shown again counts as a further one.
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<TavroPasswordDialog *>(watched)) {
            // Shown from exec(): run once its event loop has started.
            QPointer<TavroPasswordDialog> shown(dialog);
            // The timer is dropped if the script goes first, and the guarded pointer covers a
            // dialog that is deleted before it fires.
            QTimer::singleShot(0, this, [this, shown] {
                if (shown) {
                    run(shown);
                }
            });
        }
    }
    // The base class returns false, so the event still reaches the dialog.
    return QObject::eventFilter(watched, event);
}

void DialogScript::run(TavroPasswordDialog *dialog)
{
    PasswordDialogDriver driver(dialog);
    // Counted before the action runs, so a dialog opened from within an action gets the next one.
    // With two actions the indexes 0 and 1 are served, and index 2 is reported as dialog number 3.
    const int index = m_seen++;
    if (index < m_actions.size()) {
        m_actions.at(index)(driver);
        // An action that stops at a failed check leaves exec() running, and the test would hang in
        // it. The driver is asked because the action may have deleted the dialog.
        if (driver.isOpen() && QTest::currentTestFailed()) {
            dialog->reject();
        }
        return;
    }
    // qFail() only records the failure and returns, so the dialog has to be closed here for exec()
    // to end.
    dialog->reject();
    QTest::qFail(
        qPrintable(QStringLiteral("password dialog number %1 (\"%2\") was not expected").arg(index + 1).arg(dialog->windowTitle())), __FILE__, __LINE__);
}

} // namespace testbed
