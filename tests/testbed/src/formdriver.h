// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FORMDRIVER_H
#define FORMDRIVER_H

#include <QList>
#include <QPointer>
#include <QStringList>

class QGridLayout;
class QLineEdit;
class TavroPasswordDialog;

namespace testbed {

// Reads and fills a form-built TavroPasswordDialog row by row, in the form's
// order, as a user sees it: each row's label, its text, and whether it is a
// masked field.
class FormDriver
{
public:
    explicit FormDriver(TavroPasswordDialog *dialog);

    int rowCount() const;
    QStringList labels() const;
    QStringList values() const;
    // "secret" or "plain" for each row.
    QStringList kinds() const;

    QLineEdit *field(int row) const;
    // Replaces the row's text, typed key by key.
    void type(int row, const QString &text);

private:
    QGridLayout *grid() const;

    QPointer<TavroPasswordDialog> m_dialog;
};

} // namespace testbed

#endif // FORMDRIVER_H
