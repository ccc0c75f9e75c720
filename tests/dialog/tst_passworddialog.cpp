// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt/capslockline.h"
#include "prompt/secretprompts.h"
#include "prompt/tavropassworddialog.h"
#include "settings/secretsettings.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QAccessible>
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
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Builds the password dialog in its forms, feeds it text, keys, clicks and languages, and checks
// what the user sees and what the caller gets back. Many tests come in pairs: a _data() function
// lists rows, and its partner runs once per row. Form and fieldsOf() find the widgets,
// everyPrompt() and promptFor() make dialogs as callers do, and clippedIn() measures them.
// Catalogue switches the language of the whole process while it lives, so the tests create it
// before the dialog. Some tests also save pictures of the dialog through renderPath().
const QString userAndPwd = QStringLiteral("userAndPwd");
const QString tls = QStringLiteral("tls");

// The dialog's widgets, found the way a user sees them, in any language.
struct Form
{
    // Finds the widgets by their traits, not by their texts, so it works in every language. The
    // pointers belong to the dialog and are good only as long as it lives. If several edits remain
    // beside the first password field, userName ends up as the last of them, which in a field list
    // can be a second secret.
    explicit Form(const TavroPasswordDialog &dialog)
        : password(dialog.findChild<tavrokit::TPasswordEdit *>())
    {
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            if (edit != password) {
                userName = edit;
            }
        }
        // "Connect" is made first.
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        // value() gives a null pointer where a button is missing, while at() would assert.
        connect = buttons.value(0);
        cancel = buttons.value(1);
        // The order of the tests matters. The picture is the label without text; the title is bold
        // and may also wrap, so bold is asked before wrapping. A label that is neither bold nor
        // wrapping, such as a field's, is passed over.
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            // A form's title may wrap as its tip does.
            if (label->text().isEmpty()) {
                picture = label;
            } else if (label->font().bold()) {
                title = label;
            } else if (label->wordWrap()) {
                tip = label;
            }
        }
    }

    // What a user reads: labels, buttons and the eye's tool tip.
    QStringList texts() const
    {
        QStringList shown;
        // Goes up to the window, so the fields' own labels are read along with the title and the
        // tip.
        for (const QLabel *label : password->window()->findChildren<QLabel *>()) {
            shown << label->text();
        }
        // The first action below the password field is taken for the eye, so texts() needs a
        // dialog that has such a field.
        shown << connect->text() << cancel->text() << password->findChild<QAction *>()->toolTip();
        return shown;
    }

    tavrokit::TPasswordEdit *password = nullptr;
    // Null in the one-field form; the tests use this to decide whether there is a user name to
    // fill in or check.
    QLineEdit *userName = nullptr;
    QPushButton *connect = nullptr;
    QPushButton *cancel = nullptr;
    QLabel *picture = nullptr;
    QLabel *title = nullptr;
    QLabel *tip = nullptr;
};

using ConnectionKind = TavroPasswordDialog::ConnectionKind;

// Loads tavro-keyring_<language>.qm from the build for as long as it lives;
// "en" loads nothing, as the texts are written in English.
class Catalogue
{
public:
    // m_loaded turns true only when the file was read and the translator was installed, so a
    // caller can tell a missing catalogue from a wrong translation. Installing also lets Qt set
    // the layout direction from the catalogue, which rightToLeft() relies on.
    explicit Catalogue(const QString &language)
    {
        if (language == QLatin1String("en")) {
            m_loaded = true;
        } else if (m_translator.load(QStringLiteral("tavro-keyring_") + language, QStringLiteral(TAVRO_QM_DIR))) {
            m_loaded = QCoreApplication::installTranslator(&m_translator);
        }
    }
    // Removing a translator that was not installed does nothing, so English and a failed load need
    // no case of their own.
    ~Catalogue() { QCoreApplication::removeTranslator(&m_translator); }
    bool isLoaded() const { return m_loaded; }

private:
    // The application keeps just a pointer to the translator, so it must live until the destructor
    // has removed it.
    QTranslator m_translator;
    bool m_loaded = false;
};

// English, then every language the build has a catalogue of.
QStringList languages()
{
    // TAVRO_LANGUAGES is a comma-separated list: "de,ja" gives en, de, ja.
    return QStringList { QStringLiteral("en") } + QStringLiteral(TAVRO_LANGUAGES).split(QLatin1Char(','));
}

// Each prompt the agent shows, with the notices it may carry, for the
// connection `name`: the four built-in forms and every form of the table.
QList<QPair<QString, std::function<std::unique_ptr<TavroPasswordDialog>()>>> everyPrompt(const QString &name)
{
    using Prompt = std::function<std::unique_ptr<TavroPasswordDialog>()>;
    // Pairs of a row name and a function that makes the dialog. No window is built until that
    // function is called, so nothingClipped_data() can list the names cheaply, and the texts are
    // looked up in whichever language is loaded at the time of the call.
    QList<QPair<QString, Prompt>> prompts;
    const auto builtIn = [&](const QString &dialogType, ConnectionKind kind, bool notices) -> Prompt {
        // The inner function is called after everyPrompt() has returned, so it copies what it
        // uses, the connection's name included. The outer one may hold references, as it is called
        // only in here.
        return [=] {
            auto dialog = std::make_unique<TavroPasswordDialog>(dialogType, name);
            dialog->setConnectionKind(kind);
            if (notices) {
                // Two notices on one dialog make this the built-in row that needs the most room
                // for added text.
                dialog->addNotice(SecretPrompts::refusedNotice(name));
                dialog->addNotice(SecretPrompts::wpsNotice());
            }
            return dialog;
        };
    };
    prompts.append({ QStringLiteral("wifi"), builtIn(QString(), TavroPasswordDialog::Wireless, false) });
    prompts.append({ QStringLiteral("wifi-notices"), builtIn(QString(), TavroPasswordDialog::Wireless, true) });
    prompts.append({ QStringLiteral("wifi-userandpwd"), builtIn(userAndPwd, TavroPasswordDialog::Wireless, false) });
    prompts.append({ QStringLiteral("wired"), builtIn(userAndPwd, TavroPasswordDialog::Wired, false) });
    prompts.append({ QStringLiteral("vpn"), builtIn(QString(), TavroPasswordDialog::Vpn, false) });
    prompts.append({ QStringLiteral("tls-keyfile"), [=] {
                        auto dialog = std::make_unique<TavroPasswordDialog>(QStringLiteral("tls"), name);
                        dialog->setConnectionKind(TavroPasswordDialog::Wired);
                        dialog->setPasswordLabel(SecretPrompts::keyPasswordLabel());
                        // The key file's name becomes part of the description, so this row also
                        // measures a long name without blanks.
                        dialog->setDescription(SecretPrompts::keyPasswordText(name, QStringLiteral("jörg.mustermann-2026.key")));
                        return dialog;
                    } });
    // A token's PIN; two tokens, each PIN labelled with its token's name.
    const eapsecrets::Need keyOnCard {
        QStringLiteral("private-key-password"), eapsecrets::Kind::Pin, QStringLiteral("Dienstausweis Jörg"), QStringLiteral("Dienstausweis Jörg")
    };
    const eapsecrets::Need caOnToken {
        QStringLiteral("ca-cert-password"), eapsecrets::Kind::Pin, QStringLiteral("Stammzertifikate"), QStringLiteral("Stammzertifikate")
    };
    prompts.append({ QStringLiteral("eap-pin"), [=] {
                        return std::make_unique<TavroPasswordDialog>(SecretPrompts::eapForm({ { keyOnCard } }, name, true, {}), name);
                    } });
    // The same need as in the row above plus a second one, so two labels of different length have
    // to fit beside their fields.
    prompts.append({ QStringLiteral("eap-two-tokens"), [=] {
                        return std::make_unique<TavroPasswordDialog>(SecretPrompts::eapForm({ { keyOnCard }, { caOnToken } }, name, false, {}), name);
                    } });
    for (const SecretSetting &row : secretsettings::all()) {
        // A row of the table that is not answered in a form has no dialog to measure.
        if (row.prompt != SecretPrompt::Form) {
            continue;
        }
        QStringList keys;
        for (const SecretKey &key : row.keys) {
            keys << QLatin1String(key.key);
        }
        // A peer key does not stand in row.keys under its full name: peerKey() makes the name from
        // a peer's string and the row, and the result is then treated like the other keys.
        if (row.peerKey.key) {
            keys << secretsettings::peerKey(QStringLiteral("Hx9RG4rTeHj2bG5lG3oHtE0kA3nF3gB6iE2dX3eD1XX="), row);
        }
        QVariantMap setting;
        // Where the row names a key for the user name, the setting already holds one, so form() is
        // given a known user as well as an unknown secret.
        if (row.userKey) {
            setting.insert(QLatin1String(row.userKey), QStringLiteral("jörg.mustermann"));
        }
        for (const QString &key : qAsConst(keys)) {
            const QList<secretsettings::SettingKey> asked = SecretPrompts::keysToAsk(row, { key });
            // keysToAsk() can answer with more keys than the one passed in, as some are asked
            // together. Such a group gets one prompt, under the key that leads it: if A yields A
            // and B, and B also yields A and B, A's turn adds the prompt and B's turn is skipped.
            // The list must not be empty, since constFirst() has no answer then.
            if (asked.constFirst().key != key) {
                continue;
            }
            // The name takes the part of the key after its last dot: key "a.b.c" in row "vpn"
            // becomes "vpn-c". The function holds copies of the row, the asked keys and the
            // setting, because these variables end with their pass through the loop.
            prompts.append({ QLatin1String(row.name) + QLatin1Char('-') + key.section(QLatin1Char('.'), -1), [=] {
                                auto dialog = std::make_unique<TavroPasswordDialog>(SecretPrompts::form(row, asked, name, setting, {}), name);
                                dialog->addNotice(SecretPrompts::refusedNotice(name));
                                return dialog;
                            } });
        }
    }
    return prompts;
}

