// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringdeletion.h"

#include "agentlog.h"
#include "keyring/keyringitemcache.h"
#include "keyring/keyringservice.h"
#include "keyring/keyringunlock.h"
#include "keyring/leftdeletionsfile.h"

#include <memory>
#include <vector>

namespace {

// The connections whose locked items are still to go, as the file lists them.
QSet<QString> s_left;
// True from the start of a retryLeft() round until the last of its deletions has reported, so that
// two rounds never run at once.
bool s_retrying = false;

// A connection already in the set costs no second write. One that does not fit the file still goes
// into the set, so retryLeft() tries it as long as the process runs.
void remember(const QString &uuid)
{
    if (s_left.contains(uuid)) {
        return;
    }
    s_left.insert(uuid);
    if (!LeftDeletionsFile::fits(uuid)) {
        agentWarning() << "the connection" << uuid << "is no UUID: its deletion left for later lasts only while the agent runs";
        return;
    }
    LeftDeletionsFile::write(s_left);
}

// The file is written again only if the connection was listed, so an ordinary deletion that leaves
// nothing behind does not touch it.
void forget(const QString &uuid)
{
    if (s_left.remove(uuid)) {
        LeftDeletionsFile::write(s_left);
    }
}

// One connection's deletion: SearchItems, one deletion per item, unlocked
// ones first; then, for the locked ones the service would not delete, one
// Unlock and their deletion once more. One that may not unlock looks at the
// default collection first: a locked one may hide its items (KeePassXC), and
// finding none there proves nothing gone.
class Deletion
{
public:
    Deletion(const QString &uuid, AttributesPtr attributes, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::ClearDone done)
        : m_uuid(uuid)
        , m_attributes(std::move(attributes))
        , m_unlocking(unlocking)
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    { }

    static void start(std::unique_ptr<Deletion> deletion)
    {
        // Read before the release() below: the order in which a call's arguments are evaluated is
        // not fixed, and after release() the pointer is null. The other steps fetch their pointers
        // first for the same reason.
        GCancellable *cancellable = deletion->m_cancellable.get();
        // A lambda holding a unique_ptr cannot be copied, so the bare pointer travels and the
        // callback takes ownership back at once.
        KeyringService::get(cancellable, [deletion = deletion.release()](SecretService *service, const GError *error) {
            serviceFound(std::unique_ptr<Deletion>(deletion), service, error);
        });
    }

private:
    static void serviceFound(std::unique_ptr<Deletion> deletion, SecretService *service, const GError *error)
    {
        // A cancelled deletion ends silently: m_done is not called, the list stays as it is, and
        // the unique_ptr frees the object.
        if (deletion->cancelled()) {
            return;
        }
        if (!service) {
            deletion->m_done(errorText(error), false);
            return;
        }
        // The deletion keeps its own reference, because the later asynchronous steps and their
        // finish calls use the service after this callback has returned.
        deletion->m_service.reset(SECRET_SERVICE(g_object_ref(service)));
        if (deletion->m_unlocking.allowed) {
            search(std::move(deletion));
            return;
        }
        GCancellable *cancellable = deletion->m_cancellable.get();
        auto held = std::make_shared<std::unique_ptr<Deletion>>(std::move(deletion));
        KeyringUnlock::defaultCollection(service, cancellable, TavroKeyring::Unlocking {}, [held](KeyringUnlock::CollectionState state) {
            std::unique_ptr<Deletion> deletion = std::move(*held);
            if (state == KeyringUnlock::CollectionState::Locked) {
                // No search is made in this case. finish() then reports the connection as left,
                // with an empty error.
                deletion->m_collectionLocked = true;
                deletion->finish();
                return;
            }
            search(std::move(deletion));
        });
    }

    static void search(std::unique_ptr<Deletion> deletion)
    {
        SecretService *service = deletion->m_service.get();
        GHashTable *attributes = deletion->m_attributes.get();
        GCancellable *cancellable = deletion->m_cancellable.get();
        // Without a schema the items are matched by their attributes alone. Ownership passes
        // through the callback's data pointer, and pathsFound() puts it back into a unique_ptr
        // first, so that each early return frees it.
        secret_service_search_for_dbus_paths(service, nullptr, attributes, cancellable, pathsFound, deletion.release());
    }

