// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrokeyring.h"

#include "agentlog.h"

#include <gio/gio.h>
// libsecret marks its D-Bus path calls (libsecret/secret-paths.h) unstable,
// but only they hand out the object path of the item a save wrote, so that a
// save keeps exactly its own items, and let a search find items and decode
// their secrets in libsecret's session and with its transfer encryption
// without building a proxy object per item, which costs six more bus calls
// an item and request.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

const SecretSchema network_manager_secret_schema = {
    "org.freedesktop.NetworkManager.Connection",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {
        { "connection-uuid", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { "setting-name", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { "setting-key", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
    },
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};

template<typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GHashTableUnref
{
    void operator()(GHashTable *table) const { g_hash_table_unref(table); }
};

using AttributesPtr = std::unique_ptr<GHashTable, GHashTableUnref>;

struct SecretValueUnref
{
    void operator()(SecretValue *value) const { secret_value_unref(value); }
};

using SecretValuePtr = std::unique_ptr<SecretValue, SecretValueUnref>;

GObjectPtr<GCancellable> holdCancellable(GCancellable *cancellable)
{
    return GObjectPtr<GCancellable>(cancellable ? G_CANCELLABLE(g_object_ref(cancellable)) : nullptr);
}

QByteArray utf8(const QString &text)
{
    // D-Bus strings are UTF-8, and secrets are read back as UTF-8.
    return text.toUtf8();
}

AttributesPtr connectionAttributes(const QString &uuid)
{
    const QByteArray uuidText = utf8(uuid);
    return AttributesPtr(secret_attributes_build(&network_manager_secret_schema, "connection-uuid", uuidText.constData(), nullptr));
}

// The three attributes that name one secret's item.
AttributesPtr itemAttributes(const QString &uuid, const QString &settingName, const QString &settingKey)
{
    const QByteArray uuidText = utf8(uuid);
    const QByteArray settingText = utf8(settingName);
    const QByteArray keyText = utf8(settingKey);
    return AttributesPtr(secret_attributes_build(&network_manager_secret_schema,
                                                 "connection-uuid",
                                                 uuidText.constData(),
                                                 "setting-name",
                                                 settingText.constData(),
                                                 "setting-key",
                                                 keyText.constData(),
                                                 nullptr));
}

// The attributes as the Secret Service takes them; a store adds the schema's name.
GVariant *attributesVariant(GHashTable *attributes, const char *schemaName = nullptr)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
    GHashTableIter iter;
    gpointer key = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&iter, attributes);
    while (g_hash_table_iter_next(&iter, &key, &value)) {
        g_variant_builder_add(&builder, "{ss}", static_cast<const char *>(key), static_cast<const char *>(value));
    }
    if (schemaName) {
        g_variant_builder_add(&builder, "{ss}", "xdg:schema", schemaName);
    }
    return g_variant_builder_end(&builder);
}

// The "setting-key" of an item's attributes. A plain walk over the pairs:
// g_variant_lookup() parses its format string and builds a value for each
// key it compares, some 24,000 instructions an item.
std::optional<QString> settingKeyOf(GVariant *attributes)
{
    const gsize count = g_variant_n_children(attributes);
    for (gsize i = 0; i < count; ++i) {
        g_autoptr(GVariant) entry = g_variant_get_child_value(attributes, i);
        g_autoptr(GVariant) name = g_variant_get_child_value(entry, 0);
        if (qstrcmp(g_variant_get_string(name, nullptr), "setting-key") == 0) {
            g_autoptr(GVariant) value = g_variant_get_child_value(entry, 1);
            return QString::fromUtf8(g_variant_get_string(value, nullptr));
        }
    }
    return std::nullopt;
}

// A cancelled call's owner has moved on: nothing may touch it any more.
bool isCancelled(const GError *error, GCancellable *cancellable)
{
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) || g_cancellable_is_cancelled(cancellable);
}

QString errorText(const GError *error)
{
    return error ? QString::fromUtf8(error->message) : QString();
}