// The labels and buttons of a shown dialog that get less room than their text
// needs, and any widget that leaves the window.
QStringList clippedIn(const QDialog &dialog)
{
    QStringList clipped;
    // Reads the text through the "text" property, so that labels and buttons can share one
    // message. The message gives both sizes, which makes a failure on another machine's fonts
    // readable from the log.
    const auto tooSmall = [&](const QWidget *widget, const QSize &needed) {
        clipped << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(QLatin1String(widget->metaObject()->className()), widget->property("text").toString())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(widget->width())
                       .arg(widget->height());
    };
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // The picture has no text to clip. A hidden label takes no part in the layout, so its size
        // says nothing about the room it would get.
        if (label->text().isEmpty() || !label->isVisible()) {
            continue;
        }
        // A wrapping label needs its longest word on a line and every line in its height.
        const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width())) : label->sizeHint();
        // Spare room is no fault; only a shortage in one direction counts. A wrapping label 300
        // pixels wide whose text then needs three lines of 20 pixels must be 60 high, but its
        // longest word may be narrower than 300.
        if (needed.width() > label->width() || needed.height() > label->height()) {
            tooSmall(label, needed);
        }
    }
    // Buttons are measured without asking whether they are visible, so clippedIn() is meant for a
    // dialog that is already shown.
    for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->sizeHint().width() > button->width() || button->sizeHint().height() > button->height()) {
            tooSmall(button, button->sizeHint());
        }
    }
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        // geometry() is in the parent's coordinates. It can be compared with the dialog's own
        // rectangle only for direct children, so deeper widgets, such as the eye inside its field,
        // are left out.
        if (widget->isVisible() && widget->parentWidget() == &dialog && !dialog.rect().contains(widget->geometry())) {
            clipped << QLatin1String(widget->metaObject()->className()) + QStringLiteral(" leaves the window");
        }
    }
    return clipped;
}

// Key by key, as a keyboard layout delivers text: also letters outside Latin-1.
void typeText(QWidget *widget, const QString &text)
{
    // Sends one event per UTF-16 unit. A character beyond the BMP would arrive as two halves,
    // which is why typedAndPastedText_data() pastes its one such character instead of typing it.
    for (const QChar c : text) {
        // The event carries the text and no known key code, so letters that the machine's keyboard
        // lacks can be sent. It goes straight to the widget, which needs neither the focus nor a
        // shown window; connectEnabling() uses that.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Asks each horizontal layout whether it holds the widget directly, as indexOf() does not look
// into nested layouts. The callers use the result without a test, so the widget they pass must
// stand in such a row.
QHBoxLayout *rowOf(const TavroPasswordDialog &dialog, QWidget *widget)
{
    for (QHBoxLayout *row : dialog.findChildren<QHBoxLayout *>()) {
        if (row->indexOf(widget) >= 0) {
            return row;
        }
    }
    return nullptr;
}

bool onWayland()
{
    // Qt has more than one Wayland platform name, "wayland-egl" for example, so only the beginning
    // is compared.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// What a screen reader says for a widget.
QString spokenName(QWidget *widget)
{
    // The interface belongs to Qt's accessibility cache and must not be deleted. A null widget has
    // no interface, so a dialog without a focused widget shows up in a comparison as "(nothing)"
    // and does not crash the test.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(nothing)");
}

// A form's fields top to bottom, as they stand on the screen.
QList<QLineEdit *> fieldsOf(const TavroPasswordDialog &dialog)
{
    // Before the layout has run, the fields have no real positions to sort by. Activating it here
    // lets the function work on a dialog that is not shown yet.
    dialog.layout()->activate();
    QList<QLineEdit *> fields = dialog.findChildren<QLineEdit *>();
    // The tops are relative to the parent, so the order is right for fields that share one parent.
    std::sort(fields.begin(), fields.end(), [](QLineEdit *a, QLineEdit *b) { return a->geometry().top() < b->geometry().top(); });
    return fields;
}

// The renders lie beside the test. Those made on another platform than
// offscreen carry its name, and those at another scale than 1 carry it, as "@2x".
QString renderPath(const QString &fileName, qreal pixelRatio)
{
    QString suffix;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        suffix += QLatin1Char('-') + QGuiApplication::platformName();
    }
    // A scale of 1 adds nothing, so the plain file names stay the same. A scale of 1.5 adds
    // "@1.5x".
    if (pixelRatio != 1.0) {
        suffix += QStringLiteral("@%1x").arg(pixelRatio);
    }
    QString name = fileName;
    return QStringLiteral(TAVRO_RENDER_DIR "/") + name.insert(name.lastIndexOf(QLatin1Char('.')), suffix);
}

// A VPN plugin's fields: a user name that is known, a password that is not, a
// group secret that is; the label with "&" is the plugin's text.
DialogForm vpnPluginForm()
{
    // Each field lists its key, its label, the value it starts with, whether it is masked, and the
    // pattern it must match, where an empty pattern takes any text. fieldValues() returns the
    // answers under the first of these, not under the label.
    return {
        QStringLiteral("Authenticate VPN"),
        QStringLiteral("You need to authenticate to access the Virtual Private Network “Büro”."),
        {
            { QStringLiteral("user"), QStringLiteral("Benutzername"), QStringLiteral("alice"), false, QString() },
            { QStringLiteral("Xauth password"), QStringLiteral("Passwort & PIN"), QString(), true, QString() },
            { QStringLiteral("IPSec secret"), QStringLiteral("组密码"), QStringLiteral("made-up-group"), true, QString() },
        },
    };
}

// Each form a prompt shows: "password", "userAndPwd", "tls", "vpn", "wired",
// or "fields" (vpnPluginForm), pre-filled as a caller does.
std::unique_ptr<TavroPasswordDialog> promptFor(const QString &form, const QString &userName, const QString &password)
{
    // This form brings its own values, so userName and password are not used for it.
    if (form == QLatin1String("fields")) {
        return std::make_unique<TavroPasswordDialog>(vpnPluginForm(), QStringLiteral("Büro"));
    }
    // A two-field form hands its own name to the dialog as the type, "wired" included. "password"
    // and "vpn" become the empty type, which has no user name.
    const bool twoFields = form == QLatin1String("userAndPwd") || form == QLatin1String("tls") || form == QLatin1String("wired");
    auto dialog = std::make_unique<TavroPasswordDialog>(twoFields ? form : QString(), QStringLiteral("Home"));
    if (form == QLatin1String("vpn")) {
        dialog->setConnectionKind(TavroPasswordDialog::Vpn);
    } else if (form == QLatin1String("wired")) {
        dialog->setConnectionKind(TavroPasswordDialog::Wired);
    }
    if (twoFields) {
        // A changed text makes the dialog judge "Connect" again, while setting an empty field to
        // empty changes nothing. An empty userName or password therefore leaves the dialog as if
        // the caller had not filled it in, which the rows of keyboardWalk_data() depend on.
        dialog->setUserName(userName);
    }
    dialog->setPassword(password);
    return dialog;
}

} // namespace

// Has no members that carry over from one test to the next: each run builds its own dialog and,
// where it needs one, its own Catalogue, which is gone at the end. Rows can therefore be run alone
// or in another order.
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
    void catalogues_data();
    void catalogues();
    void nothingClipped_data();
    void nothingClipped();
    void rightToLeft_data();
    void rightToLeft();
    void renderForms_data();
    void renderForms();
    void fieldForm();
    void fieldFormCompletion_data();
    void fieldFormCompletion();
    void accessibleNames_data();
    void accessibleNames();
    void keyboardWalk_data();
    void keyboardWalk();
    void keyboardAnswers_data();
    void keyboardAnswers();
};

