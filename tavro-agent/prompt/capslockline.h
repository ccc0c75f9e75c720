// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CAPSLOCKLINE_H
#define CAPSLOCKLINE_H

#include <QLabel>
#include <QList>
#include <QPointer>

class KModifierKeyInfo;
class QLineEdit;

// The line "Caps Lock is on", shown while one of the watched secret fields
// has the focus, hides its text and Caps Lock is on. Where the platform
// cannot tell the lock's state (no X11 or KWin behind it), it stays hidden.
class CapsLockLine : public QLabel
{
    Q_OBJECT
public:
    explicit CapsLockLine(QWidget *parent);
    ~CapsLockLine() override;

    void watch(QLineEdit *field);

Q_SIGNALS:
    // The window makes room for the line, or takes it back.
    void shownChanged(bool shown);

private:
    void followState();
    bool capsLockOn() const;

    KModifierKeyInfo *m_keys = nullptr;
    // Held as objects: the focus moves while a field is destroyed, when it
    // is a field no longer, and only qobject_cast can tell.
    QList<QPointer<QObject>> m_fields;
};

#endif // CAPSLOCKLINE_H
