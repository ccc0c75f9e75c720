// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowactivation.h"

#include <KWindowSystem>

#include <QWidget>
#include <QWindow>
#include <QX11Info>

namespace WindowActivation {

void show(QWidget *window, const QString &token)
{
    if (token.isEmpty()) {
        window->show();
        return;
    }
    if (QX11Info::isPlatformX11()) {
        // Qt puts it on the next top-level window it maps, as _NET_STARTUP_ID, and forgets it.
        QX11Info::setNextStartupId(token.toUtf8());
        window->show();
        return;
    }
    window->show();
    if (KWindowSystem::isPlatformWayland() && window->windowHandle()) {
        KWindowSystem::setCurrentXdgActivationToken(token);
        KWindowSystem::activateWindow(window->windowHandle());
        // A token is good for one activation: none is left for a later window.
        KWindowSystem::setCurrentXdgActivationToken(QString());
    }
}

} // namespace WindowActivation