void TestPasswordDialog::forms_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<ConnectionKind>("kind");
    QTest::addColumn<QSize>("dialogSize");
    QTest::addColumn<QSize>("passwordSize");
    QTest::addColumn<int>("passwordRowSpacing");

    // The second field makes the window 56 pixels higher, 339 instead of 283. The password row
    // keeps its sum of field width and spacing: 278 + 16 and 270 + 24 are both 294.
    QTest::newRow("password only") << QString() << TavroPasswordDialog::Wireless << QSize(446, 283) << QSize(278, 48) << 16;
    QTest::newRow("userAndPwd") << userAndPwd << TavroPasswordDialog::Wireless << QSize(446, 339) << QSize(270, 48) << 24;
    QTest::newRow("tls is the same two-field form") << tls << TavroPasswordDialog::Wireless << QSize(446, 339) << QSize(270, 48) << 24;
    // What asks changes words only.
    QTest::newRow("VPN, password only") << QString() << TavroPasswordDialog::Vpn << QSize(446, 283) << QSize(278, 48) << 16;
    QTest::newRow("wired 802.1X, userAndPwd") << userAndPwd << TavroPasswordDialog::Wired << QSize(446, 339) << QSize(270, 48) << 24;
}

void TestPasswordDialog::forms()
{
    QFETCH(QString, dialogType);
    QFETCH(QSize, dialogSize);
    QFETCH(QSize, passwordSize);
    QFETCH(int, passwordRowSpacing);
    QFETCH(ConnectionKind, kind);

    TavroPasswordDialog dialog(dialogType, QStringLiteral("Home"), nullptr);
    dialog.setConnectionKind(kind);
    const Form form(dialog);

    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(dialog.minimumSize(), dialogSize);
    QCOMPARE(dialog.maximumSize(), dialogSize);
    // The width is only an upper limit, as a long label may take some of it. The height is held
    // from both sides, by this maximum and by the minimum on the next line.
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
    // Input methods must stay on although the field is masked, or text that is composed through
    // one could not be entered.
    QVERIFY(form.password->testAttribute(Qt::WA_InputMethodEnabled));

    // Closing the only window must not end the agent.
    QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
    // The fixed-size hint replaces the dialog type set before; they are not combined.
    QVERIFY(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(dialog.windowType(), Qt::Window);

    QCOMPARE(form.title->font().pointSizeF(), 13.5);
    QCOMPARE(form.title->font().weight(), int(QFont::Bold));
    // The casts give the list one element type: a label and two buttons share QWidget but would
    // not be deduced to it.
    for (QWidget *normal : { static_cast<QWidget *>(form.tip), static_cast<QWidget *>(form.connect), static_cast<QWidget *>(form.cancel) }) {
        QCOMPARE(normal->font().pointSizeF(), 11.5);
        QCOMPARE(normal->font().weight(), int(QFont::Normal));
    }
    // 112 by 56, wider only where a language's word needs it (nothingClipped).
    for (const QPushButton *button : { form.connect, form.cancel }) {
        // A minimum width, unlike the height, which the next line holds at 56 from above as well.
        QCOMPARE(button->minimumSize(), QSize(112, 56));
        QCOMPARE(button->maximumHeight(), 56);
    }
    // Return answers "Connect" from any field.
    QVERIFY(form.connect->isDefault());

    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
             "Qt's SVG image-format plug-in is missing (Debian: libqt5svg5): the dialog shows no picture");
    // A null pixmap means that the file was not found or could not be drawn; the test above has
    // already ruled out a missing SVG plug-in.
    const QPixmap picture = form.picture->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    // Drawn for the screen's pixel ratio: sharp when the desktop scales.
    QCOMPARE(picture.devicePixelRatio(), dialog.devicePixelRatioF());
    // At a pixel ratio of 2 the pixmap has 96 by 96 pixels and still takes 48 by 48 in the layout.
    QCOMPARE(picture.size(), QSize(48, 48) * dialog.devicePixelRatioF());
}

void TestPasswordDialog::titleAndTip_data()
{
    QTest::addColumn<QList<ConnectionKind>>("kinds"); // set in this order
    QTest::addColumn<QString>("connectionID");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");

    const QString wifi = QStringLiteral("Wi-Fi authentication required");
    const QString wired = QStringLiteral("Wired authentication required");
    const QString vpn = QStringLiteral("VPN authentication required");
    using D = TavroPasswordDialog;
    QTest::newRow("Wi-Fi unless set") << QList<ConnectionKind>() << QStringLiteral("Home Wi-Fi") << wifi
                                      << QStringLiteral("Access wireless networks Home Wi-Fi needs password or encryption key");
    // The empty name leaves the two blanks around it standing, so the expected text has a double
    // blank.
    QTest::newRow("Wi-Fi, empty connection id") << QList<ConnectionKind>() << QString() << wifi
                                                << QStringLiteral("Access wireless networks  needs password or encryption key");
    QTest::newRow("wired 802.1X") << QList<ConnectionKind> { D::Wired } << QStringLiteral("Office LAN") << wired
                                  << QStringLiteral("Wired network Office LAN needs password");
    QTest::newRow("VPN") << QList<ConnectionKind> { D::Vpn } << QStringLiteral("Office VPN") << vpn
                         << QStringLiteral("VPN connection Office VPN needs password");
    // The name is put into a text that has a placeholder of its own. If the result went through
    // another arg(), the "%1" inside the name would be replaced too.
    QTest::newRow("VPN named with a placeholder and a percent sign")
        << QList<ConnectionKind> { D::Vpn } << QStringLiteral("%1 at 100%") << vpn << QStringLiteral("VPN connection %1 at 100% needs password");
    // Shown as rich text, this name would lose its tags and its entity; both must appear letter by
    // letter.
    QTest::newRow("name with markup shows as typed") << QList<ConnectionKind> { D::Wired } << QStringLiteral("<b>Lab</b> &amp; 1") << wired
                                                     << QStringLiteral("Wired network <b>Lab</b> &amp; 1 needs password");
    // Setting Wi-Fi after VPN must bring back the Wi-Fi texts and leave nothing of the VPN ones.
    QTest::newRow("the last kind set counts") << QList<ConnectionKind> { D::Vpn, D::Wireless } << QStringLiteral("Home") << wifi
                                              << QStringLiteral("Access wireless networks Home needs password or encryption key");
}

