#include "tavropassworddialog.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

const QString userAndPwd = QStringLiteral("userAndPwd");
const QString tls = QStringLiteral("tls");

// The dialog's widgets, found the way a user sees them.
struct Form
{
    explicit Form(const TavroPasswordDialog &dialog)
        : password(dialog.findChild<tavrokit::TPasswordEdit *>())
    {
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            if (edit != password) {
                userName = edit;
            }
        }
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            (button->text() == QLatin1String("Connect") ? connect : cancel) = button;
        }
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->text().isEmpty()) {
                picture = label;
            } else if (label->text().startsWith(QLatin1String("Access wireless networks"))) {
                tip = label;
            } else if (label->text() == QLatin1String("Wi-Fi authentication required")) {
                title = label;
            }
        }
    }

    tavrokit::TPasswordEdit *password = nullptr;
    QLineEdit *userName = nullptr;
    QPushButton *connect = nullptr;
    QPushButton *cancel = nullptr;
    QLabel *picture = nullptr;
    QLabel *title = nullptr;
    QLabel *tip = nullptr;
};

// Key by key, as a keyboard layout delivers text: also letters outside Latin-1.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QHBoxLayout *rowOf(const TavroPasswordDialog &dialog, QWidget *widget)
{
    for (QHBoxLayout *row : dialog.findChildren<QHBoxLayout *>()) {
        if (row->indexOf(widget) >= 0) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

class TestPasswordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forms_data();
    void forms();
    void titleAndTip_data();
    void titleAndTip();
    void typedAndPastedText_data();
    void typedAndPastedText();
    void setPasswordKeepsTextAndTakesFocus();
    void connectEnabling_data();
    void connectEnabling();
    void connectFollowsEdits();
    void login_data();
    void login();
    void execResult_data();
    void execResult();
    void germanCatalogue();
    void renderForms_data();
    void renderForms();
};

void TestPasswordDialog::forms_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<QSize>("dialogSize");
    QTest::addColumn<QSize>("passwordSize");
    QTest::addColumn<int>("passwordRowSpacing");

    QTest::newRow("password only") << QString() << QSize(446, 283) << QSize(278, 48) << 16;
    QTest::newRow("userAndPwd") << userAndPwd << QSize(446, 339) << QSize(270, 48) << 24;
    QTest::newRow("tls is the same two-field form") << tls << QSize(446, 339) << QSize(270, 48) << 24;
}

void TestPasswordDialog::forms()
{
    QFETCH(QString, dialogType);
    QFETCH(QSize, dialogSize);
    QFETCH(QSize, passwordSize);
    QFETCH(int, passwordRowSpacing);

    TavroPasswordDialog dialog(dialogType, QStringLiteral("Home"), nullptr);
    const Form form(dialog);

    QCOMPARE(dialog.minimumSize(), dialogSize);
    QCOMPARE(dialog.maximumSize(), dialogSize);
    QCOMPARE(form.password->maximumSize(), passwordSize);
    QCOMPARE(form.password->minimumHeight(), passwordSize.height());
    // Every field stays inside the fixed-size window, whatever its label's width.
    dialog.layout()->activate();
    QVERIFY2(dialog.rect().contains(form.password->geometry()), "the password field leaves the window");
    QCOMPARE(rowOf(dialog, form.password)->spacing(), passwordRowSpacing);
    if (dialogType.isEmpty()) {
        QVERIFY(!form.userName);
    } else {
        QVERIFY(form.userName);
        QCOMPARE(form.userName->maximumSize(), QSize(270, 48));
        QVERIFY2(dialog.rect().contains(form.userName->geometry()), "the user-name field leaves the window");
        QCOMPARE(rowOf(dialog, form.userName)->spacing(), 8);
    }

    // The password field masks on its own and offers its eye, not a clear button.
    QCOMPARE(form.password->echoMode(), QLineEdit::Password);
    QVERIFY(form.password->isEchoModeBtnVisible());
    QVERIFY(!form.password->isClearButtonEnabled());
    QVERIFY(form.password->testAttribute(Qt::WA_InputMethodEnabled));

    // Closing the only window must not end the agent.
    QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
    // The fixed-size hint replaces the dialog type set before; they are not combined.
    QVERIFY(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(dialog.windowType(), Qt::Window);

    QCOMPARE(form.title->font().pointSizeF(), 13.5);
    QCOMPARE(form.title->font().weight(), int(QFont::Bold));
    for (QWidget *normal : { static_cast<QWidget *>(form.tip), static_cast<QWidget *>(form.connect), static_cast<QWidget *>(form.cancel) }) {
        QCOMPARE(normal->font().pointSizeF(), 11.5);
        QCOMPARE(normal->font().weight(), int(QFont::Normal));
    }
    QCOMPARE(form.connect->maximumSize(), QSize(112, 56));
    QCOMPARE(form.cancel->maximumSize(), QSize(112, 56));
    QVERIFY(!form.connect->isDefault());

    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
             "Qt's SVG image-format plug-in is missing (Debian: libqt5svg5): the dialog shows no picture");
    const QPixmap picture = form.picture->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(48, 48));
}

