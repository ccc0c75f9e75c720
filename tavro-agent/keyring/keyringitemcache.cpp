// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringitemcache.h"

#include <QHash>

#include <gio/gio.h>

#include <atomic>

namespace {

// Settings with stored secrets are few; a bound keeps a long session's use small.
constexpr int maximumSettings = 256;

// Written by GDBus's worker thread, read by the agent's.
std::atomic<quint64> s_changes { 0 };

struct State
{
    QHash<QByteArray, KeyringItemCache::Paths> settings;
    quint64 generation = 0; // of what `settings` holds
    GDBusConnection *watched = nullptr;
};

State &state()
{
    static State state;
    return state;
}

// What the service's signals match; they reach the filter below.
const char *const matchRules[] = {
    "type='signal',interface='org.freedesktop.Secret.Service'",
    "type='signal',interface='org.freedesktop.Secret.Collection'",
    "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='org.freedesktop.secrets'",
};

bool isChange(GDBusMessage *message)
{
    if (g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_SIGNAL) {
        return false;
    }
    const gchar *interface = g_dbus_message_get_interface(message);
    if (g_strcmp0(interface, "org.freedesktop.Secret.Service") == 0 || g_strcmp0(interface, "org.freedesktop.Secret.Collection") == 0) {
        return true;
    }
    if (g_strcmp0(interface, "org.freedesktop.DBus") != 0 || g_strcmp0(g_dbus_message_get_member(message), "NameOwnerChanged") != 0) {
        return false;
    }
    GVariant *body = g_dbus_message_get_body(message);
    if (!body || !g_variant_is_of_type(body, G_VARIANT_TYPE("(sss)"))) {
        return false;
    }
    const gchar *name = nullptr;
    g_variant_get(body, "(&s&s&s)", &name, nullptr, nullptr);
    return g_strcmp0(name, "org.freedesktop.secrets") == 0;
}

// Runs on GDBus's worker thread for each message as it is read, in order.
// From any sender: a stranger's signal only costs one full read.
GDBusMessage *countChanges(GDBusConnection *, GDBusMessage *message, gboolean incoming, gpointer)
{
    if (incoming && isChange(message)) {
        ++s_changes;
    }
    return message;
}

} // namespace

void KeyringItemCache::watch(GDBusConnection *connection)
{
    State &cache = state();
    if (cache.watched == connection) {
        return;
    }
    // The filter and the rules stay for the process's life, as the connection does.
    g_dbus_connection_add_filter(connection, countChanges, nullptr, nullptr);
    for (const char *rule : matchRules) {
        g_dbus_connection_call(connection,
                               "org.freedesktop.DBus",
                               "/org/freedesktop/DBus",
                               "org.freedesktop.DBus",
                               "AddMatch",
                               g_variant_new("(s)", rule),
                               nullptr,
                               G_DBUS_CALL_FLAGS_NONE,
                               -1,
                               nullptr,
                               nullptr,
                               nullptr);
    }
    cache.watched = connection;
    forget();
}

quint64 KeyringItemCache::generation()
{
    return s_changes;
}

std::optional<KeyringItemCache::Paths> KeyringItemCache::find(const QByteArray &setting)
{
    State &cache = state();
    if (cache.generation != s_changes) {
        cache.settings.clear();
        return std::nullopt;
    }
    const auto found = cache.settings.constFind(setting);
    if (found == cache.settings.cend()) {
        return std::nullopt;
    }
    return found.value();
}

void KeyringItemCache::remember(const QByteArray &setting, const Paths &paths, quint64 generation)
{
    State &cache = state();
    if (!cache.watched || paths.empty() || generation != s_changes) {
        return;
    }
    if (cache.generation != generation || (cache.settings.size() >= maximumSettings && !cache.settings.contains(setting))) {
        cache.settings.clear();
        cache.generation = generation;
    }
    cache.settings.insert(setting, paths);
}

void KeyringItemCache::forget()
{
    ++s_changes;
}