void TestPasswordDialog::titleAndTip()
{
    QFETCH(QList<ConnectionKind>, kinds);
    QFETCH(QString, connectionID);
    QFETCH(QString, title);
    QFETCH(QString, tip);

    TavroPasswordDialog dialog(QString(), connectionID, nullptr);
    // An empty list makes no call at all, which is how the "unless set" rows see the default kind.
    for (const ConnectionKind kind : kinds) {
        dialog.setConnectionKind(kind);
    }
    const Form form(dialog);
    // The window's title is the bare name in every kind; the kind changes only the bold title and
    // the tip.
    QCOMPARE(dialog.windowTitle(), connectionID);
    QCOMPARE(form.title->text(), title);
    QCOMPARE(form.tip->text(), tip);
    // A connection's name is the user's text, never markup.
    QCOMPARE(form.title->textFormat(), Qt::PlainText);
    QCOMPARE(form.tip->textFormat(), Qt::PlainText);
}

void TestPasswordDialog::typedAndPastedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    QString printableAscii;
    // Runs from the blank to the tilde, 0x20 to 0x7e, which makes 95 characters. 0x7f is DEL, a
    // control character, and has a row of its own below.
    for (char c = 0x20; c < 0x7f; ++c) {
        printableAscii += QLatin1Char(c);
    }

    QTest::newRow("typed blank") << QStringLiteral("pass word") << QString() << QStringLiteral("pass word");
    QTest::newRow("typed quotes") << QStringLiteral("\"it's\"") << QString() << QStringLiteral("\"it's\"");
    QTest::newRow("typed braces and bar") << QStringLiteral("{a|b}") << QString() << QStringLiteral("{a|b}");
    QTest::newRow("typed every printable ASCII character") << printableAscii << QString() << printableAscii;
    QTest::newRow("typed non-ASCII letters") << QStringLiteral("Grüße Ωμέγα жук") << QString() << QStringLiteral("Grüße Ωμέγα жук");
    // The literal is split because a hex escape takes all the hex digits that follow: "\x01c"
    // would be the one character 0x1c. Typed text arrives key by key, so only the control
    // character is lost and "abc" remains.
    QTest::newRow("typed control character dropped") << QStringLiteral("ab\x01"
                                                                       "c")
                                                     << QString() << QStringLiteral("abc");
    QTest::newRow("pasted blank, quotes, braces, bar") << QStringLiteral("x") << QStringLiteral(" \"'{}|") << QStringLiteral("x \"'{}|");
    QTest::newRow("pasted non-ASCII letters") << QStringLiteral("x") << QStringLiteral("çñäø€ключ") << QStringLiteral("xçñäø€ключ");
    // The character is a pair of UTF-16 surrogates, and both halves must get through.
    QTest::newRow("pasted character beyond the BMP") << QString() << QStringLiteral("key\U0001F511") << QStringLiteral("key\U0001F511");
    // A paste reaches the field as one piece and is taken or refused as one piece. The letters
    // around the control character are lost with it, and the field keeps its "x".
    QTest::newRow("pasted C0 control refused whole") << QStringLiteral("x")
                                                     << QStringLiteral("ab\x01"
                                                                       "cd")
                                                     << QStringLiteral("x");
    QTest::newRow("pasted tab refused") << QStringLiteral("x") << QStringLiteral("a\tb") << QStringLiteral("x");
    QTest::newRow("pasted DEL refused") << QStringLiteral("x") << QStringLiteral("a\x7f") << QStringLiteral("x");
    // U+0085 lies above ASCII, so a test for characters below the blank would let it pass.
    QTest::newRow("pasted C1 control refused") << QStringLiteral("x") << QStringLiteral("a\u0085") << QStringLiteral("x");
}

void TestPasswordDialog::typedAndPastedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    TavroPasswordDialog dialog(QString(), QStringLiteral("Home"), nullptr);
    // The Form goes away at the end of this line, but the field belongs to the dialog, so the
    // pointer stays good.
    QLineEdit *field = Form(dialog).password;
    typeText(field, typed);
    if (!pasted.isEmpty()) {
        // Without a seat the Wayland clipboard takes nothing, and Qt leaks what it was handed.
        if (onWayland()) {
            QSKIP("pasting needs the Wayland clipboard, which needs a seat: the headless compositor has none");
        }
        // The clipboard keeps its text after this run. That does no harm to later rows, as a row
        // without text to paste does not press Ctrl+V.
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
    // Filling in the user name must not move the focus; only setPassword() below does.
    QVERIFY(dialog.focusWidget() != form.userName);

    // A stored secret is shown as it is, even one the field would not let a user type.
    const QString stored = QStringLiteral("tab\there");
    // The text goes in through the program, not through the keyboard, so the check that refuses a
    // typed or pasted tab does not apply.
    dialog.setPassword(stored);
    QCOMPARE(dialog.getPassword(), stored);
    // Asks the dialog which child would have the focus. This is known before the window is shown,
    // whereas hasFocus() would be false here.
    QCOMPARE(dialog.focusWidget(), form.password);
}

void TestPasswordDialog::connectEnabling_data()
{
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<int>("minimum"); // 0: the default is kept
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");

    // Every row below types at least one character, which it must: until the first change
    // "Connect" is enabled whatever the fields hold.
    QTest::newRow("default minimum, 7 characters") << QString() << 0 << QString() << QStringLiteral("1234567") << false;
    QTest::newRow("default minimum, 8 characters") << QString() << 0 << QString() << QStringLiteral("12345678") << true;
    // Eight letters take 16 bytes in UTF-8. The row itself cannot tell a count of bytes that also
    // reaches 8; what it holds is that eight letters outside ASCII are enough.
    QTest::newRow("default minimum counts characters, not bytes") << QString() << 0 << QString() << QStringLiteral("ääääääää") << true;
    QTest::newRow("minimum 5 (WEP), 4 characters") << QString() << 5 << QString() << QStringLiteral("1234") << false;
    QTest::newRow("minimum 5 (WEP), 5 characters") << QString() << 5 << QString() << QStringLiteral("12345") << true;
    QTest::newRow("minimum 1 (VPN), 1 character") << QString() << 1 << QString() << QStringLiteral("7") << true;
    QTest::newRow("minimum 1 (VPN), 7 characters") << QString() << 1 << QString() << QStringLiteral("1234567") << true;
    QTest::newRow("userAndPwd, user name only") << userAndPwd << 0 << QStringLiteral("alice") << QString() << false;
    QTest::newRow("userAndPwd, password only") << userAndPwd << 0 << QString() << QStringLiteral("secret") << false;
    // The default minimum of 8 does not apply to the two-field form, where one character in each
    // field is enough.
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
    // The minimum is set before anything is typed, so the typing alone brings about the result.
    if (minimum > 0) {
        dialog.setPasswordMinimumLength(minimum);
    }
    const Form form(dialog);
    if (form.userName) {
        // An empty text sends no key at all, so the field stays untouched and is not set to an
        // empty value.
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
    // The button follows the length both ways: seven characters disable it, the eighth enables it,
    // and Backspace takes it back to seven.
    typeText(form.password, QStringLiteral("1234567"));
    QVERIFY(!form.connect->isEnabled());
    typeText(form.password, QStringLiteral("8"));
    QVERIFY(form.connect->isEnabled());
    QTest::keyClick(form.password, Qt::Key_Backspace);
    QVERIFY(!form.connect->isEnabled());

    // A pre-filled WEP key is judged again when the caller lowers the minimum.
    dialog.setPassword(QStringLiteral("abcde"));
    QVERIFY(!form.connect->isEnabled());
    // No edit happens between the two checks: the new minimum is applied to the five characters
    // already there, which had failed against 8.
    dialog.setPasswordMinimumLength(5);
    QVERIFY(form.connect->isEnabled());
    // The empty text is a real change here, from five characters to none, so the field is judged
    // and found wanting. In an untouched field the same call would change nothing.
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
    // The filled field does not save the answer: either field being empty makes login() refuse.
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
    // Counts from here on, with the dialog already shown, so it sees just what login() does.
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);

    // Invoked directly: "Connect" is disabled for most of these rows.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "login"));

    // The dialog lives in this thread, so invokeMethod() has run login() to its end and nothing
    // needs waiting for.
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(dialog.getPassword(), password);
    } else {
        // A refused answer empties both fields, the one that was filled in as well: in the row
        // with only "alice", the user name is gone too. Typing then starts again at the first
        // field.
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

    // Two forms times four ways to end the dialog give eight rows.
    for (const QString &type : { QString(), userAndPwd }) {
        const QByteArray form = type.isEmpty() ? "password only" : "userAndPwd";
        // newRow() keeps its own copy of the name, so the temporary byte array may go at the end
        // of the line.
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
    // Qt sends this signal when the last window that counts for quitting is closed. The dialog has
    // switched off WA_QuitOnClose, so none must come.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Neither Rejected (0) nor Accepted (1), so a dialog whose exec() did not return cannot pass
    // for an answered one.
    int result = -1;
    // Two steps are needed because exec() blocks. The outer timer fires once the application's
    // loop runs; it sets the inner timer and enters exec(). The inner one then fires in the
    // dialog's own loop, when the window is open and can take a key, a click or a close.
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
        // Returns after the inner timer has acted, still within the application's loop.
        result = dialog.exec();
        // Leaves the loop through a further timer with a code of its own. Had the closing dialog
        // made the application quit, the loop would have ended with 0 and not with 42.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(stillRunning); });
    });

    QCOMPARE(QCoreApplication::exec(), stillRunning);
    QCOMPARE(result, expected);
    QCOMPARE(lastWindowClosed.count(), 0);
}

