// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "capslockline.h"

#include <tavrosdk-qtwidgets/tpasswordedit.h>

#include <KModifierKeyInfo>

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

// Shows or hides itself by recomputing one condition from scratch whenever the lock, the
// application's focus or a watched password field's echo mode changes. No state is carried between
// these events, so their order doesn't matter.
CapsLockLine::CapsLockLine(QWidget *parent)
    : QLabel(parent)
    , m_keys(new KModifierKeyInfo(this))
{
    setText(tr("Caps Lock is on"));
    setTextFormat(Qt::PlainText);
    setAccessibleName(text());
    // An explicit hide makes isHidden() true from the start, which followState() compares against.
    hide();
    connect(m_keys, &KModifierKeyInfo::keyLocked, this, [this](Qt::Key key) {
        if (key == Qt::Key_CapsLock) {
            followState();
        }
    });
    connect(qApp, &QApplication::focusChanged, this, &CapsLockLine::followState);
}

CapsLockLine::~CapsLockLine() = default;

void CapsLockLine::watch(QLineEdit *field)
{
    m_fields.append(field);
    // The eye shows the text in clear: what is typed can be read, so the warning goes.
    if (auto *secretEdit = qobject_cast<tavrokit::TPasswordEdit *>(field)) {
        connect(secretEdit, &tavrokit::TPasswordEdit::echoModeChanged, this, &CapsLockLine::followState);
    }
}

bool CapsLockLine::capsLockOn() const
{
    // A key the platform doesn't know counts as off.
    return m_keys->knowsKey(Qt::Key_CapsLock) && m_keys->isKeyLocked(Qt::Key_CapsLock);
}

void CapsLockLine::followState()
{
    const bool hiddenFieldFocused = std::any_of(m_fields.cbegin(), m_fields.cend(), [](const QPointer<QObject> &object) {
        const auto *field = qobject_cast<const QLineEdit *>(object.data());
        // A destroyed field gives null here and is passed over; its entry stays in the list.
        return field && field->hasFocus() && field->echoMode() != QLineEdit::Normal;
    });
    const bool show = hiddenFieldFocused && capsLockOn();
    // isHidden() is this label's own flag, whereas isVisible() would also be false while the
    // window isn't shown, and the signal would then repeat without a change.
    if (show == !isHidden()) {
        return;
    }
    setVisible(show);
    Q_EMIT shownChanged(show);
}
