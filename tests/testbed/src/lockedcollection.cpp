// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lockedcollection.h"

#include <libsecret/secret.h>

#include <QtGlobal>

namespace testbed {

namespace {

// The password the test bed unlocks its keyring with.
const QByteArray testbedKeyringPassword = QByteArrayLiteral("made-up-testbed-password");

} // namespace

LockedDefaultCollection::LockedDefaultCollection()
{
    g_autoptr(GError) error = nullptr;
    m_service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!m_service) {
        qWarning("no Secret Service: %s", error ? error->message : "");
        return;
    }
    g_autoptr(SecretCollection) collection = secret_collection_for_alias_sync(m_service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    if (!collection) {
        qWarning("no default collection: %s", error ? error->message : "");
        return;
    }
    m_path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection));
    GList objects = { collection, nullptr, nullptr };
    m_locked = secret_service_lock_sync(m_service, &objects, nullptr, nullptr, &error) == 1 && isLocked();
}

LockedDefaultCollection::~LockedDefaultCollection()
{
    if (m_locked && !unlock()) {
        qCritical("the default collection stays locked: later tests of this run will fail");
    }
    g_clear_object(&m_service);
}

bool LockedDefaultCollection::isLocked() const
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = call(m_path.constData(),
                                     "org.freedesktop.DBus.Properties",
                                     "Get",
                                     g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"),
                                     G_VARIANT_TYPE("(v)"),
                                     &error);
    if (!reply) {
        return false;
    }
    g_autoptr(GVariant) value = nullptr;
    g_variant_get(reply, "(v)", &value);
    return g_variant_get_boolean(value);
}

bool LockedDefaultCollection::unlock()
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) session = call("/org/freedesktop/secrets",
                                       "org.freedesktop.Secret.Service",
                                       "OpenSession",
                                       g_variant_new("(sv)", "plain", g_variant_new_string("")),
                                       G_VARIANT_TYPE("(vo)"),
                                       &error);
    if (!session) {
        qWarning("no keyring session: %s", error->message);
        return false;
    }
    g_autoptr(GVariant) algorithmOutput = nullptr;
    const char *sessionPath = nullptr;
    g_variant_get(session, "(v&o)", &algorithmOutput, &sessionPath);
    GVariant *secret = g_variant_new("(o@ay@ays)",
                                     sessionPath,
                                     g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
                                     g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, testbedKeyringPassword.constData(), testbedKeyringPassword.size(), 1),
                                     "text/plain");
    g_autoptr(GVariant) reply = call("/org/freedesktop/secrets",
                                     "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
                                     "UnlockWithMasterPassword",
                                     g_variant_new("(o@(oayays))", m_path.constData(), secret),
                                     nullptr,
                                     &error);
    if (!reply) {
        qWarning("unlock failed: %s", error->message);
        return false;
    }
    m_locked = isLocked();
    return !m_locked;
}

GVariant *LockedDefaultCollection::call(
    const char *path, const char *interface, const char *method, GVariant *parameters, const GVariantType *replyType, GError **error) const
{
    return g_dbus_connection_call_sync(g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service)),
                                       "org.freedesktop.secrets",
                                       path,
                                       interface,
                                       method,
                                       parameters,
                                       replyType,
                                       G_DBUS_CALL_FLAGS_NONE,
                                       -1,
                                       nullptr,
                                       error);
}

} // namespace testbed