void TestPasswordDialog::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<ConnectionKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");

    using D = TavroPasswordDialog;
    // The expected texts are written out, not read from the catalogue, so a changed translation
    // fails here until its row is changed as well.
    QTest::newRow("en Wi-Fi") << QStringLiteral("en") << D::Wireless << QStringLiteral("Wi-Fi authentication required")
                              << QStringLiteral("Access wireless networks Büro 2 needs password or encryption key");
    QTest::newRow("en wired") << QStringLiteral("en") << D::Wired << QStringLiteral("Wired authentication required")
                              << QStringLiteral("Wired network Büro 2 needs password");
    QTest::newRow("en VPN") << QStringLiteral("en") << D::Vpn << QStringLiteral("VPN authentication required")
                            << QStringLiteral("VPN connection Büro 2 needs password");
    QTest::newRow("de Wi-Fi") << QStringLiteral("de") << D::Wireless << QStringLiteral("WLAN-Anmeldung notwendig")
                              << QStringLiteral("Das Funknetz Büro 2 braucht ein Passwort oder einen Schlüssel");
    QTest::newRow("de wired") << QStringLiteral("de") << D::Wired << QStringLiteral("LAN-Anmeldung notwendig")
                              << QStringLiteral("Das kabelgebundene Netz Büro 2 braucht ein Passwort");
    QTest::newRow("de VPN") << QStringLiteral("de") << D::Vpn << QStringLiteral("VPN-Anmeldung notwendig")
                            << QStringLiteral("Die VPN-Verbindung Büro 2 braucht ein Passwort");
    QTest::newRow("zh_CN Wi-Fi") << QStringLiteral("zh_CN") << D::Wireless << QStringLiteral("需要 Wi-Fi 认证")
                                 << QStringLiteral("访问无线网络 Büro 2 需要密码或加密密钥");
    QTest::newRow("zh_CN wired") << QStringLiteral("zh_CN") << D::Wired << QStringLiteral("需要有线网络认证") << QStringLiteral("有线网络 Büro 2 需要密码");
    QTest::newRow("zh_CN VPN") << QStringLiteral("zh_CN") << D::Vpn << QStringLiteral("需要 VPN 认证") << QStringLiteral("VPN 连接 Büro 2 需要密码");
}

void TestPasswordDialog::catalogues()
{
    QFETCH(QString, language);
    QFETCH(ConnectionKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, tip);

    // Stands before the dialogs, and outlives them, because they are made inside the loop below.
    const Catalogue catalogue(language);
    if (!catalogue.isLoaded()) {
        QSKIP("the catalogue was not built (Qt Linguist tools missing)");
    }
    // Both forms are checked, as the title and tip depend on the kind and not on the number of
    // fields.
    for (const QString &dialogType : { QString(), userAndPwd }) {
        TavroPasswordDialog dialog(dialogType, QStringLiteral("Büro 2"), nullptr);
        dialog.setConnectionKind(kind);
        const Form form(dialog);
        QCOMPARE(form.title->text(), title);
        QCOMPARE(form.tip->text(), tip);
        if (language != QLatin1String("en")) {
            const QString all = form.texts().join(QLatin1Char('\n'));
            // Looks for parts of words and ignores case, so "User Name:" would be caught too. The
            // German "Passwort" gets through because it differs in its last letter. A name with
            // one of these words in it could not be used for the connection.
            for (const char *english : { "authentication", "needs", "password", "user name", "Connect", "Cancel" }) {
                QVERIFY2(!all.contains(QLatin1String(english), Qt::CaseInsensitive), english);
            }
        }

        // Every text fits the fixed-size window: the title on its line, the tip on its two.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The title stands on one line, so its preferred width must fit the width it got.
        QVERIFY2(form.title->sizeHint().width() <= form.title->width(),
                 qPrintable(QStringLiteral("the title needs %1 pixels, has %2").arg(form.title->sizeHint().width()).arg(form.title->width())));
        // Asks how high the tip would be at the width it really has, and compares that with its
        // height.
        QVERIFY2(form.tip->heightForWidth(form.tip->width()) <= form.tip->height(), "the tip needs more than two lines");
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            if (widget->isVisible() && widget->parentWidget() == &dialog) {
                QVERIFY2(dialog.rect().contains(widget->geometry()), qPrintable(widget->metaObject()->className()));
            }
        }
    }
}

void TestPasswordDialog::nothingClipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("prompt");

    // The names and the number of prompts are all that is used here, so the connection's name may
    // be empty.
    const auto prompts = everyPrompt(QString());
    for (const QString &language : languages()) {
        for (int i = 0; i < prompts.size(); ++i) {
            // A row stores the prompt's place in the list, and nothingClipped() builds the list
            // anew and looks there. The order and length of the list must therefore not depend on
            // the connection's name or on the language.
            QTest::addRow("%s %s", qPrintable(language), qPrintable(prompts.at(i).first)) << language << i;
        }
    }
}

// In every language, every prompt's labels and buttons get the room their
// texts need: long words (German, Russian) wrap and the window grows. The suite
// runs again at twice the scale, where fonts and layout round differently.
void TestPasswordDialog::nothingClipped()
{
    QFETCH(QString, language);
    QFETCH(int, prompt);

    const Catalogue catalogue(language);
    // Fails and does not skip, unlike catalogues(): languages() names what the build claims to
    // have, so a catalogue that is missing here is an error.
    QVERIFY2(catalogue.isLoaded(), qPrintable(language));
    // Made after the catalogue is loaded, so its texts are translated. The list is gone after this
    // line, but the dialog is owned by the pointer.
    const auto dialog = everyPrompt(QStringLiteral("Büro-Netz im 2. Stock (Gäste)")).at(prompt).second();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList clipped = clippedIn(*dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // The Caps Lock line shows only while Caps Lock is on: its room is checked hidden.
    const CapsLockLine *capsLock = dialog->findChild<CapsLockLine *>();
    QVERIFY(capsLock);
    QVERIFY2(capsLock->sizeHint().width() <= capsLock->width() && capsLock->sizeHint().height() <= capsLock->height(), qPrintable(capsLock->text()));
}

void TestPasswordDialog::rightToLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // The left-to-right rows are the counter-check: there the same comparisons must come out the
    // other way round.
    QTest::newRow("en") << QStringLiteral("en") << Qt::LeftToRight;
    QTest::newRow("de") << QStringLiteral("de") << Qt::LeftToRight;
    QTest::newRow("ja") << QStringLiteral("ja") << Qt::LeftToRight;
    QTest::newRow("ar") << QStringLiteral("ar") << Qt::RightToLeft;
    QTest::newRow("he") << QStringLiteral("he") << Qt::RightToLeft;
}

