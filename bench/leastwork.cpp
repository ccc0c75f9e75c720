// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leastwork.h"

#include "busmonitor.h"

#include <cstdio>

namespace {

const char secretService[] = "org.freedesktop.secrets";
const char servicePath[] = "/org/freedesktop/secrets";

// Returns a reply the caller must release, or null after printing the error. A reply of another
// type than replyType counts as an error. NO_AUTO_START makes the call fail when no keyring
// service is running, instead of having the bus start one; -1 is GDBus's default timeout.
GVariant *call(GDBusConnection *bus, const char *path, const char *interface, const char *member, GVariant *parameters, const char *replyType)
{
    g_autoptr(GError) error = nullptr;
    GVariant *reply = g_dbus_connection_call_sync(
        bus, secretService, path, interface, member, parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, &error);
    if (!reply) {
        std::fprintf(stderr, "tavro-bench: %s failed: %s\n", member, error->message);
    }
    return reply;
}

} // namespace

// An empty m_session marks a failed set-up, which find() and the destructor test for.
LeastWork::LeastWork(const QString &connectionUuid, const QString &settingName, const QString &settingKey)
    : m_uuid(connectionUuid.toUtf8())
    , m_setting(settingName.toUtf8())
    , m_key(settingKey.toUtf8())
{
    g_autoptr(GError) error = nullptr;
    // A connection of its own, so that libsecret's shared one plays no part.
    m_bus = newBusConnection(G_BUS_TYPE_SESSION, &error);
    if (!m_bus) {
        std::fprintf(stderr, "tavro-bench: no session bus: %s\n", error->message);
        return;
    }
    g_autoptr(GVariant) opened =
        call(m_bus, servicePath, "org.freedesktop.Secret.Service", "OpenSession", g_variant_new("(sv)", "plain", g_variant_new_string("")), "(vo)");
    if (opened) {
        const gchar *session = nullptr;
        // The reply is the algorithm's output and the session's path; the path is child 1. It is
        // borrowed from the reply, so m_session takes a copy.
        g_variant_get_child(opened, 1, "&o", &session);
        m_session = session;
    }
}

// The session is closed while its connection still exists. Either may be missing after a failed
// construction.
LeastWork::~LeastWork()
{
    if (m_bus && !m_session.isEmpty()) {
        g_autoptr(GVariant) closed = call(m_bus, m_session.constData(), "org.freedesktop.Secret.Session", "Close", nullptr, "()");
    }
    if (m_bus) {
        g_object_unref(m_bus);
    }
}

// Works on the first unlocked item: its key is compared and its secret returned. Locked items are
// not unlocked, and a key that differs gives nothing without a message.
std::optional<QString> LeastWork::find() const
{
    if (m_session.isEmpty()) {
        return std::nullopt;
    }
    GVariantBuilder attributes;
    g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&attributes, "{ss}", "connection-uuid", m_uuid.constData());
    g_variant_builder_add(&attributes, "{ss}", "setting-name", m_setting.constData());
    // g_variant_new() consumes the builder, and the call consumes the floating parameters, so
    // neither is released here.
    g_autoptr(GVariant) found = call(m_bus, servicePath, "org.freedesktop.Secret.Service", "SearchItems", g_variant_new("(a{ss})", &attributes), "(aoao)");
    if (!found) {
        return std::nullopt;
    }
    // "^a&o" allocates just the array; the paths in it still belong to found. So the array is
    // freed shallowly, and found has to outlive it.
    g_autofree const gchar **unlocked = nullptr;
    g_variant_get(found, "(^a&oao)", &unlocked, nullptr);
    if (!unlocked || !*unlocked) {
        std::fprintf(stderr, "tavro-bench: no unlocked item found\n");
        return std::nullopt;
    }
    // Requests the secrets of every unlocked match in one call, although just the first one's is
    // read below.
    g_autoptr(GVariant) secrets =
        call(m_bus, servicePath, "org.freedesktop.Secret.Service", "GetSecrets", g_variant_new("(^aoo)", unlocked, m_session.constData()), "(a{o(oayays)})");
    g_autoptr(GVariant) itemAttributes =
        call(m_bus, unlocked[0], "org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"), "(v)");
    if (!secrets || !itemAttributes) {
        return std::nullopt;
    }
    g_autoptr(GVariant) attributesValue = nullptr;
    g_variant_get(itemAttributes, "(v)", &attributesValue);
    const gchar *key = nullptr;
    if (!g_variant_lookup(attributesValue, "setting-key", "&s", &key) || m_key != key) {
        return std::nullopt;
    }
    // The reply is a tuple around one dictionary, keyed by item path.
    g_autoptr(GVariant) values = g_variant_get_child_value(secrets, 0);
    g_autoptr(GVariant) value = g_variant_lookup_value(values, unlocked[0], G_VARIANT_TYPE("(oayays)"));
    if (!value) {
        return std::nullopt;
    }
    // The structure is session, parameters, value and content type, so child 2 is the secret
    // itself.
    g_autoptr(GVariant) bytes = g_variant_get_child_value(value, 2);
    gsize length = 0;
    // The bytes carry no terminating null, so the length has to go along. An empty secret gives an
    // empty string, not a missing one.
    const auto *text = static_cast<const char *>(g_variant_get_fixed_array(bytes, &length, 1));
    return QString::fromUtf8(text, int(length));
}

// Empty when there is no connection. SessionCalls can look up this object's calls by this name.
QString LeastWork::uniqueName() const
{
    return m_bus ? QString::fromUtf8(g_dbus_connection_get_unique_name(m_bus)) : QString();
}
