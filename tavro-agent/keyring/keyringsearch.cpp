// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringsearch.h"

#include "keyring/keyringitemcache.h"
#include "keyring/keyringservice.h"
#include "keyring/keyringunlock.h"

#include <map>
#include <optional>
#include <vector>

namespace {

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

using Secrets = std::map<QByteArray, SecretValuePtr>; // by item path

// One GetSecrets for some items, side by side with one read of each item's
// attributes, which hold the setting key.
struct Reading
{
    std::vector<QByteArray> paths; // in the service's order
    Secrets secrets;
    std::vector<std::optional<QString>> keys; // each item's "setting-key"
    bool keysUnknown = false; // some item's attributes could not be read
    std::size_t pending = 0;

    // Whether every item came back with its secret and its attributes.
    bool whole() const
    {
        if (keysUnknown) {
            return false;
        }
        for (const QByteArray &path : paths) {
            if (secrets.find(path) == secrets.cend()) {
                return false;
            }
        }
        return true;
    }
};

// A search of one connection's setting: SearchItems, which returns unlocked
// and locked items apart; Unlock only for those that came back locked, and
// only when the caller allows it; then the reading of the readable items. No proxy object is built for an item.
//
// When the item cache knows the setting's items, their reading goes out
// beside SearchItems. If the service names the same items, all unlocked, with
// no change signalled meanwhile, and every item was read whole, the search
// ends there, one round trip in all. Otherwise that reading is dropped and
// the items found are read anew. The cache only saves the wait for
// SearchItems: what is answered was read in this search.
class Search
{
public:
    Search(
        AttributesPtr attributes, const QByteArray &setting, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::SearchDone done)
        : m_attributes(std::move(attributes))
        , m_setting(setting)
        , m_unlocking(unlocking)
        , m_cancellable(holdCancellable(cancellable))
        , m_done(std::move(done))
    { }

    static void start(const std::shared_ptr<Search> &search)
    {
        KeyringService::get(search->m_cancellable.get(), [search](SecretService *service, const GError *error) { serviceReady(search, service, error); });
    }

private:
    enum class Guess {
        None, // the cache knew nothing
        Reading,
        Read, // before the search's answer
        Confirmed, // the search found the same items; the reading goes on
        Dropped,
    };

    // Each pending call holds a reference of its own: the calls of a step run
    // side by side, and each still finds the search after a cancel.
    struct Pending
    {
        std::shared_ptr<Search> search;
        bool guess = false; // the reading of the cache's items
        std::size_t item = 0;
        int round = 0; // the search's, when the call went out
    };

    static gpointer hand(std::shared_ptr<Search> search, bool guess = false, std::size_t item = 0)
    {
        const int round = search->m_round;
        return new Pending { std::move(search), guess, item, round };
    }
    static Pending take(gpointer data)
    {
        const std::unique_ptr<Pending> pending(static_cast<Pending *>(data));
        return std::move(*pending);
    }

