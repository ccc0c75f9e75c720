#include "tavrokeyring.h"

#include <gio/gio.h>
// A search reads its items through libsecret's D-Bus path calls
// (libsecret/secret-paths.h), which libsecret marks unstable: only they find
// items and decode their secrets, in libsecret's session and with its
// transfer encryption, without building a proxy object per item, which
// costs six more bus calls an item and request.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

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
        secret_service_search_for_dbus_paths(
            search->m_service.get(), &network_manager_secret_schema, search->m_attributes.get(), search->m_cancellable.get(), pathsFound, hand(call.search));
    }

    static void pathsFound(GObject *, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_auto(GStrv) unlocked = nullptr;
        g_auto(GStrv) locked = nullptr;
        const bool ok = secret_service_search_for_dbus_paths_finish(search->m_service.get(), result, &unlocked, &locked, &error);
        if (search->cancelled(error)) {
            return;
        }
        if (!ok) {
            search->fail(error);
            return;
        }
        // The service's order: the unlocked items, then the locked ones.
        for (gchar **path = unlocked; path && *path; ++path) {
            search->m_paths.emplace_back(*path);
        }
        if (!locked || !*locked) {
            read(call.search);
            return;
        }
        for (gchar **path = locked; *path; ++path) {
            search->m_locked.emplace_back(*path);
        }
        secret_service_unlock_dbus_paths(
            search->m_service.get(), const_cast<const gchar **>(locked), search->m_cancellable.get(), lockedOnesUnlocked, hand(call.search));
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

    static void secretsRead(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled(error)) {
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
            const gchar *settingKey = nullptr;
            if (g_variant_is_of_type(attributes, G_VARIANT_TYPE("a{ss}")) && g_variant_lookup(attributes, "setting-key", "&s", &settingKey)) {
                search->m_keys[call.item] = QString::fromUtf8(settingKey);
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
};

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
