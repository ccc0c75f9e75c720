// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PASSWORDDIALOGDRIVER_H
#define PASSWORDDIALOGDRIVER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;
class TavroPasswordDialog;

namespace testbed {

// Reads and works a TavroPasswordDialog as a user would, through its child
// widgets: the password field is the tavrokit::TPasswordEdit, the user-name
// field the other line edit, the buttons are known by their (translated) text.
class PasswordDialogDriver
{
public:
    explicit PasswordDialogDriver(TavroPasswordDialog *dialog);

    // The modal password dialog, once QApplication::activeModalWidget() is
    // one; nullptr after the timeout. For dialogs opened outside the test's
    // own call stack (open(), show()); a dialog that an in-process agent runs
    // with exec() is driven through a DialogScript instead.
    static TavroPasswordDialog *waitForActiveDialog(int timeoutMs = 5000);
    // Every password dialog that shows now, modal or not.
    static QList<TavroPasswordDialog *> visibleDialogs();

    TavroPasswordDialog *dialog() const;
    bool isOpen() const;
    QString title() const;
    QStringList labelTexts() const;

    QLineEdit *passwordField() const;
    QLineEdit *userNameField() const; // nullptr in the password-only form
    QPushButton *connectButton() const;
    QPushButton *cancelButton() const;

    QString password() const;
    QString userName() const;
    bool hasUserNameField() const;
    bool isConnectEnabled() const;

    // Replace the field's text with `text`, typed key by key.
    void typePassword(const QString &text);
    void typeUserName(const QString &text);

    void clickConnect();
    void clickCancel();
    void pressEscape();

private:
    QPointer<TavroPasswordDialog> m_dialog;
};

// Runs one action on each password dialog that opens while it lives, from
// inside the dialog's own event loop. An in-process agent runs its dialog with
// exec() in the middle of the test's wait for the D-Bus reply, so the test's
// own code cannot reach the dialog until it is closed: the script does.
// A dialog beyond the given actions fails the test and is cancelled (so a
// script without actions asserts that no dialog opens), as is a dialog an
// action left open after a failed check.
class DialogScript : public QObject
{
public:
    using Action = std::function<void(PasswordDialogDriver &)>;

    explicit DialogScript(QList<Action> actions = {});
    explicit DialogScript(Action action);
    ~DialogScript() override;

    int dialogsSeen() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run(TavroPasswordDialog *dialog);

    QList<Action> m_actions;
    int m_seen = 0;
};

} // namespace testbed

#endif // PASSWORDDIALOGDRIVER_H