void TestPasswordDialog::titleAndTip_data()
{
    QTest::addColumn<QString>("connectionID");
    QTest::addColumn<QString>("tip");

    QTest::newRow("named connection") << QStringLiteral("Home Wi-Fi") << QStringLiteral("Access wireless networks Home Wi-Fi needs password or encryption key");
    // The VPN prompt passes no name.
    QTest::newRow("empty connection id") << QString() << QStringLiteral("Access wireless networks  needs password or encryption key");
}

void TestPasswordDialog::titleAndTip()
{
    QFETCH(QString, connectionID);
    QFETCH(QString, tip);

    TavroPasswordDialog dialog(QString(), connectionID, nullptr);
    QCOMPARE(dialog.windowTitle(), connectionID);
    QCOMPARE(Form(dialog).tip->text(), tip);
}

void TestPasswordDialog::typedAndPastedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    QString printableAscii;
    for (char c = 0x20; c < 0x7f; ++c) {
        printableAscii += QLatin1Char(c);
    }

    QTest::newRow("typed blank") << QStringLiteral("pass word") << QString() << QStringLiteral("pass word");
    QTest::newRow("typed quotes") << QStringLiteral("\"it's\"") << QString() << QStringLiteral("\"it's\"");
    QTest::newRow("typed braces and bar") << QStringLiteral("{a|b}") << QString() << QStringLiteral("{a|b}");
    QTest::newRow("typed every printable ASCII character") << printableAscii << QString() << printableAscii;
    QTest::newRow("typed non-ASCII letters") << QStringLiteral("Grüße Ωμέγα жук") << QString() << QStringLiteral("Grüße Ωμέγα жук");
    QTest::newRow("typed control character dropped") << QStringLiteral("ab\x01"
                                                                       "c")
                                                     << QString() << QStringLiteral("abc");
    QTest::newRow("pasted blank, quotes, braces, bar") << QStringLiteral("x") << QStringLiteral(" \"'{}|") << QStringLiteral("x \"'{}|");
    QTest::newRow("pasted non-ASCII letters") << QStringLiteral("x") << QStringLiteral("çñäø€ключ") << QStringLiteral("xçñäø€ключ");
    QTest::newRow("pasted character beyond the BMP") << QString() << QStringLiteral("key\U0001F511") << QStringLiteral("key\U0001F511");
    QTest::newRow("pasted C0 control refused whole") << QStringLiteral("x")
                                                     << QStringLiteral("ab\x01"
                                                                       "cd")
                                                     << QStringLiteral("x");
    QTest::newRow("pasted tab refused") << QStringLiteral("x") << QStringLiteral("a\tb") << QStringLiteral("x");
    QTest::newRow("pasted DEL refused") << QStringLiteral("x") << QStringLiteral("a\x7f") << QStringLiteral("x");
    QTest::newRow("pasted C1 control refused") << QStringLiteral("x") << QStringLiteral("a\u0085") << QStringLiteral("x");
}

void TestPasswordDialog::typedAndPastedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    TavroPasswordDialog dialog(QString(), QStringLiteral("Home"), nullptr);
    QLineEdit *field = Form(dialog).password;
    typeText(field, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(dialog.getPassword(), expected);
}

void TestPasswordDialog::setPasswordKeepsTextAndTakesFocus()
{
    TavroPasswordDialog dialog(userAndPwd, QStringLiteral("Home"), nullptr);
    const Form form(dialog);

    dialog.setUserName(QStringLiteral("alice"));
    QCOMPARE(dialog.getUserName(), QStringLiteral("alice"));
    QVERIFY(dialog.focusWidget() != form.userName);

    // A stored secret is shown as it is, even one the field would not let a user type.
    const QString stored = QStringLiteral("tab\there");
    dialog.setPassword(stored);
    QCOMPARE(dialog.getPassword(), stored);
    QCOMPARE(dialog.focusWidget(), form.password);
}