// The provider does not know the session a secret travelled in: it dropped
// it (kwalletd5 now and then does), or it was started anew under its name.
// gnome-keyring and KeePassXC answer with the Secret Service's own error,
// kwalletd5 with one of D-Bus's or Qt's that names the session. libsecret's
// store hands the error on without its name, so a remote error that speaks
// of a session counts as well: a wrong guess costs one more attempt.
bool sessionLost(const GError *error, SecretService *service)
{
    const gchar *session = secret_service_get_session_dbus_path(service);
    if (!error || !session) {
        return false;
    }
    g_autofree gchar *remote = g_dbus_error_get_remote_error(error);
    if (g_strcmp0(remote, "org.freedesktop.Secret.Error.NoSession") == 0 || strstr(error->message, session)) {
        return true;
    }
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_DBUS_ERROR) &&
        QString::fromUtf8(error->message).contains(QLatin1String("session"), Qt::CaseInsensitive);
}

// libsecret's shared service keeps its session for good: without it, the
// next secret_service_get() opens a new one.
void getServiceWithNewSession(const GError *error, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer data)
{
    agentWarning() << "the keyring has lost our session (" << errorText(error) << "): opening a new one";
    secret_service_disconnect();
    secret_service_get(SECRET_SERVICE_OPEN_SESSION, cancellable, callback, data);
}

// The state of one asynchronous call, handed to libsecret as user data and
// taken back by its callback.
template<typename Done>
struct Call
{
    GObjectPtr<GCancellable> cancellable;
    Done done;
};

template<typename Done>
gpointer newCall(GCancellable *cancellable, Done done)
{
    return new Call<Done> { holdCancellable(cancellable), std::move(done) };
}

template<typename Done>
std::unique_ptr<Call<Done>> takeCall(gpointer data)
{
    return std::unique_ptr<Call<Done>>(static_cast<Call<Done> *>(data));
}

// A search of one connection's setting in the calls the Secret Service
// needs: SearchItems, which returns unlocked and locked items apart; Unlock
// only for those that came back locked; then one GetSecrets for every item,
// side by side with one read of each item's attributes, which hold the
// setting key. No proxy object is built for an item.
class Search
{
public:
    Search(AttributesPtr attributes, GCancellable *cancellable, TavroKeyring::SearchDone done)
        : m_attributes(std::move(attributes))
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    { }

    static void start(std::shared_ptr<Search> search)
    {
        GCancellable *cancellable = search->m_cancellable.get();
        // libsecret's own service, with the session prepare() opened.
        secret_service_get(SECRET_SERVICE_NONE, cancellable, serviceFound, hand(std::move(search)));
    }

private:
    // Each pending call holds a reference of its own: the calls of the last
    // step run side by side, and each still finds the search after a cancel.
    struct Pending
    {
        std::shared_ptr<Search> search;
        std::size_t item = 0;
    };

    static gpointer hand(std::shared_ptr<Search> search, std::size_t item = 0) { return new Pending { std::move(search), item }; }
    static Pending take(gpointer data)
    {
        const std::unique_ptr<Pending> pending(static_cast<Pending *>(data));
        return std::move(*pending);
    }

    static void serviceFound(GObject *, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        search->m_service.reset(secret_service_get_finish(result, &error));
        if (search->cancelled(error)) {
            return;
        }
        if (!search->m_service) {
            search->fail(error);
            return;
        }
        // SearchItems straight on libsecret's connection: its own search call
        // wraps the same call in a task and a proxy call of its own.
        GDBusProxy *proxy = G_DBUS_PROXY(search->m_service.get());
        g_dbus_connection_call(g_dbus_proxy_get_connection(proxy),
                               g_dbus_proxy_get_name(proxy),
                               g_dbus_proxy_get_object_path(proxy),
                               "org.freedesktop.Secret.Service",
                               "SearchItems",
                               g_variant_new("(@a{ss})", attributesVariant(search->m_attributes.get())),
                               G_VARIANT_TYPE("(aoao)"),
                               G_DBUS_CALL_FLAGS_NONE,
                               -1,
                               search->m_cancellable.get(),
                               pathsFound,
                               hand(call.search));
    }