// Arabic and Hebrew mirror the window: the picture on the right of the title, each
// label on the right of its field, "Connect" left of "Cancel".
void TestPasswordDialog::rightToLeft()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);

    {
        const Catalogue catalogue(language);
        // Loading the catalogue alone has turned the application round; the test sets no direction
        // itself.
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        TavroPasswordDialog dialog(userAndPwd, QStringLiteral("Büro"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const Form form(dialog);
        QCOMPARE(dialog.layoutDirection(), direction);
        const bool mirrored = direction == Qt::RightToLeft;
        // Each comparison is held against the flag, so a row checks both outcomes: in Arabic the
        // picture must be on the right of the title, in English it must not.
        QCOMPARE(form.picture->x() > form.title->x(), mirrored);
        QCOMPARE(form.connect->x() < form.cancel->x(), mirrored);
        for (QLineEdit *field : { static_cast<QLineEdit *>(form.password), form.userName }) {
            // Form keeps no pointers to the fields' labels, so the label is reached through the
            // field's accessible relation, the same link that a screen reader follows.
            const QLabel *label = qobject_cast<QLabel *>(QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label).value(0).first->object());
            QVERIFY(label);
            QCOMPARE(label->x() > field->x(), mirrored);
        }
        if (mirrored) {
            QVERIFY2(clippedIn(dialog).isEmpty(), qPrintable(clippedIn(dialog).join(QLatin1Char('\n'))));
        }
    }
    // Without the catalogue the direction is Qt's default again.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestPasswordDialog::renderForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialogType");
    QTest::addColumn<ConnectionKind>("kind");
    QTest::addColumn<QString>("connectionID");
    QTest::addColumn<QSize>("size");

    // Texts of other lengths may take more lines: the window grows from the English size.
    for (const QString &language : languages()) {
        // The row's name is also the file name of its picture, "passworddialog-en-vpn.png" for
        // example. renderForms() reads it back from the test's tag, so the name must stay fit for
        // a file.
        const auto row = [&](const char *form) -> QTestData & {
            return QTest::addRow("passworddialog-%s-%s.png", qPrintable(language), form);
        };
        const bool english = language == QLatin1String("en");
        // An invalid QSize() means "do not check": translations may need more lines, so just the
        // English sizes are fixed.
        row("password") << language << QString() << TavroPasswordDialog::Wireless << QStringLiteral("Home Wi-Fi") << (english ? QSize(446, 283) : QSize());
        row("userandpwd") << language << userAndPwd << TavroPasswordDialog::Wireless << QStringLiteral("Campus Wi-Fi") << (english ? QSize(446, 339) : QSize());
        row("vpn") << language << QString() << TavroPasswordDialog::Vpn << QStringLiteral("Office VPN") << (english ? QSize(446, 283) : QSize());
        row("wired") << language << userAndPwd << TavroPasswordDialog::Wired << QStringLiteral("Office LAN") << (english ? QSize(446, 339) : QSize());
    }
}