void TestPasswordDialog::connectEnabling_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<int>("minimum"); // 0: the default is kept
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("default minimum, 7 characters") << QString() << 0 << QString() << QStringLiteral("1234567") << false;
    QTest::newRow("default minimum, 8 characters") << QString() << 0 << QString() << QStringLiteral("12345678") << true;
    QTest::newRow("default minimum counts characters, not bytes") << QString() << 0 << QString() << QStringLiteral("ääääääää") << true;
    QTest::newRow("minimum 5 (WEP), 4 characters") << QString() << 5 << QString() << QStringLiteral("1234") << false;
    QTest::newRow("minimum 5 (WEP), 5 characters") << QString() << 5 << QString() << QStringLiteral("12345") << true;
    QTest::newRow("minimum 1 (VPN), 1 character") << QString() << 1 << QString() << QStringLiteral("7") << true;
    QTest::newRow("minimum 1 (VPN), 7 characters") << QString() << 1 << QString() << QStringLiteral("1234567") << true;
    QTest::newRow("userAndPwd, user name only") << userAndPwd << 0 << QStringLiteral("alice") << QString() << false;
    QTest::newRow("userAndPwd, password only") << userAndPwd << 0 << QString() << QStringLiteral("secret") << false;
    QTest::newRow("userAndPwd, both one character") << userAndPwd << 0 << QStringLiteral("a") << QStringLiteral("s") << true;
    QTest::newRow("tls, user name only") << tls << 0 << QStringLiteral("alice") << QString() << false;
    QTest::newRow("tls, both filled") << tls << 0 << QStringLiteral("alice") << QStringLiteral("s") << true;
}

void TestPasswordDialog::connectEnabling()
{
    QFETCH(QString, dialogType);
    QFETCH(int, minimum);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(bool, enabled);

    TavroPasswordDialog dialog(dialogType, QStringLiteral("Home"), nullptr);
    if (minimum > 0) {
        dialog.setPasswordMinimumLength(minimum);
    }
    const Form form(dialog);
    if (form.userName) {
        typeText(form.userName, userName);
    }
    typeText(form.password, password);
    QCOMPARE(form.connect->isEnabled(), enabled);
}

void TestPasswordDialog::connectFollowsEdits()
{
    TavroPasswordDialog dialog(QString(), QStringLiteral("Home"), nullptr);
    const Form form(dialog);

    // Nothing judges the field before its first change.
    QVERIFY(form.connect->isEnabled());
    typeText(form.password, QStringLiteral("1234567"));
    QVERIFY(!form.connect->isEnabled());
    typeText(form.password, QStringLiteral("8"));
    QVERIFY(form.connect->isEnabled());
    QTest::keyClick(form.password, Qt::Key_Backspace);
    QVERIFY(!form.connect->isEnabled());

    // A pre-filled WEP key is judged again when the caller lowers the minimum.
    dialog.setPassword(QStringLiteral("abcde"));
    QVERIFY(!form.connect->isEnabled());
    dialog.setPasswordMinimumLength(5);
    QVERIFY(form.connect->isEnabled());
    dialog.setPassword(QString());
    QVERIFY(!form.connect->isEnabled());
}

void TestPasswordDialog::login_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("password only, empty") << QString() << QString() << QString() << false;
    // The minimum only governs the button; login() does not test it again.
    QTest::newRow("password only, short") << QString() << QString() << QStringLiteral("abc") << true;
    QTest::newRow("userAndPwd, both empty") << userAndPwd << QString() << QString() << false;
    QTest::newRow("userAndPwd, user name only") << userAndPwd << QStringLiteral("alice") << QString() << false;
    QTest::newRow("tls, password only") << tls << QString() << QStringLiteral("secret") << false;
    QTest::newRow("userAndPwd, both filled") << userAndPwd << QStringLiteral("alice") << QStringLiteral("s") << true;
}

void TestPasswordDialog::login()
{
    QFETCH(QString, dialogType);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(bool, accepted);

    TavroPasswordDialog dialog(dialogType, QStringLiteral("Home"), nullptr);
    const Form form(dialog);
    if (form.userName) {
        dialog.setUserName(userName);
    }
    dialog.setPassword(password);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);

    // Invoked directly: "Connect" is disabled for most of these rows.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "login"));

    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(dialog.getPassword(), password);
    } else {
        QCOMPARE(dialog.getPassword(), QString());
        if (form.userName) {
            QCOMPARE(dialog.getUserName(), QString());
            QCOMPARE(dialog.focusWidget(), form.userName);
        }
    }
}