    static void pathsFound(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled(error)) {
            return;
        }
        if (!reply) {
            // As libsecret reports it: the message without the D-Bus error's name.
            g_dbus_error_strip_remote_error(error);
            search->fail(error);
            return;
        }
        g_autofree const gchar **unlocked = nullptr;
        g_autofree const gchar **locked = nullptr;
        g_variant_get(reply, "(^a&o^a&o)", &unlocked, &locked);
        // The service's order: the unlocked items, then the locked ones.
        for (const gchar **path = unlocked; path && *path; ++path) {
            search->m_paths.emplace_back(*path);
        }
        if (!locked || !*locked) {
            read(call.search);
            return;
        }
        for (const gchar **path = locked; *path; ++path) {
            search->m_locked.emplace_back(*path);
        }
        secret_service_unlock_dbus_paths(search->m_service.get(), locked, search->m_cancellable.get(), lockedOnesUnlocked, hand(call.search));
    }

    static void lockedOnesUnlocked(GObject *, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_auto(GStrv) unlocked = nullptr;
        secret_service_unlock_dbus_paths_finish(search->m_service.get(), result, &unlocked, &error);
        if (search->cancelled(error)) {
            return;
        }
        // A refused or failed unlock leaves its items locked, and a locked
        // item counts as absent. The service may unlock a whole collection
        // instead of the items asked for.
        for (const QByteArray &path : search->m_locked) {
            for (gchar **done = unlocked; done && *done; ++done) {
                if (path == *done || path.startsWith(QByteArray(*done) + '/')) {
                    search->m_paths.push_back(path);
                    break;
                }
            }
        }
        read(call.search);
    }

    static void read(const std::shared_ptr<Search> &search)
    {
        const std::size_t count = search->m_paths.size();
        if (count == 0) {
            search->finish();
            return;
        }
        search->m_keys.resize(count);
        SecretService *service = search->m_service.get();
        // Secrets travel in libsecret's session, which prepare() opened.
        if (!secret_service_get_session_dbus_path(service)) {
            secret_service_ensure_session(service, search->m_cancellable.get(), sessionOpened, hand(search));
            return;
        }
        readItems(search);
    }

    static void sessionOpened(GObject *, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        const bool open = secret_service_ensure_session_finish(search->m_service.get(), result, &error);
        if (search->cancelled(error)) {
            return;
        }
        if (!open) {
            // No secret can be read: the items count as absent, as after a failed load.
            search->finish();
            return;
        }
        readItems(call.search);
    }

    // GetSecrets for every item at once, and beside it the attributes of
    // each, on libsecret's own connection to the service.
    static void readItems(const std::shared_ptr<Search> &search)
    {
        const std::size_t count = search->m_paths.size();
        search->m_pending = count + 1;
        readSecrets(search);
        std::vector<const gchar *> paths;
        for (const QByteArray &path : search->m_paths) {
            paths.push_back(path.constData());
        }
        GDBusProxy *proxy = G_DBUS_PROXY(search->m_service.get());
        GCancellable *cancellable = search->m_cancellable.get();
        // The Secret Service has no call for many items' attributes: one
        // property read an item.
        for (std::size_t item = 0; item < count; ++item) {
            g_dbus_connection_call(g_dbus_proxy_get_connection(proxy),
                                   g_dbus_proxy_get_name(proxy),
                                   paths[item],
                                   "org.freedesktop.DBus.Properties",
                                   "Get",
                                   g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"),
                                   G_VARIANT_TYPE("(v)"),
                                   G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                   -1,
                                   cancellable,
                                   attributesRead,
                                   hand(search, item));
        }
    }

    static void readSecrets(const std::shared_ptr<Search> &search)
    {
        std::vector<const gchar *> paths;
        for (const QByteArray &path : search->m_paths) {
            paths.push_back(path.constData());
        }
        paths.push_back(nullptr);
        SecretService *service = search->m_service.get();
        GCancellable *cancellable = search->m_cancellable.get();
        GDBusProxy *proxy = G_DBUS_PROXY(service);
        // Not secret_service_get_secrets_for_dbus_paths(): libsecret 0.20.5
        // keeps every reply it reads, about 1 kB a request. Its own decoding
        // still reads the reply.
        g_dbus_connection_call(g_dbus_proxy_get_connection(proxy),
                               g_dbus_proxy_get_name(proxy),
                               g_dbus_proxy_get_object_path(proxy),
                               "org.freedesktop.Secret.Service",
                               "GetSecrets",
                               g_variant_new("(^aoo)", paths.data(), secret_service_get_session_dbus_path(service)),
                               G_VARIANT_TYPE("(a{o(oayays)})"),
                               G_DBUS_CALL_FLAGS_NO_AUTO_START,
                               -1,
                               cancellable,
                               secretsRead,
                               hand(search));
    }

    static void secretsRead(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled(error)) {
            return;
        }
        if (!search->m_sessionRenewed && sessionLost(error, search->m_service.get())) {
            search->m_sessionRenewed = true;
            getServiceWithNewSession(error, search->m_cancellable.get(), sessionRenewed, hand(call.search));
            return;
        }
        // Without a reply no secret was read: the items count as absent, as
        // after a failed load. Locked items are left out of it.
        if (reply) {
            g_autoptr(GVariantIter) secrets = nullptr;
            g_variant_get(reply, "(a{o(oayays)})", &secrets);
            const gchar *path = nullptr;
            GVariant *encoded = nullptr;
            while (g_variant_iter_next(secrets, "{&o@(oayays)}", &path, &encoded)) {
                g_autoptr(GVariant) owned = encoded;
                if (SecretValue *value = secret_service_decode_dbus_secret(search->m_service.get(), owned)) {
                    search->m_secrets.emplace(QByteArray(path), SecretValuePtr(value));
                }
            }
        }
        search->oneRead();
    }

    // Once more, in a new session; the attributes read so far still count.
    static void sessionRenewed(GObject *, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        GObjectPtr<SecretService> service(secret_service_get_finish(result, &error));
        if (search->cancelled(error)) {
            return;
        }
        if (!service || !secret_service_get_session_dbus_path(service.get())) {
            search->oneRead();
            return;
        }
        search->m_service = std::move(service);
        readSecrets(call.search);
    }

    static void attributesRead(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled(error)) {
            return;
        }
        if (reply) {
            g_autoptr(GVariant) attributes = nullptr;
            g_variant_get(reply, "(v)", &attributes);
            if (g_variant_is_of_type(attributes, G_VARIANT_TYPE("a{ss}"))) {
                search->m_keys[call.item] = settingKeyOf(attributes);
            }
        }
        search->oneRead();
    }

    void oneRead()
    {
        if (--m_pending == 0) {
            finish();
        }
    }

    void finish()
    {
        KeyringSearch found;
        for (std::size_t item = 0; item < m_paths.size(); ++item) {
            const auto value = m_secrets.find(m_paths[item]);
            if (value == m_secrets.cend()) {
                continue;
            }
            found.found = true;
            if (!m_keys[item]) {
                continue;
            }
            gsize length = 0;
            const gchar *secret = secret_value_get(value->second.get(), &length);
            // The secret is text up to its first zero byte.
            found.secrets.append(KeyringSecret { *m_keys[item], QString::fromUtf8(secret, int(qstrnlen(secret, uint(length)))) });
        }
        m_done(found);
    }

    void fail(const GError *error)
    {
        KeyringSearch found;
        found.error = errorText(error);
        found.serviceUnknown = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN);
        m_done(found);
    }

    bool cancelled(const GError *error) const { return isCancelled(error, m_cancellable.get()); }

    AttributesPtr m_attributes;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::SearchDone m_done;
    GObjectPtr<SecretService> m_service;
    std::vector<QByteArray> m_paths; // the items to read, in the service's order
    std::vector<QByteArray> m_locked;
    std::vector<std::optional<QString>> m_keys; // each item's "setting-key"
    std::map<QByteArray, SecretValuePtr> m_secrets; // by item path
    std::size_t m_pending = 0;
    bool m_sessionRenewed = false;
};

