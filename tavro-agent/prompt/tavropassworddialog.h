// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROPASSWORDDIALOG_H
#define TAVROPASSWORDDIALOG_H

#include "prompt/dialogform.h"

#include <QDialog>
#include <QList>
#include <QMap>

class CapsLockLine;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrokit {
class TPasswordEdit;
}

// Asks for a password, or for a user name and a password. Knows nothing of
// NetworkManager or the keyring: it only collects text.
class TavroPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // What asks for the secret: the title and the tip name the kind of network.
    enum ConnectionKind { Wireless, Wired, Vpn };
    Q_ENUM(ConnectionKind)

    TavroPasswordDialog(QString dialogType, QString connectionID, QWidget *parent = nullptr);
    // A dialog built from a list of fields; the window is titled with the
    // connection's name.
    TavroPasswordDialog(const DialogForm &form, QString connectionID, QWidget *parent = nullptr);
    ~TavroPasswordDialog() override;

    void initUI(QString dialogType);

    QString getPassword() const;
    void setPassword(QString password);
    QString getUserName() const;
    void setUserName(QString name);

    // The password-only form asks for a WPA key (8 characters) by default;
    // WEP keys (5 or 13) and VPN one-time codes are shorter.
    void setPasswordMinimumLength(int length);

    // Wireless until set.
    void setConnectionKind(ConnectionKind kind);
    // The text under the title, in place of the connection kind's.
    void setDescription(const QString &text);
    // The password field's label, in place of "password".
    void setPasswordLabel(const QString &text);

    // A line under the tip, for what the user should know before answering
    // (the last answer was refused, another way to connect); the window grows
    // by its height.
    void addNotice(const QString &text);

    // A form-built dialog's answer: each field's text under its key.
    QMap<QString, QString> fieldValues() const;

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void login();
    void onTextChanged(const QString &text);

private:
    void initFormUI(const DialogForm &form);
    // The fields in the order they stand, top to bottom.
    QList<QLineEdit *> fields() const;
    // Tab walks the fields, then "Cancel", then "Connect"; Return is "Connect".
    void setUpKeyboard();
    // What a screen reader says of the window: the title, then the text under it.
    void updateAccessibleTexts();
    // The picture beside the title and the tip, and the row of buttons:
    // what every form shares.
    // Returns the column that the fields go into, under the tip.
    QBoxLayout *buildFrame();
    void connectButtons();
    // Gives the title and the tip the lines their texts need, and the window their height.
    void fitTexts();
    bool formIsComplete() const;
    // Under the fields, for the secret fields; the window grows by it while it shows.
    void addCapsLockLine();

    QString dialogType;
    QString connectionID;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QBoxLayout *m_contentLayout = nullptr;
    int noticeCount = 0;
    // The window's height with a title of one line, a tip of two and no notice.
    int m_baseHeight = 0;
    int m_noticesHeight = 0;
    CapsLockLine *m_capsLockLine = nullptr;
    int m_capsLockHeight = 0;
    QLineEdit *m_usrLineEdit = nullptr;
    QPushButton *m_connectBtn = nullptr;
    QPushButton *m_exitBtn = nullptr;
    tavrokit::TPasswordEdit *m_sdkPasswdEdit = nullptr;
    int passwordMinLength = 8;
    // The fields of a form-built dialog, in the form's order, by key.
    QList<QPair<QString, QLineEdit *>> m_formEdits;
};

#endif // TAVROPASSWORDDIALOG_H
