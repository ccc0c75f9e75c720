#include "tavrokeyring.h"

#include <gio/gio.h>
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

void storeFinished(GObject *, GAsyncResult *result, gpointer data)
{
    const auto call = takeCall<TavroKeyring::StoreDone>(data);
    g_autoptr(GError) error = nullptr;
    const bool ok = secret_password_store_finish(result, &error);
    if (isCancelled(error, call->cancellable.get())) {
        return;
    }
    call->done(ok, errorText(error));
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

// Removing the items a save replaced takes four steps: the service, its
// default collection, the connection's items, and one deletion per item.
class Prune
{
public:
    Prune(const QString &uuid, const QSet<KeyringItemId> &kept, GCancellable *cancellable, TavroKeyring::PruneDone done)
        : m_attributes(connectionAttributes(uuid))
        , m_kept(kept)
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
        if (!prune->m_service) {
            // Without the service no collection is known; search the default one.
            searchItems(std::move(prune));
            return;
        }
        SecretService *service = prune->m_service.get();
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_collection_for_alias(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable, collectionFound, prune.release());
    }

    static void collectionFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        g_autoptr(GError) error = nullptr;
        g_autoptr(SecretCollection) collection = secret_collection_for_alias_finish(result, &error);
        if (prune->cancelled(error)) {
            return;
        }
        if (collection) {
            prune->m_writtenPrefix = QByteArray(g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection))) + '/';
        }
        searchItems(std::move(prune));
    }

    static void searchItems(std::unique_ptr<Prune> prune)
    {
        if (!prune->m_attributes) {
            prune->m_done();
            return;
        }
        SecretService *service = prune->m_service.get();
        GHashTable *attributes = prune->m_attributes.get();
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_service_search(service,
                              &network_manager_secret_schema,
                              attributes,
                              SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK),
                              cancellable,
                              itemsFound,
                              prune.release());
    }

    static void itemsFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        g_autoptr(GError) error = nullptr;
        g_autolist(SecretItem) items = secret_service_search_finish(prune->m_service.get(), result, &error);
        if (prune->cancelled(error)) {
            return;
        }
        for (GList *node = items; node; node = node->next) {
            auto *item = static_cast<SecretItem *>(node->data);
            if (!prune->isWritten(item)) {
                prune->m_doomed.push_back(GObjectPtr<SecretItem>(SECRET_ITEM(g_object_ref(item))));
            }
        }
        deleteNext(std::move(prune));
    }

    static void deleteNext(std::unique_ptr<Prune> prune)
    {
        if (prune->m_doomed.empty()) {
            prune->m_done();
            return;
        }
        SecretItem *item = prune->m_doomed.back().get();
        GCancellable *cancellable = prune->m_cancellable.get();
        secret_item_delete(item, cancellable, itemDeleted, prune.release());
    }

    static void itemDeleted(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Prune> prune(static_cast<Prune *>(data));
        g_autoptr(GError) error = nullptr;
        secret_item_delete_finish(prune->m_doomed.back().get(), result, &error);
        if (prune->cancelled(error)) {
            return;
        }
        prune->m_doomed.pop_back();
        deleteNext(std::move(prune));
    }

    bool cancelled(const GError *error) const { return isCancelled(error, m_cancellable.get()); }

    // A store replaces only the item with the very same attributes in the
    // default collection: that one is what this save wrote. An item of the
    // same key elsewhere (another collection, another schema, more
    // attributes) is an earlier one and would still be served first.
    bool isWritten(SecretItem *item) const
    {
        g_autoptr(GHashTable) attributes = secret_item_get_attributes(item);
        const KeyringItemId id { QString::fromUtf8(static_cast<const char *>(g_hash_table_lookup(attributes, "setting-name"))),
                                 QString::fromUtf8(static_cast<const char *>(g_hash_table_lookup(attributes, "setting-key"))) };
        // The three attributes and the schema name libsecret adds.
        return m_kept.contains(id) && g_hash_table_size(attributes) == 4 &&
            g_strcmp0(static_cast<const char *>(g_hash_table_lookup(attributes, "xdg:schema")), network_manager_secret_schema.name) == 0 &&
            QByteArray(g_dbus_proxy_get_object_path(G_DBUS_PROXY(item))).startsWith(m_writtenPrefix);
    }

    AttributesPtr m_attributes;
    QSet<KeyringItemId> m_kept;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::PruneDone m_done;
    GObjectPtr<SecretService> m_service;
    QByteArray m_writtenPrefix;
    std::vector<GObjectPtr<SecretItem>> m_doomed;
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
    secret_password_storev(&network_manager_secret_schema,
                           attributes,
                           nullptr,
                           utf8(label).constData(),
                           utf8(secret).constData(),
                           cancellable,
                           storeFinished,
                           newCall(cancellable, std::move(done)));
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

void TavroKeyring::prune(const QString &uuid, const QSet<KeyringItemId> &kept, GCancellable *cancellable, PruneDone done)
{
    Prune::start(std::make_unique<Prune>(uuid, kept, cancellable, std::move(done)));
}
