// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWACTIVATION_H
#define WINDOWACTIVATION_H

#include <QString>

class QWidget;

// Shows a window that answers the user's click elsewhere (a notification's
// action) with that click's activation token, so that a window manager that
// prevents focus stealing brings it to the front with the keyboard: on X11
// as its startup id, set before the window is mapped; on Wayland through
// xdg-activation, where the platform offers it. Without a token, or on
// another platform, the window is shown as it would be anyway.
namespace WindowActivation {

void show(QWidget *window, const QString &token);

} // namespace WindowActivation

#endif // WINDOWACTIVATION_H
