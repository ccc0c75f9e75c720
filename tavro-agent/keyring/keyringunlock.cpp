// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringunlock.h"

#include "keyring/kwalletopen.h"

#include <memory>

namespace {

struct Unlock
{
    GObjectPtr<SecretService> service;
    GObjectPtr<GCancellable> cancellable;
    TavroKeyring::PromptWaits waits;
    KeyringUnlock::Done done;
};

std::vector<QByteArray> pathsOf(GVariant *paths)
{
    std::vector<QByteArray> found;
    g_autofree const gchar **list = g_variant_get_objv(paths, nullptr);
    for (const gchar **path = list; path && *path; ++path) {
        found.emplace_back(*path);
    }
    return found;
}

void prompted(GObject *, GAsyncResult *result, gpointer data)
{
    const std::unique_ptr<Unlock> unlock(static_cast<Unlock *>(data));
    g_autoptr(GError) error = nullptr;
    // A dismissed prompt gives neither a result nor an error.
    g_autoptr(GVariant) unlocked = secret_service_prompt_at_dbus_path_finish(unlock->service.get(), result, &error);
    if (isCancelled(unlock->cancellable.get())) {
        return;
    }
    if (unlock->waits) {
        unlock->waits(false);
    }
    unlock->done(unlocked ? pathsOf(unlocked) : std::vector<QByteArray>());
}

void unlockAnswered(GObject *source, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Unlock> unlock(static_cast<Unlock *>(data));
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (isCancelled(unlock->cancellable.get())) {
        return;
    }
    if (!reply) {
        unlock->done({});
        return;
    }
    g_autoptr(GVariant) unlocked = g_variant_get_child_value(reply, 0);
    const gchar *prompt = nullptr;
    g_variant_get_child(reply, 1, "&o", &prompt);
    if (g_strcmp0(prompt, "/") == 0) {
        unlock->done(pathsOf(unlocked));
        return;
    }
    // From here on the keyring waits on the user, for as long as the user takes.
    if (unlock->waits) {
        unlock->waits(true);
    }
    SecretService *service = unlock->service.get();
    GCancellable *cancellable = unlock->cancellable.get();
    secret_service_prompt_at_dbus_path(service, prompt, G_VARIANT_TYPE("ao"), cancellable, prompted, unlock.release());
}

// The default collection's lock, read and settled.
struct Collection
{
    GObjectPtr<SecretService> service;
    GObjectPtr<GCancellable> cancellable;
    TavroKeyring::Unlocking unlocking;
    KeyringUnlock::CollectionDone done;
};

void aliasRead(GObject *, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Collection> collection(static_cast<Collection *>(data));
    g_autoptr(GError) error = nullptr;
    g_autofree gchar *path = secret_service_read_alias_dbus_path_finish(collection->service.get(), result, &error);
    if (isCancelled(collection->cancellable.get())) {
        return;
    }
    if (!path) {
        collection->done(KeyringUnlock::CollectionState::Locked);
        return;
    }
    const QByteArray unlocking(path);
    const KeyringUnlock::CollectionDone done = collection->done;
    KeyringUnlock::start(collection->service.get(),
                         { unlocking },
                         collection->cancellable.get(),
                         collection->unlocking.waits,
                         [done, unlocking](const std::vector<QByteArray> &unlocked) {
                             done(KeyringUnlock::covers(unlocked, unlocking) ? KeyringUnlock::CollectionState::Unlocked
                                                                             : KeyringUnlock::CollectionState::Locked);
                         });
}

void lockRead(GObject *source, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Collection> collection(static_cast<Collection *>(data));
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (isCancelled(collection->cancellable.get())) {
        return;
    }
    g_autoptr(GVariant) locked = nullptr;
    if (reply) {
        g_variant_get(reply, "(v)", &locked);
    }
    // No default collection, or no answer: the caller's next call tells.
    if (!locked || !g_variant_is_of_type(locked, G_VARIANT_TYPE_BOOLEAN) || !g_variant_get_boolean(locked)) {
        collection->done(KeyringUnlock::CollectionState::Open);
        return;
    }
    SecretService *service = collection->service.get();
    GCancellable *cancellable = collection->cancellable.get();
    const TavroKeyring::Unlocking unlocking = collection->unlocking;
    // Shared, so that a cancelled check, which never calls back, still frees it.
    auto held = std::make_shared<std::unique_ptr<Collection>>(std::move(collection));
    KeyringUnlock::mayUnlock(service, cancellable, unlocking, [held](bool may) {
        std::unique_ptr<Collection> collection = std::move(*held);
        if (!may) {
            collection->done(KeyringUnlock::CollectionState::Locked);
            return;
        }
        SecretService *service = collection->service.get();
        GCancellable *cancellable = collection->cancellable.get();
        // Unlock takes the collection's own path, not its alias.
        secret_service_read_alias_dbus_path(service, "default", cancellable, aliasRead, collection.release());
    });
}

} // namespace

void KeyringUnlock::mayUnlock(SecretService *service, GCancellable *cancellable, const TavroKeyring::Unlocking &unlocking, std::function<void(bool may)> done)
{
    if (unlocking.allowed) {
        done(true);
        return;
    }
    KWalletOpen::check(service, cancellable, std::move(done));
}

void KeyringUnlock::defaultCollection(SecretService *service, GCancellable *cancellable, const TavroKeyring::Unlocking &unlocking, CollectionDone done)
{
    auto *collection =
        new Collection { GObjectPtr<SecretService>(SECRET_SERVICE(g_object_ref(service))), holdCancellable(cancellable), unlocking, std::move(done) };
    g_dbus_connection_call(g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
                           g_dbus_proxy_get_name(G_DBUS_PROXY(service)),
                           "/org/freedesktop/secrets/aliases/default",
                           "org.freedesktop.DBus.Properties",
                           "Get",
                           g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"),
                           G_VARIANT_TYPE("(v)"),
                           G_DBUS_CALL_FLAGS_NO_AUTO_START,
                           -1,
                           cancellable,
                           lockRead,
                           collection);
}

void KeyringUnlock::start(
    SecretService *service, const std::vector<QByteArray> &paths, GCancellable *cancellable, const TavroKeyring::PromptWaits &waits, Done done)
{
    std::vector<const gchar *> list;
    for (const QByteArray &path : paths) {
        list.push_back(path.constData());
    }
    list.push_back(nullptr);
    auto *unlock = new Unlock { GObjectPtr<SecretService>(SECRET_SERVICE(g_object_ref(service))), holdCancellable(cancellable), waits, std::move(done) };
    // Unlock and its prompt apart, not secret_service_unlock_dbus_paths():
    // whoever waits must learn when the keyring's window waits on the user.
    g_dbus_connection_call(g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
                           g_dbus_proxy_get_name(G_DBUS_PROXY(service)),
                           g_dbus_proxy_get_object_path(G_DBUS_PROXY(service)),
                           "org.freedesktop.Secret.Service",
                           "Unlock",
                           g_variant_new("(^ao)", list.data()),
                           G_VARIANT_TYPE("(aoo)"),
                           G_DBUS_CALL_FLAGS_NONE,
                           -1,
                           cancellable,
                           unlockAnswered,
                           unlock);
}

bool KeyringUnlock::covers(const std::vector<QByteArray> &unlocked, const QByteArray &path)
{
    for (const QByteArray &done : unlocked) {
        if (path == done || path.startsWith(done + '/')) {
            return true;
        }
    }
    return false;
}
