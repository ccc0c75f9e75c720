// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavropassworddialog.h"

#include "prompt/capslockline.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
constexpr int fieldHeight = 48;
// Rows of a form follow each other as the user name and password rows do.
constexpr int fieldRowSpacing = 8;
constexpr int tipWidth = 328;
constexpr int tipHeight = 48;
constexpr int dialogWidth = 446;
constexpr int buttonWidth = 112;
// What a label may take beside its field before it wraps.
constexpr int wrappedLabelWidth = 160;

QFont titleFont()
{
    QFont font;
    font.setPointSizeF(13.5);
    font.setWeight(QFont::Bold);
    return font;
}

QFont normalFont()
{
    QFont font;
    font.setPointSizeF(11.5);
    font.setWeight(QFont::Normal);
    return font;
}

// Any character but control characters: Wi-Fi passphrases may hold blanks and
// quotes, 802.1X and VPN passwords any letter.
const QString passwordPattern = QStringLiteral("^[^\\x0000-\\x001f\\x007f-\\x009f]+$");
// The same for a form's fields, in QRegularExpression's syntax.
const QString anyTextPattern = QStringLiteral("[^\\x{0000}-\\x{001f}\\x{007f}-\\x{009f}]*");

// A label too long for its place beside a field (a token's name, a language's
// longer words) takes lines of a fixed width; returns by how much its row
// then outgrows the field.
int wrapBesideField(QLabel *label)
{
    if (label->sizeHint().width() <= wrappedLabelWidth) {
        return 0;
    }
    label->setWordWrap(true);
    label->setFixedWidth(wrappedLabelWidth);
    const int height = label->heightForWidth(wrappedLabelWidth);
    label->setFixedHeight(height);
    return qMax(0, height - fieldHeight);
}

// Drawn for the screen's pixel ratio, so that the picture stays sharp on a
// scaled desktop instead of being blown up from 48 pixels.
QPixmap pictureFor(qreal pixelRatio)
{
    QImageReader reader(QStringLiteral(":/authorize.svg"));
    reader.setScaledSize(QSize(48, 48) * pixelRatio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}
} // namespace

TavroPasswordDialog::TavroPasswordDialog(QString dialogType, QString connectionID, QWidget *parent)
    : QDialog(parent)
    , dialogType(std::move(dialogType))
    , connectionID(std::move(connectionID))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Dialog);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("tavro-network")));
    setWindowTitle(this->connectionID);
    initUI(this->dialogType);
    addCapsLockLine();
    setWindowFlags(Qt::MSWindowsFixedSizeDialogHint);
    connectButtons();
    setUpKeyboard();
}

TavroPasswordDialog::TavroPasswordDialog(const DialogForm &form, QString connectionID, QWidget *parent)
    : QDialog(parent)
    , connectionID(std::move(connectionID))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Dialog);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("tavro-network")));
    setWindowTitle(this->connectionID);
    initFormUI(form);
    addCapsLockLine();
    setWindowFlags(Qt::MSWindowsFixedSizeDialogHint);
    connectButtons();
    setUpKeyboard();
    // Typing starts in the first field unless one is empty (showEvent).
    if (!m_formEdits.isEmpty()) {
        m_formEdits.constFirst().second->setFocus(Qt::OtherFocusReason);
    }
}

void TavroPasswordDialog::connectButtons()
{
    connect(m_connectBtn, &QPushButton::clicked, this, &TavroPasswordDialog::login);
    connect(m_exitBtn, &QPushButton::clicked, this, &QDialog::reject);
    if (m_formEdits.isEmpty()) {
        connect(m_sdkPasswdEdit, &QLineEdit::textChanged, this, &TavroPasswordDialog::onTextChanged);
    }
    if (m_usrLineEdit) {
        connect(m_usrLineEdit, &QLineEdit::textChanged, this, &TavroPasswordDialog::onTextChanged);
    }
    for (const auto &field : qAsConst(m_formEdits)) {
        connect(field.second, &QLineEdit::textChanged, this, &TavroPasswordDialog::onTextChanged);
    }
}

TavroPasswordDialog::~TavroPasswordDialog()
{
    // The focus leaves the fields while the window goes: there is nothing to fit by then.
    if (m_capsLockLine) {
        m_capsLockLine->disconnect(this);
    }
}

QList<QLineEdit *> TavroPasswordDialog::fields() const
{
    QList<QLineEdit *> edits;
    if (m_formEdits.isEmpty()) {
        if (m_usrLineEdit) {
            edits << m_usrLineEdit;
        }
        edits << m_sdkPasswdEdit;
    }
    for (const auto &field : m_formEdits) {
        edits << field.second;
    }
    return edits;
}