    static void pathsFound(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Deletion> deletion(static_cast<Deletion *>(data));
        g_autoptr(GError) error = nullptr;
        g_auto(GStrv) unlocked = nullptr;
        g_auto(GStrv) locked = nullptr;
        const bool searched = secret_service_search_for_dbus_paths_finish(deletion->m_service.get(), result, &unlocked, &locked, &error);
        if (deletion->cancelled()) {
            return;
        }
        if (!searched) {
            deletion->m_done(errorText(error), false);
            return;
        }
        // Deleted back to front: the locked ones last.
        for (GStrv found : { locked, unlocked }) {
            // Either list may be null. With locked L1 and unlocked U1 and U2, m_doomed becomes L1,
            // U1, U2 and the deletions run U2, U1, L1. The paths are copied, as both lists are
            // freed on return.
            for (gchar **path = found; path && *path; ++path) {
                deletion->m_doomed.emplace_back(*path);
            }
        }
        deleteNext(std::move(deletion));
    }

    // Works as a loop over asynchronous calls: itemDeleted() removes the last path and comes back
    // here until m_doomed is empty.
    static void deleteNext(std::unique_ptr<Deletion> deletion)
    {
        if (deletion->m_doomed.empty()) {
            lockedOnes(std::move(deletion));
            return;
        }
        SecretService *service = deletion->m_service.get();
        // Points into the vector's last element, which therefore stays in place until
        // itemDeleted() has the answer.
        const char *path = deletion->m_doomed.back().constData();
        GCancellable *cancellable = deletion->m_cancellable.get();
        secret_service_delete_item_dbus_path(service, path, cancellable, itemDeleted, deletion.release());
    }

    static void itemDeleted(GObject *, GAsyncResult *result, gpointer data)
    {
        std::unique_ptr<Deletion> deletion(static_cast<Deletion *>(data));
        g_autoptr(GError) error = nullptr;
        const bool deleted = secret_service_delete_item_dbus_path_finish(deletion->m_service.get(), result, &error);
        if (deletion->cancelled()) {
            return;
        }
        QByteArray path = std::move(deletion->m_doomed.back());
        deletion->m_doomed.pop_back();
        if (deleted) {
            // Cleared after each deletion as well as at the start, since a lookup in between may
            // have filled the cache again.
            KeyringItemCache::forget();
        } else {
            // A locked item is set aside and is not an error. Another failure is noted, but the
            // remaining items are still tried.
            if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED)) {
                deletion->m_locked.push_back(std::move(path));
            } else if (deletion->m_error.isEmpty()) {
                deletion->m_error = errorText(error);
            }
        }
        deleteNext(std::move(deletion));
    }

    // The items the service would not delete while they are locked: unlocked
    // once, when that is allowed, and deleted again.
    static void lockedOnes(std::unique_ptr<Deletion> deletion)
    {
        // m_unlockTried ends the cycle: an item still refused after the unlock leads to finish()
        // and not to a second prompt.
        if (deletion->m_locked.empty() || !deletion->m_unlocking.allowed || deletion->m_unlockTried) {
            deletion->finish();
            return;
        }
        deletion->m_unlockTried = true;
        SecretService *service = deletion->m_service.get();
        GCancellable *cancellable = deletion->m_cancellable.get();
        // Copied, not moved: the callback goes through m_locked again to sort it.
        const std::vector<QByteArray> locked = deletion->m_locked;
        const TavroKeyring::PromptWaits waits = deletion->m_unlocking.waits;
        // Shared, so that a cancelled unlock, which never calls back, still frees it.
        auto held = std::make_shared<std::unique_ptr<Deletion>>(std::move(deletion));
        KeyringUnlock::start(service, locked, cancellable, waits, [held](const std::vector<QByteArray> &unlocked) {
            std::unique_ptr<Deletion> deletion = std::move(*held);
            std::vector<QByteArray> stillLocked;
            for (QByteArray &path : deletion->m_locked) {
                if (KeyringUnlock::covers(unlocked, path)) {
                    deletion->m_doomed.push_back(std::move(path));
                } else {
                    stillLocked.push_back(std::move(path));
                }
            }
            // If A and B were locked and only A is covered now, A is deleted again and B stays
            // here, so finish() reports the connection as left.
            deletion->m_locked = std::move(stillLocked);
            deleteNext(std::move(deletion));
        });
    }

    // With a failure but nothing locked, the list is left alone, so a connection already on it is
    // tried again later. The list is updated before m_done runs. An error and left items can be
    // reported together.
    void finish()
    {
        const bool left = m_collectionLocked || !m_locked.empty();
        if (left) {
            remember(m_uuid);
        } else if (m_error.isEmpty()) {
            forget(m_uuid);
        }
        m_done(m_error, left);
    }

    bool cancelled() const { return isCancelled(m_cancellable.get()); }

    QString m_uuid;
    AttributesPtr m_attributes;
    TavroKeyring::Unlocking m_unlocking;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::ClearDone m_done;
    GObjectPtr<SecretService> m_service;
    // Paths still to be deleted, taken from the back.
    std::vector<QByteArray> m_doomed;
    // Those the service would not delete while locked.
    std::vector<QByteArray> m_locked;
    bool m_unlockTried = false;
    // Set when the search was skipped, so m_locked is empty although items may remain.
    bool m_collectionLocked = false;
    QString m_error; // the first other failure
};

} // namespace