void TestPasswordDialog::renderForms()
{
    QFETCH(QString, language);
    QFETCH(QString, dialogType);
    QFETCH(ConnectionKind, kind);
    QFETCH(QString, connectionID);
    QFETCH(QSize, size);

    const Catalogue catalogue(language);
    if (!catalogue.isLoaded()) {
        QSKIP("the catalogue was not built (Qt Linguist tools missing)");
    }
    TavroPasswordDialog dialog(dialogType, connectionID, nullptr);
    dialog.setConnectionKind(kind);
    // The one-field form has no user name to fill in.
    if (!dialogType.isEmpty()) {
        dialog.setUserName(QStringLiteral("alice"));
    }
    dialog.setPassword(QStringLiteral("made-up secret"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A default QSize is -1 by -1 and not valid, which tells it from a size to be compared.
    if (size.isValid()) {
        QCOMPARE(dialog.size(), size);
    }

    // At twice the scale the picture doubles, its layout unchanged.
    const QImage image = dialog.grab().toImage();
    // grab() draws in device pixels: a window of 446 by 283 gives 892 by 566 at twice the scale.
    QCOMPARE(image.size(), dialog.size() * dialog.devicePixelRatioF());
    const QString path = renderPath(QString::fromLatin1(QTest::currentDataTag()), dialog.devicePixelRatioF());
    // An earlier picture of the same name is overwritten. save() returns false if the folder is
    // missing or cannot be written, and the message then names the path.
    QVERIFY2(image.save(path), qPrintable(path));
}

void TestPasswordDialog::fieldForm()
{
    // The description is longer than the one in vpnPluginForm(), so that it needs more than a
    // tip's two lines.
    const DialogForm form {
        QStringLiteral("Authenticate VPN"),
        QStringLiteral("You need to authenticate to access the Virtual Private Network “Büro”. A longer description wraps onto more lines than a tip has."),
        {
            { QStringLiteral("user"), QStringLiteral("Benutzername"), QStringLiteral("alice"), false, QString() },
            { QStringLiteral("Xauth password"), QStringLiteral("Passwort"), QString(), true, QString() },
            { QStringLiteral("IPSec secret"), QStringLiteral("组密码"), QStringLiteral("made-up-group"), true, QString() },
        },
    };
    TavroPasswordDialog dialog(form, QStringLiteral("Büro"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The fields stand in the form's order, each beside its label, secrets masked.
    QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
    // findChildren() goes by the order of the object tree, while the test is about the order on
    // the screen, so the fields are sorted by their tops.
    std::sort(edits.begin(), edits.end(), [](QLineEdit *a, QLineEdit *b) { return a->geometry().top() < b->geometry().top(); });
    QCOMPARE(edits.size(), 3);
    QCOMPARE(edits.at(0)->echoMode(), QLineEdit::Normal);
    QVERIFY(!qobject_cast<tavrokit::TPasswordEdit *>(edits.at(0)));
    QCOMPARE(edits.at(1)->echoMode(), QLineEdit::Password);
    QVERIFY(qobject_cast<tavrokit::TPasswordEdit *>(edits.at(2))->isEchoModeBtnVisible());
    QCOMPARE(edits.at(0)->text(), QStringLiteral("alice"));
    QCOMPARE(edits.at(2)->text(), QStringLiteral("made-up-group"));
    QStringList labels;
    for (QLineEdit *edit : edits) {
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            // A label belongs to a field when their centres are at the same height. The title and
            // the tip lie above the fields and match none, so three labels in the right order also
            // prove that no field has two.
            if (label->geometry().center().y() == edit->geometry().center().y()) {
                labels << label->text();
            }
        }
    }
    QCOMPARE(labels, (QStringList { QStringLiteral("Benutzername"), QStringLiteral("Passwort"), QStringLiteral("组密码") }));
    // The first empty field is where typing starts; the whole description shows.
    QCOMPARE(dialog.focusWidget(), edits.at(1));
    // Used for the title, the tip and the buttons. The fields come from the sorted list, since
    // Form tells apart just one password field and one other edit.
    const Form frame(dialog);
    QCOMPARE(frame.title->text(), form.title);
    QCOMPARE(frame.tip->text(), form.description);
    // The tip must have grown with the text: its height may not be less than the text needs at the
    // tip's width.
    QVERIFY(frame.tip->height() >= frame.tip->heightForWidth(frame.tip->width()));
    for (QLineEdit *edit : edits) {
        QVERIFY2(dialog.rect().contains(edit->geometry()), "a field leaves the window");
    }

    // Nothing has been typed yet, but "Connect" is already disabled, unlike in the plain password
    // form: a field list is judged from the start, and its second field is empty.
    QVERIFY(!frame.connect->isEnabled());
    typeText(edits.at(1), QStringLiteral("made-up-Päss"));
    QVERIFY(frame.connect->isEnabled());
    // The click is delivered and handled before the call returns, so the result can be read at
    // once.
    QTest::mouseClick(frame.connect, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QMap<QString, QString> expected {
        { QStringLiteral("user"), QStringLiteral("alice") },
        { QStringLiteral("Xauth password"), QStringLiteral("made-up-Päss") },
        { QStringLiteral("IPSec secret"), QStringLiteral("made-up-group") },
    };
    // The values are read after the dialog has closed. They include those the user left as they
    // were, each under the key that came with its field.
    QCOMPARE(dialog.fieldValues(), expected);

    // The dialog is hidden by now. grab() has the widgets paint themselves, so it does not need
    // them on the screen.
    const QImage image = dialog.grab().toImage();
    const QString path = renderPath(QStringLiteral("passworddialog-fields.png"), dialog.devicePixelRatioF());
    QVERIFY2(image.save(path), qPrintable(path));
}

void TestPasswordDialog::fieldFormCompletion_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("complete");

    // The pattern works in two ways: a key that cannot lead to a match is refused, and "Connect"
    // waits until the whole text matches. "123" may therefore stand in the field but is not yet an
    // answer.
    const QString pin = QStringLiteral("[0-9]{4,8}");
    QTest::newRow("any text") << QString() << QStringLiteral("x y") << QStringLiteral("x y") << true;
    // Without a pattern the rule against control characters still holds.
    QTest::newRow("control character refused") << QString() << QStringLiteral("a\x01") << QStringLiteral("a") << true;
    QTest::newRow("PIN, 3 digits") << pin << QStringLiteral("123") << QStringLiteral("123") << false;
    QTest::newRow("PIN, 4 digits") << pin << QStringLiteral("1234") << QStringLiteral("1234") << true;
    // The letter is dropped on its own and the typing goes on: of "12a34" the four digits remain,
    // and they are enough.
    QTest::newRow("PIN, letters refused") << pin << QStringLiteral("12a34") << QStringLiteral("1234") << true;
    // The ninth digit could not be part of a match, so the field stops at eight and is still
    // complete.
    QTest::newRow("PIN, 9th digit refused") << pin << QStringLiteral("123456789") << QStringLiteral("12345678") << true;
}

void TestPasswordDialog::fieldFormCompletion()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, complete);

    const DialogForm form { QStringLiteral("PIN"), QString(), { { QStringLiteral("pin"), QStringLiteral("PIN"), QString(), true, pattern } } };
    TavroPasswordDialog dialog(form, QStringLiteral("Mobile"));
    const Form frame(dialog);
    typeText(frame.password, typed);
    QCOMPARE(frame.password->text(), kept);
    QCOMPARE(frame.connect->isEnabled(), complete);
    // A click on a disabled button does nothing. The dialog was not closed in that case, and
    // result() is still 0, which is the value of Rejected.
    QTest::mouseClick(frame.connect, Qt::LeftButton);
    QCOMPARE(dialog.result(), complete ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void TestPasswordDialog::accessibleNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("fields"); // top to bottom
    QTest::addColumn<QStringList>("eye"); // before and after a press
    QTest::addColumn<QStringList>("buttons"); // Cancel, Connect

    const QString wifi = QStringLiteral("Wi-Fi authentication required");
    const QString wifiTip = QStringLiteral("Access wireless networks Home needs password or encryption key");
    const QStringList password { QStringLiteral("password") };
    const QStringList userAndPassword { QStringLiteral("user name"), QStringLiteral("password") };
    const QStringList eye { QStringLiteral("Show password"), QStringLiteral("Hide password") };
    const QStringList buttons { QStringLiteral("Cancel"), QStringLiteral("Connect") };
    const auto row = [](const char *name) -> QTestData & {
        return QTest::newRow(name);
    };
    row("password only") << QStringLiteral("en") << QStringLiteral("password") << wifi << wifiTip << password << eye << buttons;
    row("userAndPwd") << QStringLiteral("en") << QStringLiteral("userAndPwd") << wifi << wifiTip << userAndPassword << eye << buttons;
    row("tls") << QStringLiteral("en") << QStringLiteral("tls") << wifi << wifiTip << userAndPassword << eye << buttons;
    row("VPN") << QStringLiteral("en") << QStringLiteral("vpn") << QStringLiteral("VPN authentication required")
               << QStringLiteral("VPN connection Home needs password") << password << eye << buttons;
    row("wired 802.1X") << QStringLiteral("en") << QStringLiteral("wired") << QStringLiteral("Wired authentication required")
                        << QStringLiteral("Wired network Home needs password") << userAndPassword << eye << buttons;
    // A single "&" in a label or button text can be taken for a shortcut mark and disappear. The
    // plugin's text must be read out with it.
    row("field list, with a plugin's \"&\"") << QStringLiteral("en") << QStringLiteral("fields") << vpnPluginForm().title << vpnPluginForm().description
                                             << QStringList { QStringLiteral("Benutzername"), QStringLiteral("Passwort & PIN"), QStringLiteral("组密码") }
                                             << eye << buttons;
    row("userAndPwd in German") << QStringLiteral("de") << QStringLiteral("userAndPwd") << QStringLiteral("WLAN-Anmeldung notwendig")
                                << QStringLiteral("Das Funknetz Home braucht ein Passwort oder einen Schlüssel")
                                << QStringList { QStringLiteral("Benutzername"), QStringLiteral("Passwort") }
                                << QStringList { QStringLiteral("Passwort zeigen"), QStringLiteral("Passwort verbergen") }
                                << QStringList { QStringLiteral("Abbrechen"), QStringLiteral("Verbinden") };
    row("VPN in Chinese") << QStringLiteral("zh_CN") << QStringLiteral("vpn") << QStringLiteral("需要 VPN 认证") << QStringLiteral("VPN 连接 Home 需要密码")
                          << QStringList { QStringLiteral("密码") } << QStringList { QStringLiteral("显示密码"), QStringLiteral("隐藏密码") }
                          << QStringList { QStringLiteral("取消"), QStringLiteral("连接") };
}

void TestPasswordDialog::accessibleNames()
{
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, eye);
    QFETCH(QStringList, buttons);

    const Catalogue catalogue(language);
    if (!catalogue.isLoaded()) {
        QSKIP("the catalogue was not built (Qt Linguist tools missing)");
    }
    // Declared after the catalogue and so destroyed before it, while the translation is still
    // installed.
    const auto dialog = promptFor(form, QStringLiteral("alice"), QStringLiteral("made-up-known"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // The window is announced by its title and the text under it, not by the connection's name alone.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(dialog.get());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), title);
    QCOMPARE(window->text(QAccessible::Description), description);

    QStringList names;
    for (QLineEdit *edit : fieldsOf(*dialog)) {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(field->role(), QAccessible::EditableText);
        names << field->text(QAccessible::Name);
        // Each field is labelled by its label, which a reader can follow both ways.
        const auto labels = field->relations(QAccessible::Label);
        // Exactly one: a second label would make a reader announce the field twice, and none would
        // leave it without a name.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), names.last());
        // Interfaces are kept in a cache, one per object, so following the link back must give the
        // very same pointer.
        QCOMPARE(labels.first().first->relations(QAccessible::Labelled).value(0).first, field);

        auto *secret = qobject_cast<tavrokit::TPasswordEdit *>(edit);
        // Must be set for secrets and for nothing else; a user name marked as a password would not
        // be read out.
        QCOMPARE(field->state().passwordEdit, secret != nullptr);
        if (!secret) {
            continue;
        }
        // A secret is read out masked, never as its text.
        if (!secret->text().isEmpty()) {
            QVERIFY2(!field->text(QAccessible::Value).contains(secret->text()), "a screen reader would read the secret aloud");
        }

        // The eye is named for what pressing it does, and its tool tip says the same.
        QToolButton *button = secret->findChild<QToolButton *>();
        QAccessibleInterface *eyeButton = QAccessible::queryAccessibleInterface(button);
        QVERIFY(eyeButton->state().checkable);
        QCOMPARE(eyeButton->text(QAccessible::Name), eye.at(0));
        QCOMPARE(button->toolTip(), eye.at(0));
        // Presses the eye as a screen reader would, without mouse or keyboard. The press can take
        // effect a little later, once events are handled, so the echo mode is waited for.
        eyeButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(secret->echoMode(), QLineEdit::Normal);
        QVERIFY(eyeButton->state().checked);
        QCOMPARE(eyeButton->text(QAccessible::Name), eye.at(1));
        QCOMPARE(button->toolTip(), eye.at(1));
        // Pressed a second time, so that the name must change back along with the masking.
        eyeButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(secret->echoMode(), QLineEdit::Password);
        QCOMPARE(eyeButton->text(QAccessible::Name), eye.at(0));
    }
    // Compared as whole lists, so a field too many, too few or out of order fails as well.
    QCOMPARE(names, fields);

    const Form frame(*dialog);
    QCOMPARE((QStringList { spokenName(frame.cancel), spokenName(frame.connect) }), buttons);
}

void TestPasswordDialog::keyboardWalk_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("walk"); // where the focus is first, then after each Tab

    const QString userName = QStringLiteral("user name");
    const QString password = QStringLiteral("password");
    const QString cancel = QStringLiteral("Cancel");
    const QString connect = QStringLiteral("Connect");
    // "Connect" is among the stops although the field is empty: setting an empty text is no
    // change, so the form has not been judged yet.
    QTest::newRow("password only, empty") << QStringLiteral("password") << QString() << QString() << QStringList { password, cancel, connect, password };
    QTest::newRow("password only, known") << QStringLiteral("vpn") << QString() << QStringLiteral("made-up-known")
                                          << QStringList { password, cancel, connect, password };
    // Untouched like the form above, so "Connect" is still enabled, and the focus starts in the
    // first field.
    QTest::newRow("userAndPwd, both empty") << QStringLiteral("userAndPwd") << QString() << QString()
                                            << QStringList { userName, password, cancel, connect, userName };
    // "Connect" is disabled until the answer is complete, and Tab passes it by.
    QTest::newRow("userAndPwd, user name known") << QStringLiteral("userAndPwd") << QStringLiteral("alice") << QString()
                                                 << QStringList { password, cancel, userName, password };
    // The focus goes to the field that is still empty, even though it comes first and the other
    // was filled in last.
    QTest::newRow("tls, password known, user name empty")
        << QStringLiteral("tls") << QString() << QStringLiteral("made-up-known") << QStringList { userName, password, cancel, userName };
    // With nothing left to fill in, the focus starts in the password field, where a refused
    // password is corrected.
    QTest::newRow("wired, both known (asked again)") << QStringLiteral("wired") << QStringLiteral("alice") << QStringLiteral("made-up-known")
                                                     << QStringList { password, cancel, connect, userName, password };
    QTest::newRow("field list")
        << QStringLiteral("fields") << QString() << QString()
        << QStringList { QStringLiteral("Passwort & PIN"), QStringLiteral("组密码"), cancel, QStringLiteral("Benutzername"), QStringLiteral("Passwort & PIN") };
}

void TestPasswordDialog::keyboardWalk()
{
    QFETCH(QString, form);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QStringList, walk);

    const auto dialog = promptFor(form, userName, password);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The first entry is the focus before the first Tab, so a walk of four names takes three key
    // presses.
    QStringList walked { spokenName(dialog->focusWidget()) };
    while (walked.size() < walk.size()) {
        // Tab is sent to whichever widget has the focus now, and the focus has moved by the time
        // the call returns, so the next line can name the new one.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        walked << spokenName(dialog->focusWidget());
    }
    QCOMPARE(walked, walk);
}

void TestPasswordDialog::keyboardAnswers_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("keys"); // text typed where the focus is, or <Tab>, <Return>, <Escape>
    QTest::addColumn<int>("result"); // -1: still open

    const QString tab = QStringLiteral("<Tab>");
    const QString enter = QStringLiteral("<Return>");
    const QString escape = QStringLiteral("<Escape>");
    const int open = -1;
    // Copied into int because a data row takes just the type its column was declared with, and an
    // enumerator would not match int.
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    // "made-up-1" has nine characters and "made-up" has seven, one on each side of the default
    // minimum of 8.
    QTest::newRow("password only: a valid key, Return connects")
        << QStringLiteral("password") << QStringList { QStringLiteral("made-up-1"), enter } << accepted;
    QTest::newRow("password only: 7 characters, Return does nothing") << QStringLiteral("password") << QStringList { QStringLiteral("made-up"), enter } << open;
    // "Connect" is still enabled in this untouched form, so Return does reach login(), which
    // refuses the empty password and leaves the dialog open.
    QTest::newRow("password only: Return on an empty field does nothing") << QStringLiteral("vpn") << QStringList { enter } << open;
    QTest::newRow("userAndPwd: user name, Tab, password, Return connects")
        << QStringLiteral("userAndPwd") << QStringList { QStringLiteral("alice"), tab, QStringLiteral("made-up-pw"), enter } << accepted;
    // Here Return meets a disabled "Connect": typing the user name was a change, and the password
    // is missing.
    QTest::newRow("userAndPwd: no password, Return does nothing") << QStringLiteral("userAndPwd") << QStringList { QStringLiteral("alice"), enter } << open;
    QTest::newRow("Escape cancels") << QStringLiteral("userAndPwd") << QStringList { QStringLiteral("alice"), escape } << rejected;
    // A button that has the focus answers Return itself, before the default button gets it.
    QTest::newRow("Return on Cancel cancels") << QStringLiteral("password") << QStringList { QStringLiteral("made-up-1"), tab, enter } << rejected;
    QTest::newRow("Return on Connect connects") << QStringLiteral("password") << QStringList { QStringLiteral("made-up-1"), tab, tab, enter } << accepted;
    QTest::newRow("field list: the empty field filled, Return connects")
        << QStringLiteral("fields") << QStringList { QStringLiteral("made-up-Päss"), enter } << accepted;
    QTest::newRow("field list: Escape cancels") << QStringLiteral("fields") << QStringList { escape } << rejected;
}

