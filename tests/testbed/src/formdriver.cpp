// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formdriver.h"

#include "prompt/tavropassworddialog.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace testbed {

// Reads and fills the form of a password dialog through its grid layout, with labels in column 0
// and line edits in column 1. labels(), values() and kinds() return one entry per row, so an index
// means the same row in all three. values(), kinds() and type() need a line edit in the rows they
// touch.
FormDriver::FormDriver(TavroPasswordDialog *dialog)
    : m_dialog(dialog)
{ }

QGridLayout *FormDriver::grid() const
{
    return m_dialog ? m_dialog->findChild<QGridLayout *>() : nullptr;
}

int FormDriver::rowCount() const
{
    const QGridLayout *layout = grid();
    // An empty QGridLayout still reports one row, so the item count decides whether there are
    // rows.
    return layout && layout->count() > 0 ? layout->rowCount() : 0;
}

QLineEdit *FormDriver::field(int row) const
{
    QLayoutItem *item = grid()->itemAtPosition(row, 1);
    return item ? qobject_cast<QLineEdit *>(item->widget()) : nullptr;
}

QStringList FormDriver::labels() const
{
    QStringList texts;
    for (int row = 0; row < rowCount(); ++row) {
        QLayoutItem *item = grid()->itemAtPosition(row, 0);
        const auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        texts.append(label ? label->text() : QString());
    }
    return texts;
}

QStringList FormDriver::values() const
{
    QStringList texts;
    for (int row = 0; row < rowCount(); ++row) {
        texts.append(field(row)->text());
    }
    return texts;
}

QStringList FormDriver::kinds() const
{
    QStringList kinds;
    for (int row = 0; row < rowCount(); ++row) {
        // A password field whose text is being shown reads as "plain".
        const bool masked = qobject_cast<tavrokit::TPasswordEdit *>(field(row)) && field(row)->echoMode() == QLineEdit::Password;
        kinds.append(masked ? QStringLiteral("secret") : QStringLiteral("plain"));
    }
    return kinds;
}

void FormDriver::type(int row, const QString &text)
{
    QLineEdit *edit = field(row);
    // Key events replace the old text as a user would, so textEdited is emitted, which setText()
    // would not do.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace testbed
