// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "busmonitor.h"

// Opens private message-bus connections and turns them into monitors. A caller opens one, makes
// the calls it needs, adds its filter and calls becomeMonitor() last, because no call can be sent
// afterwards. The two functions share no state, and the connection returned belongs to the caller.
GDBusConnection *newBusConnection(GBusType type, GError **error)
{
    g_autofree gchar *address = g_dbus_address_get_for_bus_sync(type, nullptr, error);
    if (!address) {
        return nullptr;
    }
    // g_bus_get_sync() would hand out the shared connection; connecting to the address makes a new
    // one. The message bus flag has it say Hello, which gives it its unique name.
    return g_dbus_connection_new_for_address_sync(
        address, GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION), nullptr, nullptr, error);
}

// Blocks for up to 5 seconds. The 0 is the flags argument of BecomeMonitor; the reply carries
// nothing, so its mere presence means success.
bool becomeMonitor(GDBusConnection *connection, const char *const *rules, GError **error)
{
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(connection,
                                                            "org.freedesktop.DBus",
                                                            "/org/freedesktop/DBus",
                                                            "org.freedesktop.DBus.Monitoring",
                                                            "BecomeMonitor",
                                                            g_variant_new("(^asu)", rules, 0U),
                                                            nullptr,
                                                            G_DBUS_CALL_FLAGS_NONE,
                                                            5000,
                                                            nullptr,
                                                            error);
    return reply != nullptr;
}
