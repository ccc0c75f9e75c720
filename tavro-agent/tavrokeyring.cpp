#include "tavrokeyring.h"

#include <gio/gio.h>
// Saves must know which item they wrote, and libsecret hands out an item's
// D-Bus object path only through this part of its API (stable in practice
// since 0.7, but never declared so).
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <memory>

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

// A cancelled call's owner has moved on: nothing may touch it any more.
bool isCancelled(const GError *error, GCancellable *cancellable)
{
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) || g_cancellable_is_cancelled(cancellable);
}

QString errorText(const GError *error)
{
    return error ? QString::fromUtf8(error->message) : QString();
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

KeyringSearch readItems(GList *items)
{
    KeyringSearch found;
    for (GList *node = items; node; node = node->next) {
        auto *item = static_cast<SecretItem *>(node->data);
        g_autoptr(SecretValue) value = secret_item_get_secret(item);
        if (!value) {
            continue;
        }
        found.found = true;
        g_autoptr(GHashTable) attributes = secret_item_get_attributes(item);
        const auto *settingKey = static_cast<const char *>(g_hash_table_lookup(attributes, "setting-key"));
        if (!settingKey) {
            continue;
        }
        // The secret is text up to its first zero byte.
        found.secrets.append(KeyringSecret { QString::fromUtf8(settingKey), QString::fromUtf8(secret_value_get(value, nullptr)) });
    }
    return found;
}

void searchFinished(GObject *, GAsyncResult *result, gpointer data)
{
    const auto call = takeCall<TavroKeyring::SearchDone>(data);
    g_autoptr(GError) error = nullptr;
    g_autolist(SecretItem) items = secret_service_search_finish(nullptr, result, &error);
    if (isCancelled(error, call->cancellable.get())) {
        return;
    }
    KeyringSearch found = readItems(items);
    if (error) {
        found.error = errorText(error);
        found.serviceUnknown = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN);
    }
    call->done(found);
}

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
        GVariantBuilder builder;
        g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
        GHashTableIter iter;
        gpointer key = nullptr;
        gpointer value = nullptr;
        g_hash_table_iter_init(&iter, attributes);
        while (g_hash_table_iter_next(&iter, &key, &value)) {
            g_variant_builder_add(&builder, "{ss}", static_cast<const char *>(key), static_cast<const char *>(value));
        }
        g_variant_builder_add(&builder, "{ss}", "xdg:schema", network_manager_secret_schema.name);
        GHashTable *properties = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, reinterpret_cast<GDestroyNotify>(g_variant_unref));
        g_hash_table_insert(
            properties, const_cast<char *>("org.freedesktop.Secret.Item.Label"), g_variant_ref_sink(g_variant_new_string(utf8(label).constData())));
        g_hash_table_insert(properties, const_cast<char *>("org.freedesktop.Secret.Item.Attributes"), g_variant_ref_sink(g_variant_builder_end(&builder)));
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
    std::unique_ptr<SecretValue, SecretValueUnref> m_value;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::StoreDone m_done;
    GObjectPtr<SecretService> m_service;
    bool m_madeCollection = false;
};

// Removing the items a save replaced: one search of the connection's items,
// locked or not, then one deletion per item that this save did not write.
// Items are told apart by their object paths alone: what a provider adds to
// an item's attributes (KeePassXC adds six) says nothing about who wrote it.
class Prune
{
public:
    Prune(const QString &uuid, const QSet<QString> &written, GCancellable *cancellable, TavroKeyring::PruneDone done)
        : m_attributes(connectionAttributes(uuid))
        , m_missing(written)
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    { }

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

    static void pathsFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        g_autoptr(GError) error = nullptr;
        g_auto(GStrv) unlocked = nullptr;
        g_auto(GStrv) locked = nullptr;
        const bool searched = secret_service_search_for_dbus_paths_finish(prune->m_service.get(), result, &unlocked, &locked, &error);
        if (prune->cancelled(error)) {
            return;
        }
        if (!searched) {
            prune->finish(false);
            return;
        }
        for (GStrv paths : { unlocked, locked }) {
            for (gchar **path = paths; path && *path; ++path) {
                const QString found = QString::fromUtf8(*path);
                if (!prune->m_missing.remove(found)) {
                    prune->m_doomed.push_back(QByteArray(*path));
                }
            }
        }
        deleteNext(std::move(prune));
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
    g_autoptr(GHashTable) attributes =
        secret_attributes_build(&network_manager_secret_schema, "connection-uuid", uuidText.constData(), "setting-name", settingText.constData(), nullptr);
    if (!attributes) {
        return false;
    }
    secret_service_search(nullptr,
                          &network_manager_secret_schema,
                          attributes,
                          SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
                          cancellable,
                          searchFinished,
                          newCall(cancellable, std::move(done)));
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
    const QByteArray uuidText = utf8(uuid);
    const QByteArray settingText = utf8(settingName);
    const QByteArray keyText = utf8(settingKey);
    g_autoptr(GHashTable) attributes = secret_attributes_build(&network_manager_secret_schema,
                                                               "connection-uuid",
                                                               uuidText.constData(),
                                                               "setting-name",
                                                               settingText.constData(),
                                                               "setting-key",
                                                               keyText.constData(),
                                                               nullptr);
    if (!attributes) {
        return false;
    }
    Store::start(std::make_unique<Store>(attributes, label, secret, cancellable, std::move(done)));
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

void TavroKeyring::prune(const QString &uuid, const QSet<QString> &written, GCancellable *cancellable, PruneDone done)
{
    Prune::start(std::make_unique<Prune>(uuid, written, cancellable, std::move(done)));
}
