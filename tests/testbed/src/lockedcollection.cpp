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
const char servicePath[] = "/org/freedesktop/secrets";
const char serviceInterface[] = "org.freedesktop.Secret.Service";
// gnome-keyring's own calls, which take a password where the Secret Service API would prompt.
const char gnomeKeyringInterface[] = "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface";

// A blocking call to gnome-keyring on the Secret Service's own connection.
GVariant *
call(SecretService *service, const char *path, const char *interface, const char *method, GVariant *parameters, const GVariantType *replyType, GError **error)
{
    // A floating `parameters` is consumed by the call, and the reply belongs to the caller. A
    // reply that does not match replyType comes back as null with an error; a null replyType
    // accepts any. The -1 stands for D-Bus's default timeout.
    return g_dbus_connection_call_sync(g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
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

// A password as gnome-keyring's own calls take it: in a plain session, which
// belongs to the connection that opened it. Null when no session opens.
GVariant *plainSecret(SecretService *service, const QByteArray &password)
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) session =
        call(service, servicePath, serviceInterface, "OpenSession", g_variant_new("(sv)", "plain", g_variant_new_string("")), G_VARIANT_TYPE("(vo)"), &error);
    if (!session) {
        qWarning("no keyring session: %s", error->message);
        return nullptr;
    }
    g_autoptr(GVariant) algorithmOutput = nullptr;
    const char *sessionPath = nullptr;
    // "&o" lends the path out of `session`, so it is valid only while `session` lives; "v" gives a
    // new reference, which the autoptr drops.
    g_variant_get(session, "(v&o)", &algorithmOutput, &sessionPath);
    // The Secret Service's secret structure: session, parameters (empty for a plain session),
    // value and content type. It copies path and password and is returned floating, so the caller
    // has to put it into another variant with "@", which takes it over.
    return g_variant_new("(o@ay@ays)",
                         sessionPath,
                         g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
                         g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password.constData(), password.size(), 1),
                         "text/plain");
}

// Asks the service each time instead of a cached proxy property. A failed read gives false too, so
// only true says something certain about the collection.
bool collectionLocked(SecretService *service, const QByteArray &path)
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = call(service,
                                     path.constData(),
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

// Success is judged by the collection's Locked property after the call, not by the reply, as Lock
// may answer with a prompt still to be run and nothing locked yet.
bool lockCollection(SecretService *service, const QByteArray &path)
{
    g_autoptr(GError) error = nullptr;
    // The "^ao" format reads a null-terminated array.
    const char *objects[] = { path.constData(), nullptr };
    g_autoptr(GVariant) reply = call(service, servicePath, serviceInterface, "Lock", g_variant_new("(^ao)", objects), G_VARIANT_TYPE("(aoo)"), &error);
    return reply && collectionLocked(service, path);
}

} // namespace

// Each early return leaves m_locked false, so locked() tells a test whether the set-up worked, and
// the destructor does not try to unlock what was not locked here.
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
        // The error can be null here: libsecret returns no collection and no error when nothing
        // has the alias.
        qWarning("no default collection: %s", error ? error->message : "");
        return;
    }
    // Copied, because the proxy that owns the string is released at the end of this constructor.
    m_path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection));
    // A one-element list on the stack: data, next and prev. It needs no freeing and is used only
    // during the blocking call.
    GList objects = { collection, nullptr, nullptr };
    // The call returns how many objects were locked, so 1 means this collection and 0 means none
    // or an error. The property is then read back as well.
    m_locked = secret_service_lock_sync(m_service, &objects, nullptr, nullptr, &error) == 1 && isLocked();
}

LockedDefaultCollection::~LockedDefaultCollection()
{
    // A test may have called unlock() already, which clears m_locked; then nothing is left to
    // undo.
    if (m_locked && !unlock()) {
        qCritical("the default collection stays locked: later tests of this run will fail");
    }
    g_clear_object(&m_service);
}

// The state on the bus now, which may differ from locked(), the result of the last lock or unlock
// made here.
bool LockedDefaultCollection::isLocked() const
{
    return collectionLocked(m_service, m_path);
}

bool LockedDefaultCollection::unlock()
{
    // A new session for each call. The secret is floating and is taken over by "@(oayays)" in the
    // call's parameters, so it is not freed here.
    GVariant *secret = plainSecret(m_service, testbedKeyringPassword);
    if (!secret) {
        return false;
    }
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = call(
        m_service, servicePath, gnomeKeyringInterface, "UnlockWithMasterPassword", g_variant_new("(o@(oayays))", m_path.constData(), secret), nullptr, &error);
    if (!reply) {
        qWarning("unlock failed: %s", error->message);
        return false;
    }
    // The reply alone does not count as success; the collection's own state decides, and the
    // destructor tries again if it is still locked.
    m_locked = isLocked();
    return !m_locked;
}

// On any failure m_path stays empty, which is the mark that lock() and the destructor check before
// they touch the collection.
PasswordlessCollection::PasswordlessCollection()
{
    g_autoptr(GError) error = nullptr;
    m_service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!m_service) {
        qWarning("no Secret Service: %s", error ? error->message : "");
        return;
    }
    // A zero-length password, still wrapped in a session like any other secret.
    GVariant *noPassword = plainSecret(m_service, QByteArray());
    if (!noPassword) {
        return;
    }
    // Not cleared by hand: g_variant_new() ends the builder when it reads it for "a{sv}".
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Collection.Label", g_variant_new_string("Test bed, no password"));
    g_autoptr(GVariant) reply = call(m_service,
                                     servicePath,
                                     gnomeKeyringInterface,
                                     "CreateWithMasterPassword",
                                     g_variant_new("(a{sv}@(oayays))", &properties, noPassword),
                                     G_VARIANT_TYPE("(o)"),
                                     &error);
    if (!reply) {
        qWarning("no collection created: %s", error->message);
        return;
    }
    const char *path = nullptr;
    g_variant_get(reply, "(&o)", &path);
    // "&o" only lent the path from the reply, so it is copied before the reply is freed.
    m_path = path;
}

PasswordlessCollection::~PasswordlessCollection()
{
    if (!m_path.isEmpty()) {
        g_autoptr(GError) error = nullptr;
        // Deleted by a direct call on its path, which needs no proxy for the collection. The
        // reply's object path is that of a prompt and is not looked at.
        g_autoptr(GVariant) reply = call(m_service, m_path.constData(), "org.freedesktop.Secret.Collection", "Delete", nullptr, G_VARIANT_TYPE("(o)"), &error);
        if (!reply) {
            qWarning("the collection without a password stays: %s", error->message);
        }
    }
    g_clear_object(&m_service);
}

bool PasswordlessCollection::lock()
{
    return !m_path.isEmpty() && lockCollection(m_service, m_path);
}

bool PasswordlessCollection::isLocked() const
{
    return collectionLocked(m_service, m_path);
}

} // namespace testbed