void TestPasswordDialog::execResult_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");

    for (const QString &type : { QString(), userAndPwd }) {
        const QByteArray form = type.isEmpty() ? "password only" : "userAndPwd";
        QTest::newRow(QByteArray(form + ": Escape").constData()) << type << QStringLiteral("escape") << int(QDialog::Rejected);
        QTest::newRow(QByteArray(form + ": Cancel").constData()) << type << QStringLiteral("cancel") << int(QDialog::Rejected);
        QTest::newRow(QByteArray(form + ": window closed").constData()) << type << QStringLiteral("close") << int(QDialog::Rejected);
        QTest::newRow(QByteArray(form + ": Connect").constData()) << type << QStringLiteral("connect") << int(QDialog::Accepted);
    }
}

void TestPasswordDialog::execResult()
{
    QFETCH(QString, dialogType);
    QFETCH(QString, action);
    QFETCH(int, expected);

    TavroPasswordDialog dialog(dialogType, QStringLiteral("Home"), nullptr);
    const Form form(dialog);
    if (form.userName) {
        dialog.setUserName(QStringLiteral("alice"));
    }
    dialog.setPassword(QStringLiteral("correct horse"));

    // Run as in the agent, inside the application's own loop: only there would
    // closing the last window quit it.
    constexpr int stillRunning = 42;
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    int result = -1;
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            if (action == QLatin1String("escape")) {
                QTest::keyClick(form.password, Qt::Key_Escape);
            } else if (action == QLatin1String("cancel")) {
                QTest::mouseClick(form.cancel, Qt::LeftButton);
            } else if (action == QLatin1String("connect")) {
                QTest::mouseClick(form.connect, Qt::LeftButton);
            } else {
                // As the window manager's close button does it.
                dialog.windowHandle()->close();
            }
        });
        result = dialog.exec();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(stillRunning); });
    });

    QCOMPARE(QCoreApplication::exec(), stillRunning);
    QCOMPARE(result, expected);
    QCOMPARE(lastWindowClosed.count(), 0);
}

void TestPasswordDialog::germanCatalogue()
{
    QTranslator german;
    if (!german.load(QStringLiteral("tavro-keyring_de"), QStringLiteral(TAVRO_QM_DIR))) {
        QSKIP("the German catalogue was not built (Qt Linguist tools missing)");
    }
    QCoreApplication::installTranslator(&german);

    TavroPasswordDialog dialog(userAndPwd, QStringLiteral("Home"), nullptr);
    QStringList shown;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        shown << label->text();
    }
    for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
        shown << button->text();
    }
    shown << dialog.findChild<QAction *>()->toolTip();
    QCoreApplication::removeTranslator(&german);

    const QString all = shown.join(QLatin1Char('\n'));
    for (const char *english : { "Wi-Fi authentication required",
                                 "Access wireless networks",
                                 "needs password or encryption key",
                                 "password",
                                 "user name",
                                 "Connect",
                                 "Cancel",
                                 "Show password" }) {
        QVERIFY2(!all.contains(QLatin1String(english)), english);
    }
    QVERIFY(shown.contains(QStringLiteral("WLAN-Anmeldung erforderlich")));
}

void TestPasswordDialog::renderForms_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");

    QTest::newRow("password only") << QString() << QStringLiteral("passworddialog-password.png") << QSize(446, 283);
    QTest::newRow("userAndPwd") << userAndPwd << QStringLiteral("passworddialog-userandpwd.png") << QSize(446, 339);
}

void TestPasswordDialog::renderForms()
{
    QFETCH(QString, dialogType);
    QFETCH(QString, fileName);
    QFETCH(QSize, size);

    TavroPasswordDialog dialog(dialogType, QStringLiteral("Home Wi-Fi"), nullptr);
    if (!dialogType.isEmpty()) {
        dialog.setUserName(QStringLiteral("alice"));
    }
    dialog.setPassword(QStringLiteral("made-up secret"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), size);

    const QImage image = dialog.grab().toImage();
    QCOMPARE(image.size(), size);
    const QString path = QStringLiteral(TAVRO_RENDER_DIR "/") + fileName;
    QVERIFY2(image.save(path), qPrintable(path));
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