void clearFinished(GObject *, GAsyncResult *result, gpointer data)
{
    const auto call = takeCall<TavroKeyring::ClearDone>(data);
    g_autoptr(GError) error = nullptr;
    secret_password_clear_finish(result, &error);
    if (isCancelled(error, call->cancellable.get())) {
        return;
    }
    call->done(errorText(error));
}

// A store takes the service (with the session its secret travels in), then
// creates the item in the default collection, making that collection first
// when there is none, as libsecret's own store does.
class Store
{
public:
    Store(GHashTable *attributes, const QString &label, const QString &secret, GCancellable *cancellable, TavroKeyring::StoreDone done)
        : m_properties(itemProperties(attributes, label))
        , m_value(secret_value_new(utf8(secret).constData(), -1, "text/plain"))
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    { }

    static void start(std::unique_ptr<Store> store)
    {
        GCancellable *cancellable = store->m_cancellable.get();
        secret_service_get(SECRET_SERVICE_OPEN_SESSION, cancellable, serviceFound, store.release());
    }

private:
    static constexpr const char *defaultCollection = "/org/freedesktop/secrets/aliases/default";

    // What libsecret's store writes: the label, and the attributes with the
    // schema's name among them.
    static GHashTable *itemProperties(GHashTable *attributes, const QString &label)
    {
        GHashTable *properties = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, reinterpret_cast<GDestroyNotify>(g_variant_unref));
        g_hash_table_insert(
            properties, const_cast<char *>("org.freedesktop.Secret.Item.Label"), g_variant_ref_sink(g_variant_new_string(utf8(label).constData())));
        g_hash_table_insert(properties,
                            const_cast<char *>("org.freedesktop.Secret.Item.Attributes"),
                            g_variant_ref_sink(attributesVariant(attributes, network_manager_secret_schema.name)));
        return properties;
    }

    static void serviceFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Store> store(static_cast<Store *>(data));
        g_autoptr(GError) error = nullptr;
        store->m_service.reset(secret_service_get_finish(result, &error));
        if (store->cancelled(error)) {
            return;
        }
        if (!store->m_service) {
            store->m_done(QString(), errorText(error));
            return;
        }
        createItem(std::move(store), defaultCollection);
    }

    static void createItem(std::unique_ptr<Store> store, const char *collection)
    {
        SecretService *service = store->m_service.get();
        GHashTable *properties = store->m_properties.get();
        SecretValue *value = store->m_value.get();
        GCancellable *cancellable = store->m_cancellable.get();
        // Replacing keeps one item per key: the provider's match on the attributes given.
        secret_service_create_item_dbus_path(service, collection, properties, value, SECRET_ITEM_CREATE_REPLACE, cancellable, itemCreated, store.release());
    }

    static void itemCreated(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Store> store(static_cast<Store *>(data));
        g_autoptr(GError) error = nullptr;
        g_autofree gchar *path = secret_service_create_item_dbus_path_finish(store->m_service.get(), result, &error);
        if (store->cancelled(error)) {
            return;
        }
        if (!store->m_sessionRenewed && sessionLost(error, store->m_service.get())) {
            store->m_sessionRenewed = true;
            GCancellable *cancellable = store->m_cancellable.get();
            getServiceWithNewSession(error, cancellable, serviceFound, store.release());
            return;
        }
        if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT) && !store->m_madeCollection) {
            store->m_madeCollection = true;
            makeDefaultCollection(std::move(store));
            return;
        }
        // A dismissed prompt gives neither a path nor an error; "/" is no item either.
        const bool made = path && g_strcmp0(path, "/") != 0;
        store->m_done(made ? QString::fromUtf8(path) : QString(), errorText(error));
    }

    static void makeDefaultCollection(std::unique_ptr<Store> store)
    {
        g_autoptr(GHashTable) properties = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, reinterpret_cast<GDestroyNotify>(g_variant_unref));
        g_hash_table_insert(
            properties, const_cast<char *>("org.freedesktop.Secret.Collection.Label"), g_variant_ref_sink(g_variant_new_string("Default keyring")));
        SecretService *service = store->m_service.get();
        GCancellable *cancellable = store->m_cancellable.get();
        secret_service_create_collection_dbus_path(
            service, properties, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_CREATE_NONE, cancellable, collectionMade, store.release());
    }

    static void collectionMade(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Store> store(static_cast<Store *>(data));
        g_autoptr(GError) error = nullptr;
        g_autofree gchar *path = secret_service_create_collection_dbus_path_finish(store->m_service.get(), result, &error);
        if (store->cancelled(error)) {
            return;
        }
        if (!path) {
            store->m_done(QString(), errorText(error));
            return;
        }
        createItem(std::move(store), path);
    }

    bool cancelled(const GError *error) const { return isCancelled(error, m_cancellable.get()); }

    std::unique_ptr<GHashTable, GHashTableUnref> m_properties;
    SecretValuePtr m_value;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::StoreDone m_done;
    GObjectPtr<SecretService> m_service;
    bool m_madeCollection = false;
    bool m_sessionRenewed = false;
};

