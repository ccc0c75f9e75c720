// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BUSMONITOR_H
#define BUSMONITOR_H

#include <gio/gio.h>

// A connection of its own to the bus, apart from the process's shared one
// (which libsecret and Qt use), so that what it sends and sees is its own.
// Null on failure, with the error set.
GDBusConnection *newBusConnection(GBusType type, GError **error);

// Turns the connection into a monitor of the messages that match one of the
// rules (a null-terminated list), as dbus-monitor does. From then on the
// connection only receives; its filters see the messages.
bool becomeMonitor(GDBusConnection *connection, const char *const *rules, GError **error);

#endif
