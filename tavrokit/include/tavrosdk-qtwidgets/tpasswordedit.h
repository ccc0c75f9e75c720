// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROKIT_TPASSWORDEDIT_H
#define TAVROKIT_TPASSWORDEDIT_H

#include <QLineEdit>

class QAction;

namespace tavrokit {

// A line edit for secrets: masked by default, with an optional eye button in
// the field that switches between masked and readable text.
class TPasswordEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TPasswordEdit(QWidget *parent = nullptr);
    ~TPasswordEdit() override = default;

    void setClearButtonEnabled(bool enable);
    void setEchoModeBtnVisible(bool visible);
    bool isEchoModeBtnVisible() const;

Q_SIGNALS:
    // The eye button switched the text between masked (false) and readable (true).
    void echoModeChanged(bool echoOn);

private:
    void updateEchoModeAction();

    QAction *m_echoModeAction = nullptr;
};

} // namespace tavrokit

#endif // TAVROKIT_TPASSWORDEDIT_H
