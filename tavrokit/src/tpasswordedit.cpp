// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrosdk-qtwidgets/tpasswordedit.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavrokit {

namespace {

// Desktops without an icon theme would show an empty, invisible button: draw
// the eye ourselves then, open for "show", struck through for "hide".
QIcon drawnEyeIcon(const QColor &color, bool struckThrough)
{
    QIcon icon;
    for (const int size : { 16, 22, 24, 32, 48 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);

        QPainterPath lids;
        lids.moveTo(1.5, 8);
        lids.quadTo(8, 0.5, 14.5, 8);
        lids.quadTo(8, 15.5, 1.5, 8);
        painter.setPen(QPen(color, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(lids);

        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(8, 8), 2.6, 2.6);

        if (struckThrough) {
            painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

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
        Q_EMIT echoModeChanged(readable);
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
    // The button offers what a click does: the open eye reveals, the struck one hides.
    const bool readable = m_echoModeAction->isChecked();
    // The text names the button for a screen reader; the field shows only the icon.
    const QString offer = readable ? tr("Hide password") : tr("Show password");
    m_echoModeAction->setText(offer);
    m_echoModeAction->setToolTip(offer);
    QIcon icon = QIcon::fromTheme(readable ? QStringLiteral("view-hidden") : QStringLiteral("view-visible"));
    if (icon.isNull()) {
        icon = drawnEyeIcon(palette().color(QPalette::Text), readable);
    }
    m_echoModeAction->setIcon(icon);
}

} // namespace tavrokit