// Removing the items a save replaced: one search of the connection's items,
// locked or not, one more for each secret the save keeps without writing it,
// then one deletion per item that this save did not write or keep.
// Items are told apart by their object paths alone: what a provider adds to
// an item's attributes (KeePassXC adds six) says nothing about who wrote it.
class Prune
{
public:
    Prune(const QString &uuid, const QSet<QString> &written, const QSet<KeyringItemId> &kept, GCancellable *cancellable, TavroKeyring::PruneDone done)
        : m_attributes(connectionAttributes(uuid))
        , m_missing(written)
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    {
        for (const KeyringItemId &id : kept) {
            AttributesPtr attributes = itemAttributes(uuid, id.first, id.second);
            // A secret whose item cannot be named is not looked for; keeping
            // too little here only costs an item a save would have kept.
            if (attributes) {
                m_keptQueries.push_back(std::move(attributes));
            }
        }
    }

    static void start(std::unique_ptr<Prune> prune)
    {
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_service_get(SECRET_SERVICE_NONE, cancellable, serviceFound, prune.release());
    }

private:
    static void serviceFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        g_autoptr(GError) error = nullptr;
        prune->m_service.reset(secret_service_get_finish(result, &error));
        if (prune->cancelled(error)) {
            return;
        }
        if (!prune->m_service || !prune->m_attributes) {
            prune->finish(false);
            return;
        }
        SecretService *service = prune->m_service.get();
        GHashTable *attributes = prune->m_attributes.get();
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_service_search_for_dbus_paths(service, &network_manager_secret_schema, attributes, cancellable, pathsFound, prune.release());
    }

    // What a search found, locked or not; false when it was cancelled or
    // failed, `cancelled` telling which.
    bool foundPaths(GAsyncResult *result, std::vector<QByteArray> &paths, bool &cancelled) const
    {
        g_autoptr(GError) error = nullptr;
        g_auto(GStrv) unlocked = nullptr;
        g_auto(GStrv) locked = nullptr;
        const bool searched = secret_service_search_for_dbus_paths_finish(m_service.get(), result, &unlocked, &locked, &error);
        cancelled = isCancelled(error, m_cancellable.get());
        if (!searched || cancelled) {
            return false;
        }
        for (GStrv found : { unlocked, locked }) {
            for (gchar **path = found; path && *path; ++path) {
                paths.emplace_back(*path);
            }
        }
        return true;
    }

    static void pathsFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        std::vector<QByteArray> paths;
        bool cancelled = false;
        if (!prune->foundPaths(result, paths, cancelled)) {
            if (!cancelled) {
                prune->finish(false);
            }
            return;
        }
        for (QByteArray &path : paths) {
            if (!prune->m_missing.remove(QString::fromUtf8(path))) {
                prune->m_doomed.push_back(std::move(path));
            }
        }
        searchKept(std::move(prune));
    }

    static void searchKept(std::unique_ptr<Prune> prune)
    {
        if (prune->m_keptQueries.empty() || prune->m_doomed.empty()) {
            deleteNext(std::move(prune));
            return;
        }
        SecretService *service = prune->m_service.get();
        GHashTable *attributes = prune->m_keptQueries.back().get();
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_service_search_for_dbus_paths(service, &network_manager_secret_schema, attributes, cancellable, keptFound, prune.release());
    }

    static void keptFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        std::vector<QByteArray> paths;
        bool cancelled = false;
        if (!prune->foundPaths(result, paths, cancelled)) {
            if (cancelled) {
                return;
            }
            // Without an answer the kept secret's items cannot be told from
            // the rest, so none of the connection's items is removed.
            prune->m_doomed.clear();
        }
        for (const QByteArray &path : paths) {
            prune->m_doomed.erase(std::remove(prune->m_doomed.begin(), prune->m_doomed.end(), path), prune->m_doomed.end());
        }
        prune->m_keptQueries.pop_back();
        searchKept(std::move(prune));
    }

    static void deleteNext(std::unique_ptr<Prune> prune)
    {
        if (prune->m_doomed.empty()) {
            prune->finish(true);
            return;
        }
        SecretService *service = prune->m_service.get();
        const char *path = prune->m_doomed.back().constData();
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_service_delete_item_dbus_path(service, path, cancellable, itemDeleted, prune.release());
    }

    static void itemDeleted(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        g_autoptr(GError) error = nullptr;
        secret_service_delete_item_dbus_path_finish(prune->m_service.get(), result, &error);
        if (prune->cancelled(error)) {
            return;
        }
        prune->m_doomed.pop_back();
        deleteNext(std::move(prune));
    }

    // Without a search nothing is known of the written items: none counts as missing.
    void finish(bool searched) { m_done(searched ? m_missing : QSet<QString>()); }

    bool cancelled(const GError *error) const { return isCancelled(error, m_cancellable.get()); }

    AttributesPtr m_attributes;
    // The written items that the search has not found (yet).
    QSet<QString> m_missing;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::PruneDone m_done;
    GObjectPtr<SecretService> m_service;
    std::vector<QByteArray> m_doomed;
    // One search each, for the secrets a save keeps without writing them.
    std::vector<AttributesPtr> m_keptQueries;
};

} // namespace