void KeyringDeletion::start(
    const QString &uuid, AttributesPtr attributes, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::ClearDone done)
{
    KeyringItemCache::forget();
    Deletion::start(std::make_unique<Deletion>(uuid, std::move(attributes), unlocking, cancellable, std::move(done)));
}

// Belongs before any deletion: it replaces the whole set, and remember() writes only what the set
// holds.
void KeyringDeletion::load()
{
    s_left = LeftDeletionsFile::read();
    if (!s_left.isEmpty()) {
        agentDebug() << "the locked items of" << s_left.size() << "deleted connections are still to be removed";
    }
}

void KeyringDeletion::retryLeft(AttributesOf attributesOf)
{
    if (s_left.isEmpty() || s_retrying) {
        return;
    }
    // A copy, because forget() changes s_left inside the loop.
    const QSet<QString> left = s_left;
    std::vector<std::unique_ptr<Deletion>> deletions;
    auto pending = std::make_shared<int>(0);
    for (const QString &uuid : left) {
        AttributesPtr attributes = attributesOf(uuid);
        // Without attributes there is nothing to search for, so the connection leaves the list and
        // is not counted in pending.
        if (!attributes) {
            forget(uuid);
            continue;
        }
        // Nobody waits for it, so nothing cancels it.
        deletions.push_back(
            std::make_unique<Deletion>(uuid, std::move(attributes), TavroKeyring::Unlocking {}, nullptr, [uuid, pending](const QString &error, bool locked) {
                if (!locked && error.isEmpty()) {
                    agentDebug() << "the locked items of deleted connection" << uuid << "are gone now";
                }
                // Of three listed connections, one without attributes, two are counted, and the
                // second report clears the flag. Each deletion has to report exactly once, or
                // later rounds would stay blocked.
                if (--*pending == 0) {
                    s_retrying = false;
                }
            }));
    }
    *pending = int(deletions.size());
    // Counter and flag are set before the first start: a deletion reporting at once would
    // otherwise count down from 0 to -1 and never clear the flag.
    s_retrying = *pending > 0;
    for (std::unique_ptr<Deletion> &deletion : deletions) {
        Deletion::start(std::move(deletion));
    }
}

// Changes only the list and its file; no item in the keyring is touched.
void KeyringDeletion::forgetLeft(const QString &uuid)
{
    forget(uuid);
}
