#ifndef TAVROPASSWORDDIALOG_H
#define TAVROPASSWORDDIALOG_H

#include <QDialog>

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

private Q_SLOTS:
    void login();
    void onTextChanged(const QString &text);

private:
    QString dialogType;
    QString connectionID;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLineEdit *m_usrLineEdit = nullptr;
    QPushButton *m_connectBtn = nullptr;
    QPushButton *m_exitBtn = nullptr;
    tavrokit::TPasswordEdit *m_sdkPasswdEdit = nullptr;
    int passwordMinLength = 8;
};

#endif // TAVROPASSWORDDIALOG_H
