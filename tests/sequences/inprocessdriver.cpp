// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inprocessdriver.h"

#include "prompt/tavropassworddialog.h"
#include "tavrotestbed.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Goes through key events rather than setText(), so the dialog sees the edits a user would make
// and updates whatever depends on them. The selection makes Delete remove a prefilled value whole.
// An empty text leaves the field empty.
void replaceText(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The label is compared without its mnemonic mark, so "&Connect" matches "Connect". text() returns
// a copy, so the button keeps its mark. Hidden buttons are passed over, and null means that no
// visible one matches.
QPushButton *buttonNamed(TavroPasswordDialog *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text().remove(QLatin1Char('&')) == text && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

InProcessDriver::InProcessDriver() = default;

InProcessDriver::~InProcessDriver() = default;

QString InProcessDriver::name() const
{
    return QStringLiteral("in-process");
}

bool InProcessDriver::start(QString *why)
{
    Q_UNUSED(why)
    m_agent = std::make_unique<testbed::InProcessAgent>();
    // logLines() and clearLog() use this without a check, so start() has to come before them.
    // restart() keeps it.
    m_log = std::make_unique<testbed::LogCapture>();
    return true;
}

bool InProcessDriver::isAlive() const
{
    // True from start() on, as only restart() drops the objects, and it makes new ones at once.
    return m_agent != nullptr;
}

bool InProcessDriver::restart(QString *why)
{
    Q_UNUSED(why)
    // The old objects go first: they hold the agent's object path.
    m_agent.reset();
    // Assigning without the reset above would build the new agent while the old one still existed.
    m_agent = std::make_unique<testbed::InProcessAgent>();
    return true;
}

QList<AgentDriver::Prompt> InProcessDriver::prompts()
{
    QList<Prompt> shown;
    const QList<TavroPasswordDialog *> dialogs = testbed::PasswordDialogDriver::visibleDialogs();
    for (TavroPasswordDialog *dialog : dialogs) {
        // The title is the connection's name, or for some forms what they ask
        // for; then a label names the connection.
        Prompt prompt;
        // The address serves as the id and is never turned back into a pointer; dialogOf() looks
        // for it among the visible dialogs.
        prompt.id = quint64(quintptr(dialog));
        prompt.texts.append(dialog->windowTitle());
        const auto labels = dialog->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            prompt.texts.append(label->text());
        }
        shown.append(prompt);
    }
    return shown;
}

TavroPasswordDialog *InProcessDriver::dialogOf(const Prompt &prompt) const
{
    // Compared by address only: the dialog of an old prompt may be gone.
    const QList<TavroPasswordDialog *> dialogs = testbed::PasswordDialogDriver::visibleDialogs();
    for (TavroPasswordDialog *dialog : dialogs) {
        if (quint64(quintptr(dialog)) == prompt.id) {
            return dialog;
        }
    }
    return nullptr;
}

bool InProcessDriver::answer(const Prompt &prompt, const QString &value)
{
    TavroPasswordDialog *dialog = dialogOf(prompt);
    if (!dialog) {
        return false;
    }
    const auto fields = dialog->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        // The password edit may be the line edit itself or a widget around it, so both the field
        // and its parent are tried.
        const bool secret = qobject_cast<tavrokit::TPasswordEdit *>(field) || qobject_cast<tavrokit::TPasswordEdit *>(field->parentWidget());
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) {
            continue;
        }
        if (secret) {
            replaceText(field, value);
        } else if (field->text().isEmpty()) {
            // Other fields are filled only when empty: a prefilled "alice" stays. Each usable
            // secret field gets the same value.
            replaceText(field, QStringLiteral("fuzz-user"));
        }
    }
    // Looked at after the typing, since the button's state can depend on the fields. On false the
    // dialog stays open with what was typed.
    QPushButton *connect = buttonNamed(dialog, QStringLiteral("Connect"));
    if (!connect || !connect->isEnabled()) {
        return false;
    }
    QTest::mouseClick(connect, Qt::LeftButton);
    return true;
}

void InProcessDriver::refuse(const Prompt &prompt)
{
    TavroPasswordDialog *dialog = dialogOf(prompt);
    if (!dialog) {
        return;
    }
    if (QPushButton *cancel = buttonNamed(dialog, QStringLiteral("Cancel"))) {
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else {
        // Without a visible Cancel button the dialog is still closed as rejected.
        dialog->reject();
    }
}

QStringList InProcessDriver::logLines()
{
    return m_log->texts();
}

void InProcessDriver::clearLog()
{
    m_log->clear();
}
