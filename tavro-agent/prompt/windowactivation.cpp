// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowactivation.h"

#include <KWindowSystem>

#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, name.size(), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Qt writes its next startup id only into a window it creates after that, and
// the dialog's may exist already: the property is set here, on the created
// but unmapped window. Qt is told the id as well, so that it ends the click's
// startup sequence when the window is shown.
void setStartupId(QWidget *window, const QByteArray &id)
{
    xcb_connection_t *connection = QX11Info::connection();
    const xcb_atom_t startupId = atom(connection, QByteArrayLiteral("_NET_STARTUP_ID"));
    const xcb_atom_t utf8 = atom(connection, QByteArrayLiteral("UTF8_STRING"));
    if (startupId != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), startupId, utf8, 8, id.size(), id.constData());
    }
    QX11Info::setNextStartupId(id);
}

} // namespace

namespace WindowActivation {

void show(QWidget *window, const QString &token)
{
    if (token.isEmpty()) {
        window->show();
        return;
    }
    if (QX11Info::isPlatformX11()) {
        setStartupId(window, token.toUtf8());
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