void TavroKeyring::prepare()
{
    // libsecret keeps the service it hands out, session included, for every later call.
    secret_service_get(
        SECRET_SERVICE_OPEN_SESSION,
        nullptr,
        [](GObject *, GAsyncResult *result, gpointer) {
            g_autoptr(GError) error = nullptr;
            g_autoptr(SecretService) service = secret_service_get_finish(result, &error);
        },
        nullptr);
}

bool TavroKeyring::search(const QString &uuid, const QString &settingName, GCancellable *cancellable, SearchDone done)
{
    const QByteArray uuidText = utf8(uuid);
    const QByteArray settingText = utf8(settingName);
    AttributesPtr attributes(
        secret_attributes_build(&network_manager_secret_schema, "connection-uuid", uuidText.constData(), "setting-name", settingText.constData(), nullptr));
    if (!attributes) {
        return false;
    }
    Search::start(std::make_shared<Search>(std::move(attributes), cancellable, std::move(done)));
    return true;
}

bool TavroKeyring::store(const QString &uuid,
                         const QString &settingName,
                         const QString &settingKey,
                         const QString &label,
                         const QString &secret,
                         GCancellable *cancellable,
                         StoreDone done)
{
    const AttributesPtr attributes = itemAttributes(uuid, settingName, settingKey);
    if (!attributes) {
        return false;
    }
    Store::start(std::make_unique<Store>(attributes.get(), label, secret, cancellable, std::move(done)));
    return true;
}

void TavroKeyring::clear(const QString &uuid, GCancellable *cancellable, ClearDone done)
{
    const AttributesPtr attributes = connectionAttributes(uuid);
    if (!attributes) {
        done(QStringLiteral("invalid connection uuid"));
        return;
    }
    secret_password_clearv(&network_manager_secret_schema, attributes.get(), cancellable, clearFinished, newCall(cancellable, std::move(done)));
}

void TavroKeyring::prune(const QString &uuid, const QSet<QString> &written, const QSet<KeyringItemId> &kept, GCancellable *cancellable, PruneDone done)
{
    Prune::start(std::make_unique<Prune>(uuid, written, kept, cancellable, std::move(done)));
}
