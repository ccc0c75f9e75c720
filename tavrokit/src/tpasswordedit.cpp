#include "tavrosdk-qtwidgets/tpasswordedit.h"

#include <QAction>

namespace tavrokit {

TPasswordEdit::TPasswordEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_echoModeAction(new QAction(this))
{
    setEchoMode(QLineEdit::Password);
    m_echoModeAction->setCheckable(true);
    m_echoModeAction->setVisible(false);
    connect(m_echoModeAction, &QAction::toggled, this, [this](bool readable) {
        setEchoMode(readable ? QLineEdit::Normal : QLineEdit::Password);
        updateEchoModeAction();
    });
    addAction(m_echoModeAction, QLineEdit::TrailingPosition);
    updateEchoModeAction();
}

void TPasswordEdit::setClearButtonEnabled(bool enable)
{
    QLineEdit::setClearButtonEnabled(enable);
}

void TPasswordEdit::setEchoModeBtnVisible(bool visible)
{
    m_echoModeAction->setVisible(visible);
}

bool TPasswordEdit::isEchoModeBtnVisible() const
{
    return m_echoModeAction->isVisible();
}

void TPasswordEdit::updateEchoModeAction()
{
    const bool readable = m_echoModeAction->isChecked();
    m_echoModeAction->setToolTip(readable ? tr("Hide password") : tr("Show password"));
    m_echoModeAction->setIcon(QIcon::fromTheme(readable ? QStringLiteral("view-hidden") : QStringLiteral("view-visible")));
}

} // namespace tavrokit