void TestPasswordDialog::keyboardAnswers()
{
    QFETCH(QString, form);
    QFETCH(QStringList, keys);
    QFETCH(int, result);

    // The fields start empty, so the keys go first to the field where a user would begin to type.
    const auto dialog = promptFor(form, QString(), QString());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // A text that is listed here is pressed as a key; the rest is typed letter by letter.
    const QMap<QString, Qt::Key> named { { QStringLiteral("<Tab>"), Qt::Key_Tab },
                                         { QStringLiteral("<Return>"), Qt::Key_Return },
                                         { QStringLiteral("<Escape>"), Qt::Key_Escape } };
    for (const QString &key : keys) {
        // Asked again for every key, since a Tab before it may have moved the focus. In the rows
        // the key that can close the dialog comes last, so nothing is sent to a closed one.
        QWidget *focus = dialog->focusWidget();
        if (named.contains(key)) {
            QTest::keyClick(focus, named.value(key));
        } else {
            typeText(focus, key);
        }
    }
    // The signal carries the dialog's result. If it did not come, the dialog is still open and -1
    // matches the rows that expect this.
    QCOMPARE(finished.isEmpty() ? -1 : finished.constFirst().constFirst().toInt(), result);
    QCOMPARE(dialog->isVisible(), result == -1);
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
