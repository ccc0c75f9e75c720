// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BUSMONITOR_H
#define BUSMONITOR_H

#include <gio/gio.h>

// Turns the connection into a monitor of the messages that match one of the
// rules (a null-terminated list), as dbus-monitor does. From then on the
// connection only receives; its filters see the messages.
bool becomeMonitor(GDBusConnection *connection, const char *const *rules, GError **error);

#endif