    GDBusConnection *connection() const { return g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service.get())); }
    const gchar *serviceName() const { return g_dbus_proxy_get_name(G_DBUS_PROXY(m_service.get())); }
    Reading &reading(const Pending &call) { return call.guess ? m_guess : m_read; }

    static void serviceReady(const std::shared_ptr<Search> &search, SecretService *service, const GError *error)
    {
        if (search->cancelled()) {
            return;
        }
        if (!service) {
            search->fail(error);
            return;
        }
        search->m_service.reset(SECRET_SERVICE(g_object_ref(service)));
        KeyringItemCache::watch(search->connection());
        search->m_generation = KeyringItemCache::generation();
        searchItems(search);
        if (std::optional<KeyringItemCache::Paths> paths = KeyringItemCache::find(search->m_setting)) {
            search->m_guess.paths = std::move(*paths);
            search->m_guessState = Guess::Reading;
            read(search, true);
        }
    }

    static void searchItems(const std::shared_ptr<Search> &search)
    {
        // SearchItems straight on libsecret's connection: its own search call
        // wraps the same call in a task and a proxy call of its own.
        g_dbus_connection_call(search->connection(),
                               search->serviceName(),
                               g_dbus_proxy_get_object_path(G_DBUS_PROXY(search->m_service.get())),
                               "org.freedesktop.Secret.Service",
                               "SearchItems",
                               g_variant_new("(@a{ss})", attributesVariant(search->m_attributes.get())),
                               G_VARIANT_TYPE("(aoao)"),
                               G_DBUS_CALL_FLAGS_NONE,
                               -1,
                               search->m_cancellable.get(),
                               pathsFound,
                               hand(search));
    }

    static void pathsFound(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled()) {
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
            search->m_read.paths.emplace_back(*path);
        }
        const bool anyLocked = locked && *locked;
        // Some providers (KeePassXC) show none of a locked collection's
        // items: an empty answer asks the collection itself, once.
        if (search->m_read.paths.empty() && !anyLocked && !search->m_collectionChecked) {
            search->m_collectionChecked = true;
            if (search->m_guessState != Guess::None) {
                search->dropGuess();
            }
            const std::shared_ptr<Search> &again = call.search;
            KeyringUnlock::defaultCollection(search->m_service.get(),
                                             search->m_cancellable.get(),
                                             search->m_unlocking,
                                             [again](KeyringUnlock::CollectionState state) { collectionSettled(again, state); });
            return;
        }
        if (search->m_guessState != Guess::None) {
            // A change signalled before this answer may have been made
            // between the calls: only a reading without one counts.
            if (!anyLocked && KeyringItemCache::generation() == search->m_generation && search->m_guess.paths == search->m_read.paths) {
                const bool read = search->m_guessState == Guess::Read;
                search->m_guessState = Guess::Confirmed;
                if (read) {
                    guessRead(call.search);
                }
                return;
            }
            search->dropGuess();
        }
        if (!anyLocked) {
            read(call.search);
            return;
        }
        for (const gchar **path = locked; *path; ++path) {
            search->m_locked.emplace_back(*path);
        }
        const std::shared_ptr<Search> &again = call.search;
        KeyringUnlock::mayUnlock(search->m_service.get(), search->m_cancellable.get(), search->m_unlocking, [again](bool may) {
            // Without leave to unlock, the keyring's prompt must not show: the
            // locked items count as absent.
            if (!may) {
                again->m_locked.clear();
                again->m_lockedLeft = true;
                read(again);
                return;
            }
            KeyringUnlock::start(again->m_service.get(),
                                 again->m_locked,
                                 again->m_cancellable.get(),
                                 again->m_unlocking.waits,
                                 [again](const std::vector<QByteArray> &unlocked) { lockedOnesUnlocked(again, unlocked); });
        });
    }

    static void collectionSettled(const std::shared_ptr<Search> &search, KeyringUnlock::CollectionState state)
    {
        switch (state) {
        case KeyringUnlock::CollectionState::Open:
            search->finish();
            break;
        case KeyringUnlock::CollectionState::Unlocked:
            searchItems(search);
            break;
        case KeyringUnlock::CollectionState::Locked:
            search->m_lockedLeft = true;
            search->finish();
            break;
        }
    }

    void dropGuess()
    {
        m_guessState = Guess::Dropped;
        m_guess.secrets.clear();
    }

    // The reading of the cache's items is whole, and the search has found
    // the same items: their answer.
    static void guessRead(const std::shared_ptr<Search> &search)
    {
        if (!search->m_guess.whole()) {
            search->dropGuess();
            read(search);
            return;
        }
        search->m_read = std::move(search->m_guess);
        search->finish();
    }

    static void lockedOnesUnlocked(const std::shared_ptr<Search> &search, const std::vector<QByteArray> &unlocked)
    {
        // A refused or failed unlock leaves its items locked, and a locked
        // item counts as absent.
        for (const QByteArray &path : search->m_locked) {
            if (KeyringUnlock::covers(unlocked, path)) {
                search->m_read.paths.push_back(path);
            } else {
                search->m_lockedLeft = true;
            }
        }
        read(search);
    }

    // GetSecrets for every item at once, and beside it the attributes of
    // each, on libsecret's own connection to the service.
    static void read(const std::shared_ptr<Search> &search, bool guess = false)
    {
        Reading &reading = guess ? search->m_guess : search->m_read;
        const std::size_t count = reading.paths.size();
        if (count == 0) {
            search->finish();
            return;
        }
        reading.keys.assign(count, std::nullopt);
        reading.pending = count + 1;
        getSecrets(search, guess);
        // The Secret Service has no call for many items' attributes: one
        // property read an item.
        for (std::size_t item = 0; item < count; ++item) {
            g_dbus_connection_call(search->connection(),
                                   search->serviceName(),
                                   reading.paths[item].constData(),
                                   "org.freedesktop.DBus.Properties",
                                   "Get",
                                   g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"),
                                   G_VARIANT_TYPE("(v)"),
                                   G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                   -1,
                                   search->m_cancellable.get(),
                                   attributesRead,
                                   hand(search, guess, item));
        }
    }

    static void getSecrets(const std::shared_ptr<Search> &search, bool guess)
    {
        std::vector<const gchar *> paths;
        for (const QByteArray &path : (guess ? search->m_guess : search->m_read).paths) {
            paths.push_back(path.constData());
        }
        paths.push_back(nullptr);
        SecretService *service = search->m_service.get();
        // Not secret_service_get_secrets_for_dbus_paths(): libsecret 0.20.5
        // keeps every reply it reads, about 1 kB a request. Its own decoding
        // still reads the reply.
        g_dbus_connection_call(search->connection(),
                               search->serviceName(),
                               g_dbus_proxy_get_object_path(G_DBUS_PROXY(service)),
                               "org.freedesktop.Secret.Service",
                               "GetSecrets",
                               g_variant_new("(^aoo)", paths.data(), secret_service_get_session_dbus_path(service)),
                               G_VARIANT_TYPE("(a{o(oayays)})"),
                               G_DBUS_CALL_FLAGS_NO_AUTO_START,
                               -1,
                               search->m_cancellable.get(),
                               secretsRead,
                               hand(search, guess));
    }

    static void secretsRead(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled() || search->dropped(call)) {
            return;
        }
        // A secret that the session cannot decode went wrong in the session
        // itself: kwalletd5 now and then agrees on a session key that differs
        // from libsecret's.
        g_autoptr(GError) undecodable = nullptr;
        if (reply && !search->decode(reply, search->reading(call).secrets)) {
            undecodable = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_INVALID_DATA, "a secret could not be decoded in our session");
        }
        const GError *lost = undecodable ? undecodable : error;
        // The reading of the cache's items leaves any error, a lost session
        // included, to the reading that follows it. Locked items are left
        // out of it.
        if (!call.guess && search->m_renewals < KeyringService::renewals && (undecodable || KeyringService::sessionLost(error, search->m_service.get()))) {
            ++search->m_renewals;
            // What a wrong session decoded may be wrong as well, and the next
            // session reads every item again.
            search->m_read.secrets.clear();
            const std::shared_ptr<Search> &again = call.search;
            KeyringService::renew(
                lost, search->m_cancellable.get(), [again](SecretService *service, const GError *renewError) { sessionRenewed(again, service, renewError); });
            return;
        }
        if (!call.guess) {
            search->noteFailure(error);
        }
        search->oneRead(call);
    }

    // False when some secret came back that the session could not decode.
    bool decode(GVariant *reply, Secrets &secrets) const
    {
        bool decoded = true;
        g_autoptr(GVariantIter) iter = nullptr;
        g_variant_get(reply, "(a{o(oayays)})", &iter);
        const gchar *path = nullptr;
        GVariant *encoded = nullptr;
        while (g_variant_iter_next(iter, "{&o@(oayays)}", &path, &encoded)) {
            g_autoptr(GVariant) owned = encoded;
            SecretValuePtr value(secret_service_decode_dbus_secret(m_service.get(), owned));
            if (value && isText(value.get())) {
                secrets.emplace(QByteArray(path), std::move(value));
            } else {
                decoded = false;
            }
        }
        return decoded;
    }

    // A secret is text up to its first zero byte; one that is not UTF-8 was
    // decoded with a wrong key.
    static bool isText(SecretValue *value)
    {
        gsize length = 0;
        const gchar *secret = secret_value_get(value, &length);
        return g_utf8_validate(secret, gssize(qstrnlen(secret, uint(length))), nullptr);
    }

    // Once more, in a new session; the attributes read so far still count.
    static void sessionRenewed(const std::shared_ptr<Search> &search, SecretService *service, const GError *error)
    {
        if (search->cancelled()) {
            return;
        }
        if (!service) {
            // What the first session read was dropped: without a second one
            // the search has nothing to answer with.
            if (search->m_failure.isEmpty()) {
                search->m_failure = errorText(error);
            }
            search->oneRead(Pending { search, false, 0, search->m_round });
            return;
        }
        search->m_service.reset(SECRET_SERVICE(g_object_ref(service)));
        getSecrets(search, false);
    }

    static void attributesRead(GObject *source, GAsyncResult *result, gpointer data)
    {
        const Pending call = take(data);
        Search *search = call.search.get();
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (search->cancelled() || search->dropped(call)) {
            return;
        }
        Reading &reading = search->reading(call);
        g_autoptr(GVariant) attributes = nullptr;
        if (reply) {
            g_variant_get(reply, "(v)", &attributes);
        }
        if (attributes && g_variant_is_of_type(attributes, G_VARIANT_TYPE("a{ss}"))) {
            reading.keys[call.item] = settingKeyOf(attributes);
        } else {
            reading.keysUnknown = true;
            // An item whose attributes cannot be read is passed over, but
            // not because its service has left.
            if (!call.guess && providerGone(error)) {
                search->noteFailure(error);
            }
        }
        search->oneRead(call);
    }

    bool dropped(const Pending &call) const { return call.round != m_round || (call.guess && m_guessState == Guess::Dropped); }

    // Whether `error` says the service has left the bus: the items found
    // are there all the same, and a service started anew may serve them.
    static bool providerGone(const GError *error)
    {
        return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER) ||
            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY) || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CLOSED);
    }

    // Whether `error` says the items themselves went away or were locked
    // after the search (gnome-keyring and KeePassXC answer for an object
    // gone with D-Bus's own errors): they count as absent.
    static bool itemsWithdrawn(const GError *error)
    {
        g_autofree gchar *remote = g_dbus_error_get_remote_error(error);
        return g_strcmp0(remote, "org.freedesktop.Secret.Error.NoSuchObject") == 0 || g_strcmp0(remote, "org.freedesktop.Secret.Error.IsLocked") == 0 ||
            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT) || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD) ||
            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_INTERFACE);
    }

    // A failed reading may not end the search as if its items did not
    // exist: a service that left is searched again, any other failure is
    // the search's error.
    void noteFailure(const GError *error)
    {
        if (!error || itemsWithdrawn(error) || !m_failure.isEmpty()) {
            return;
        }
        m_failure = errorText(error);
        m_searchAgain = providerGone(error);
    }

    void oneRead(const Pending &call)
    {
        if (--reading(call).pending != 0) {
            return;
        }
        if (!call.guess && !m_failure.isEmpty()) {
            searchAgain(call.search);
        } else if (!call.guess) {
            remember();
            finish();
        } else if (m_guessState == Guess::Confirmed) {
            guessRead(call.search);
        } else {
            m_guessState = Guess::Read;
        }
    }

    // The items a whole reading found, for the next search.
    void remember() const
    {
        if (!m_read.keysUnknown) {
            KeyringItemCache::remember(m_setting, m_read.paths, m_generation);
        }
    }

    // The service left between the search and the reading, or stopped
    // answering: a service that is there again (one started anew hands out
    // other paths) is searched once more in a new session; otherwise the
    // search ends with the error.
    static void searchAgain(const std::shared_ptr<Search> &search)
    {
        g_autoptr(GError) why = g_error_new(G_IO_ERROR, G_IO_ERROR_FAILED, "%s", search->m_failure.toUtf8().constData());
        search->m_itemsSeen = true;
        if (!search->m_searchAgain || search->m_renewals >= KeyringService::renewals) {
            search->fail(why);
            return;
        }
        ++search->m_renewals;
        ++search->m_round;
        search->m_read = Reading();
        search->m_locked.clear();
        search->m_failure.clear();
        search->m_searchAgain = false;
        // The last round's reading of the cache's items is no guess of this one.
        search->m_guess = Reading();
        search->m_guessState = Guess::None;
        KeyringService::renew(
            why, search->m_cancellable.get(), [search](SecretService *service, const GError *error) { serviceReady(search, service, error); });
    }

    void finish()
    {
        KeyringSearch found;
        found.locked = m_lockedLeft;
        for (std::size_t item = 0; item < m_read.paths.size(); ++item) {
            const auto value = m_read.secrets.find(m_read.paths[item]);
            if (value == m_read.secrets.cend()) {
                continue;
            }
            found.found = true;
            if (!m_read.keys[item]) {
                continue;
            }
            gsize length = 0;
            const gchar *secret = secret_value_get(value->second.get(), &length);
            // The secret is text up to its first zero byte.
            found.secrets.append(KeyringSecret { *m_read.keys[item], QString::fromUtf8(secret, int(qstrnlen(secret, uint(length)))) });
        }
        m_done(found);
    }

    void fail(const GError *error)
    {
        KeyringSearch found;
        found.error = errorText(error);
        // Items were found: not a session without any keyring.
        found.serviceUnknown = !m_itemsSeen && g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN);
        m_done(found);
    }

    bool cancelled() const { return isCancelled(m_cancellable.get()); }

    AttributesPtr m_attributes;
    QByteArray m_setting;
    TavroKeyring::Unlocking m_unlocking;
    GObjectPtr<GCancellable> m_cancellable;
    TavroKeyring::SearchDone m_done;
    GObjectPtr<SecretService> m_service;
    quint64 m_generation = 0;
    Reading m_read; // the items the search found
    std::vector<QByteArray> m_locked;
    bool m_lockedLeft = false; // some item stayed locked
    bool m_collectionChecked = false; // after an empty answer
    int m_renewals = 0; // sessions opened anew for this search
    int m_round = 0; // searches made anew for this request
    QString m_failure; // why this round's reading failed
    bool m_searchAgain = false; // the failure was the service leaving
    bool m_itemsSeen = false; // an earlier round found items
    Reading m_guess; // the items the cache knew
    Guess m_guessState = Guess::None;
};

} // namespace

void KeyringSearchRun::start(
    AttributesPtr attributes, const QByteArray &setting, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::SearchDone done)
{
    Search::start(std::make_shared<Search>(std::move(attributes), setting, unlocking, cancellable, std::move(done)));
}
