// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrokeyring.h"

#include "keyring/keyringdeletion.h"
#include "keyring/keyringglib.h"
#include "keyring/keyringitemcache.h"
#include "keyring/keyringsearch.h"
#include "keyring/keyringservice.h"
#include "keyring/keyringunlock.h"

#include <algorithm>
#include <memory>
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

// A store takes the service (with the session its secret travels in), asks
// whether the default collection is locked and unlocks it if it may, then
// creates the item in it, making that collection first when there is none,
// as libsecret's own store does.
class Store
{
public:
    Store(GHashTable *attributes,
          const QString &label,
          const QString &secret,
          const TavroKeyring::Unlocking &unlocking,
          GCancellable *cancellable,
          TavroKeyring::StoreDone done)
        : m_properties(itemProperties(attributes, label))
        , m_value(secret_value_new(utf8(secret).constData(), -1, "text/plain"))
        , m_unlocking(unlocking)
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    { }

    static void start(std::unique_ptr<Store> store)
    {
        GCancellable *cancellable = store->m_cancellable.get();
        KeyringService::get(cancellable, ready(std::move(store)));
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

    // The service is always handed on exactly once.
    static KeyringService::Ready ready(std::unique_ptr<Store> store)
    {
        return [store = store.release()](SecretService *service, const GError *error) {
            serviceFound(std::unique_ptr<Store>(store), service, error);
        };
    }

    static void serviceFound(std::unique_ptr<Store> store, SecretService *service, const GError *error)
    {
        if (store->cancelled()) {
            return;
        }
        if (!service) {
            store->m_done(QString(), errorText(error), false);
            return;
        }
        store->m_service.reset(SECRET_SERVICE(g_object_ref(service)));
        if (store->m_lockChecked) {
            createItem(std::move(store), defaultCollection);
            return;
        }
        store->m_lockChecked = true;
        // A store into a locked collection fails, or waits on the keyring's
        // own prompt inside CreateItem, unseen: the lock is settled first.
        GCancellable *cancellable = store->m_cancellable.get();
        const TavroKeyring::Unlocking unlocking = store->m_unlocking;
        // Shared, so that a cancelled unlock, which never calls back, still frees it.
        auto held = std::make_shared<std::unique_ptr<Store>>(std::move(store));
        KeyringUnlock::defaultCollection(service, cancellable, unlocking, [held](KeyringUnlock::CollectionState state) {
            std::unique_ptr<Store> store = std::move(*held);
            if (state == KeyringUnlock::CollectionState::Locked) {
                store->m_done(QString(), QStringLiteral("the keyring is locked, and it was not unlocked"), true);
                return;
            }
            createItem(std::move(store), defaultCollection);
        });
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
        if (store->cancelled()) {
            return;
        }
        if (store->m_renewals < KeyringService::renewals && KeyringService::sessionLost(error, store->m_service.get())) {
            ++store->m_renewals;
            GCancellable *cancellable = store->m_cancellable.get();
            KeyringService::renew(error, cancellable, ready(std::move(store)));
            return;
        }
        if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT) && !store->m_madeCollection) {
            store->m_madeCollection = true;
            makeDefaultCollection(std::move(store));
            return;
        }
        // A dismissed prompt gives neither a path nor an error; "/" is no item either.
        const bool made = path && g_strcmp0(path, "/") != 0;
        if (made) {
            KeyringDeletion::retryLeft(connectionAttributes);
        }
        store->m_done(made ? QString::fromUtf8(path) : QString(), errorText(error), g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED));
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
        if (store->cancelled()) {
            return;
        }
        if (!path) {
            store->m_done(QString(), errorText(error), false);
            return;
        }
        createItem(std::move(store), path);
    }

    bool cancelled() const { return isCancelled(m_cancellable.get()); }

    std::unique_ptr<GHashTable, GHashTableUnref> m_properties;
    SecretValuePtr m_value;
    TavroKeyring::Unlocking m_unlocking;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::StoreDone m_done;
    GObjectPtr<SecretService> m_service;
    bool m_lockChecked = false; // once: a renewed session does not ask again
    bool m_madeCollection = false;
    int m_renewals = 0; // sessions opened anew for this store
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
        // Without the service the prune is skipped: the save has stored what it had.
        KeyringService::get(cancellable,
                            [prune = prune.release()](SecretService *service, const GError *) { serviceFound(std::unique_ptr<Prune>(prune), service); });
    }

private:
    static void serviceFound(std::unique_ptr<Prune> prune, SecretService *service)
    {
        if (prune->cancelled()) {
            return;
        }
        if (!service || !prune->m_attributes) {
            prune->finish(false);
            return;
        }
        prune->m_service.reset(SECRET_SERVICE(g_object_ref(service)));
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
        cancelled = isCancelled(m_cancellable.get());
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
        if (prune->cancelled()) {
            return;
        }
        prune->m_doomed.pop_back();
        deleteNext(std::move(prune));
    }

    // Without a search nothing is known of the written items: none counts as missing.
    void finish(bool searched) { m_done(searched ? m_missing : QSet<QString>()); }

    bool cancelled() const { return isCancelled(m_cancellable.get()); }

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
    KeyringDeletion::load();
    // A deletion left for later in an earlier session goes as soon as the
    // keyring is open; a locked one is left alone until then.
    KeyringService::get(nullptr, [](SecretService *service, const GError *) {
        if (service) {
            KeyringDeletion::retryLeft(connectionAttributes);
        }
    });
}

bool TavroKeyring::search(const QString &uuid, const QString &settingName, const Unlocking &unlocking, GCancellable *cancellable, SearchDone done)
{
    const QByteArray uuidText = utf8(uuid);
    const QByteArray settingText = utf8(settingName);
    AttributesPtr attributes(
        secret_attributes_build(&network_manager_secret_schema, "connection-uuid", uuidText.constData(), "setting-name", settingText.constData(), nullptr));
    if (!attributes) {
        return false;
    }
    KeyringSearchRun::start(std::move(attributes), uuidText + '\0' + settingText, unlocking, cancellable, [done = std::move(done)](const KeyringSearch &found) {
        if (found.error.isEmpty() && !found.locked) {
            KeyringDeletion::retryLeft(connectionAttributes);
        }
        done(found);
    });
    return true;
}

bool TavroKeyring::store(const QString &uuid,
                         const QString &settingName,
                         const QString &settingKey,
                         const QString &label,
                         const QString &secret,
                         const Unlocking &unlocking,
                         GCancellable *cancellable,
                         StoreDone done)
{
    const AttributesPtr attributes = itemAttributes(uuid, settingName, settingKey);
    if (!attributes) {
        return false;
    }
    KeyringItemCache::forget();
    KeyringDeletion::forgetLeft(uuid);
    Store::start(std::make_unique<Store>(attributes.get(), label, secret, unlocking, cancellable, std::move(done)));
    return true;
}

void TavroKeyring::clear(const QString &uuid, const Unlocking &unlocking, GCancellable *cancellable, ClearDone done)
{
    AttributesPtr attributes = connectionAttributes(uuid);
    if (!attributes) {
        done(QStringLiteral("invalid connection uuid"), false);
        return;
    }
    KeyringDeletion::start(uuid, std::move(attributes), unlocking, cancellable, std::move(done));
}

void TavroKeyring::prune(const QString &uuid, const QSet<QString> &written, const QSet<KeyringItemId> &kept, GCancellable *cancellable, PruneDone done)
{
    KeyringItemCache::forget();
    Prune::start(std::make_unique<Prune>(uuid, written, kept, cancellable, std::move(done)));
}