void TavroPasswordDialog::setUpKeyboard()
{
    // The fields are made after the buttons: without an order of its own, Tab
    // would visit the buttons first, and a password before its user name.
    QList<QWidget *> chain;
    for (QLineEdit *field : fields()) {
        chain << field;
    }
    chain << m_exitBtn << m_connectBtn;
    for (int i = 1; i < chain.size(); ++i) {
        setTabOrder(chain.at(i - 1), chain.at(i));
    }
    // Otherwise the first button after the field in Tab's order, "Cancel", would take Return.
    m_connectBtn->setDefault(true);
}

void TavroPasswordDialog::updateAccessibleTexts()
{
    setAccessibleName(m_titleLabel->text());
    setAccessibleDescription(m_tipLabel->text());
}

void TavroPasswordDialog::showEvent(QShowEvent *event)
{
    // The caller fills in what it knows first; typing starts where an answer is missing.
    const QList<QLineEdit *> edits = fields();
    const auto firstEmpty = std::find_if(edits.cbegin(), edits.cend(), [](const QLineEdit *edit) { return edit->text().isEmpty(); });
    if (firstEmpty != edits.cend()) {
        (*firstEmpty)->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

QBoxLayout *TavroPasswordDialog::buildFrame()
{
    auto *picture = new QLabel(this);
    picture->setPixmap(pictureFor(devicePixelRatioF()));
    picture->setFixedSize(48, 48);
    picture->setContentsMargins(0, 0, 0, 0);

    // Both show the connection's name, which is the user's text and never markup.
    // A title or a tip in German or Russian may need more lines (fitTexts).
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(titleFont());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFixedWidth(tipWidth);

    m_tipLabel = new QLabel(this);
    m_tipLabel->setFont(normalFont());
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_tipLabel->setFixedSize(tipWidth, tipHeight);
    m_tipLabel->setAlignment(Qt::AlignTop);
    m_tipLabel->setWordWrap(true);

    // As wide as their word needs, at least the usual width.
    m_connectBtn = new QPushButton(tr("Connect"), this);
    m_connectBtn->setFont(normalFont());
    m_connectBtn->setMinimumWidth(buttonWidth);
    m_connectBtn->setFixedHeight(56);
    m_exitBtn = new QPushButton(tr("Cancel"), this);
    m_exitBtn->setFont(normalFont());
    m_exitBtn->setMinimumWidth(buttonWidth);
    m_exitBtn->setFixedHeight(56);

    auto *mainVBoxLayout = new QVBoxLayout(this);
    mainVBoxLayout->setContentsMargins(24, 24, 24, 24);
    mainVBoxLayout->setSpacing(24);

    auto *hBoxLayout = new QHBoxLayout;
    hBoxLayout->setContentsMargins(0, 0, 0, 0);
    hBoxLayout->setSpacing(24);
    hBoxLayout->addWidget(picture);
    hBoxLayout->setAlignment(picture, Qt::AlignTop);

    auto *contentLayout = new QVBoxLayout;
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(16);
    contentLayout->setAlignment(Qt::AlignTop);
    contentLayout->addWidget(m_titleLabel);
    contentLayout->addWidget(m_tipLabel);
    hBoxLayout->addLayout(contentLayout);

    auto *btnLayout = new QHBoxLayout;
    btnLayout->setContentsMargins(0, 0, 0, 0);
    btnLayout->setSpacing(16);
    btnLayout->addStretch(0);
    btnLayout->addWidget(m_exitBtn);
    btnLayout->addWidget(m_connectBtn);

    mainVBoxLayout->addLayout(hBoxLayout);
    mainVBoxLayout->addLayout(btnLayout);
    m_contentLayout = contentLayout;
    return contentLayout;
}

void TavroPasswordDialog::initUI(QString dialogType)
{
    const bool twoFields = !dialogType.isEmpty();
    m_baseHeight = twoFields ? 339 : 283;
    QBoxLayout *contentLayout = buildFrame();
    setConnectionKind(Wireless);

    auto *pwdLabel = new QLabel(tr("password"), this);
    pwdLabel->setFont(normalFont());
    m_passwordLabel = pwdLabel;

    m_sdkPasswdEdit = new tavrokit::TPasswordEdit(this);
    // The labels are wider than the row leaves beside a 278 (270) pixel field:
    // the field gives way, so that it stays inside the fixed-size window.
    m_sdkPasswdEdit->setFixedHeight(fieldHeight);
    m_sdkPasswdEdit->setMaximumWidth(twoFields ? 270 : 278);
    m_sdkPasswdEdit->setClearButtonEnabled(false);
    m_sdkPasswdEdit->setEchoModeBtnVisible(true);
    m_sdkPasswdEdit->setAttribute(Qt::WA_InputMethodEnabled, true);
    m_sdkPasswdEdit->setValidator(new QRegExpValidator(QRegExp(passwordPattern, Qt::CaseSensitive, QRegExp::RegExp), this));
    // A label's buddy gives the field its accessible name: a screen reader says "password", not "edit".
    pwdLabel->setBuddy(m_sdkPasswdEdit);

    if (twoFields) {
        auto *userNameLabel = new QLabel(tr("user name"), this);
        userNameLabel->setFont(normalFont());
        m_usrLineEdit = new QLineEdit(this);
        m_usrLineEdit->setFixedHeight(fieldHeight);
        m_usrLineEdit->setMaximumWidth(270);
        userNameLabel->setBuddy(m_usrLineEdit);

        auto *userNameLayout = new QHBoxLayout;
        userNameLayout->setContentsMargins(0, 0, 0, 0);
        userNameLayout->setSpacing(8);
        userNameLayout->addWidget(userNameLabel);
        userNameLayout->addWidget(m_usrLineEdit);
        contentLayout->addLayout(userNameLayout);
    }
    auto *pwdLayout = new QHBoxLayout;
    pwdLayout->setContentsMargins(0, 0, 0, 0);
    pwdLayout->setSpacing(twoFields ? 24 : 16);
    pwdLayout->addWidget(pwdLabel);
    pwdLayout->addWidget(m_sdkPasswdEdit);
    contentLayout->addLayout(pwdLayout);
}

void TavroPasswordDialog::initFormUI(const DialogForm &form)
{
    const int rows = qMax(1, int(form.fields.size()));
    m_baseHeight = 283 + (rows - 1) * (fieldHeight + fieldRowSpacing);
    QBoxLayout *contentLayout = buildFrame();
    m_titleLabel->setText(form.title);
    m_tipLabel->setText(form.description);
    fitTexts();

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(fieldRowSpacing);
    for (const DialogField &field : form.fields) {
        // With a buddy, a label reads "&" as the mark of a shortcut letter; a plugin's "&" is text.
        auto *label = new QLabel(QString(field.label).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        label->setFont(normalFont());
        label->setTextFormat(Qt::PlainText);
        m_baseHeight += wrapBesideField(label);

        QLineEdit *edit = nullptr;
        if (field.isSecret) {
            auto *secretEdit = new tavrokit::TPasswordEdit(this);
            secretEdit->setClearButtonEnabled(false);
            secretEdit->setEchoModeBtnVisible(true);
            edit = secretEdit;
            if (!m_sdkPasswdEdit) {
                m_sdkPasswdEdit = secretEdit;
            }
        } else {
            edit = new QLineEdit(this);
        }
        edit->setFixedHeight(fieldHeight);
        edit->setAttribute(Qt::WA_InputMethodEnabled, true);
        const QString pattern = field.pattern.isEmpty() ? anyTextPattern : field.pattern;
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$")), edit));
        edit->setText(field.value);
        label->setBuddy(edit);

        const int row = m_formEdits.size();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        m_formEdits.append({ field.key, edit });
    }
    contentLayout->addLayout(grid);
    fitTexts();
    m_connectBtn->setEnabled(formIsComplete());
}

QString TavroPasswordDialog::getPassword() const
{
    return m_sdkPasswdEdit->text();
}

void TavroPasswordDialog::setPassword(QString password)
{
    m_sdkPasswdEdit->setText(password);
    m_sdkPasswdEdit->setFocus(Qt::OtherFocusReason);
}

QString TavroPasswordDialog::getUserName() const
{
    return m_usrLineEdit->text();
}

void TavroPasswordDialog::setUserName(QString name)
{
    m_usrLineEdit->setText(name);
}

void TavroPasswordDialog::setPasswordMinimumLength(int length)
{
    passwordMinLength = length;
    // Nothing disables "Connect" before the first edit; only a filled field is judged again.
    if (!m_sdkPasswdEdit->text().isEmpty()) {
        onTextChanged(m_sdkPasswdEdit->text());
    }
}

void TavroPasswordDialog::setConnectionKind(ConnectionKind kind)
{
    // The newer tips take the name as %1, so that a language may put it where its grammar wants it.
    switch (kind) {
    case Wireless:
        m_titleLabel->setText(tr("Wi-Fi authentication required"));
        m_tipLabel->setText(tr("Access wireless networks") + QLatin1Char(' ') + connectionID + QLatin1Char(' ') + tr("needs password or encryption key"));
        break;
    case Wired:
        m_titleLabel->setText(tr("Wired authentication required"));
        //: %1 is the name of the wired connection
        m_tipLabel->setText(tr("Wired network %1 needs password").arg(connectionID));
        break;
    case Vpn:
        m_titleLabel->setText(tr("VPN authentication required"));
        //: %1 is the name of the VPN connection
        m_tipLabel->setText(tr("VPN connection %1 needs password").arg(connectionID));
        break;
    }
    fitTexts();
}

void TavroPasswordDialog::setDescription(const QString &text)
{
    m_tipLabel->setText(text);
    fitTexts();
}

void TavroPasswordDialog::setPasswordLabel(const QString &text)
{
    m_passwordLabel->setText(text);
    m_baseHeight += wrapBesideField(m_passwordLabel);
    fitTexts();
}

void TavroPasswordDialog::fitTexts()
{
    // The window has room for a title of one line and a tip of two (a plugin's
    // description, a language's longer words may need more) and grows by the rest.
    // A title wraps only when it must: a wrapping label asks for a pixel more than a line.
    m_titleLabel->setWordWrap(false);
    const QSize oneLine = m_titleLabel->sizeHint();
    m_titleLabel->setWordWrap(oneLine.width() > tipWidth);
    const int titleHeight = m_titleLabel->wordWrap() ? m_titleLabel->heightForWidth(tipWidth) : oneLine.height();
    m_titleLabel->setFixedHeight(titleHeight);
    const int titleExtraHeight = titleHeight - oneLine.height();
    const int tipTextHeight = qMax(tipHeight, m_tipLabel->heightForWidth(tipWidth));
    m_tipLabel->setFixedHeight(tipTextHeight);
    setFixedSize(dialogWidth, m_baseHeight + titleExtraHeight + tipTextHeight - tipHeight + m_noticesHeight + m_capsLockHeight);
    updateAccessibleTexts();
}

void TavroPasswordDialog::addCapsLockLine()
{
    m_capsLockLine = new CapsLockLine(this);
    m_capsLockLine->setFont(normalFont());
    m_capsLockLine->setFixedWidth(tipWidth);
    m_capsLockLine->setFixedHeight(m_capsLockLine->sizeHint().height());
    m_contentLayout->addWidget(m_capsLockLine);
    for (QLineEdit *field : fields()) {
        if (field->echoMode() == QLineEdit::Password) {
            m_capsLockLine->watch(field);
        }
    }
    connect(m_capsLockLine, &CapsLockLine::shownChanged, this, [this](bool shown) {
        m_capsLockHeight = shown ? m_capsLockLine->height() + m_contentLayout->spacing() : 0;
        fitTexts();
    });
}

void TavroPasswordDialog::addNotice(const QString &text)
{
    auto *notice = new QLabel(text, this);
    notice->setFont(normalFont());
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    notice->setFixedWidth(tipWidth);
    const int noticeHeight = notice->heightForWidth(tipWidth);
    notice->setFixedHeight(noticeHeight);
    // Under the tip and the notices before it.
    m_contentLayout->insertWidget(m_contentLayout->indexOf(m_tipLabel) + 1 + noticeCount, notice);
    ++noticeCount;
    m_noticesHeight += noticeHeight + m_contentLayout->spacing();
    fitTexts();
}

QMap<QString, QString> TavroPasswordDialog::fieldValues() const
{
    QMap<QString, QString> values;
    for (const auto &field : m_formEdits) {
        values.insert(field.first, field.second->text());
    }
    return values;
}

bool TavroPasswordDialog::formIsComplete() const
{
    return std::all_of(m_formEdits.cbegin(), m_formEdits.cend(), [](const QPair<QString, QLineEdit *> &field) {
        return !field.second->text().isEmpty() && field.second->hasAcceptableInput();
    });
}

void TavroPasswordDialog::login()
{
    if (!m_formEdits.isEmpty()) {
        if (formIsComplete()) {
            accept();
        }
        return;
    }
    const bool passwordGiven = !m_sdkPasswdEdit->text().isEmpty();
    if (passwordGiven && (!m_usrLineEdit || !m_usrLineEdit->text().isEmpty())) {
        accept();
        return;
    }
    m_sdkPasswdEdit->clear();
    if (m_usrLineEdit) {
        m_usrLineEdit->clear();
        m_usrLineEdit->setFocus(Qt::OtherFocusReason);
    }
}

void TavroPasswordDialog::onTextChanged(const QString &text)
{
    if (!m_formEdits.isEmpty()) {
        m_connectBtn->setEnabled(formIsComplete());
    } else if (text.isEmpty()) {
        m_connectBtn->setEnabled(false);
    } else if (m_usrLineEdit) {
        m_connectBtn->setEnabled(!m_usrLineEdit->text().isEmpty() && !m_sdkPasswdEdit->text().isEmpty());
    } else {
        m_connectBtn->setEnabled(m_sdkPasswdEdit->text().length() >= passwordMinLength);
    }
}
