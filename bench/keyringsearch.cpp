// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringsearch.h"

#include <QEventLoop>
#include <QUuid>

#include <libsecret/secret.h>

#include <cstdio>

namespace {

// The agent's schema: NetworkManager's connection items, name not matched.
const SecretSchema connectionSchema = {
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

// Without ALL the search would stop at one match. LOAD_SECRETS brings the secrets along with the
// items, which firstSecret() relies on: it reads what is loaded and asks the service for nothing.
const auto searchFlags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);

// The secret of the first item found that has one.
std::optional<QString> firstSecret(GList *items, const GError *error)
{
    if (error) {
        std::fprintf(stderr, "tavro-bench: keyring search failed: %s\n", error->message);
        return std::nullopt;
    }
    // An empty list is no error and prints nothing; the caller sees just the missing value. An
    // item without a loaded secret is passed over.
    for (GList *node = items; node; node = node->next) {
        // The getter returns a reference of its own, hence the autoptr.
        g_autoptr(SecretValue) value = secret_item_get_secret(static_cast<SecretItem *>(node->data));
        if (value) {
            return QString::fromUtf8(secret_value_get(value, nullptr));
        }
    }
    return std::nullopt;
}

} // namespace

// Kept as UTF-8 because libsecret's variadic functions take C strings, which must stay valid
// during the call.
KeyringSearch::KeyringSearch(const QString &connectionUuid, const QString &settingName)
    : m_uuid(connectionUuid.toUtf8())
    , m_setting(settingName.toUtf8())
{ }

// The caller owns the table. "setting-key" is left out, so items for any key of the setting match.
// The closing nullptr ends the variadic list and must stay last.
GHashTable *KeyringSearch::attributes() const
{
    return secret_attributes_build(&connectionSchema, "connection-uuid", m_uuid.constData(), "setting-name", m_setting.constData(), nullptr);
}

std::optional<QString> KeyringSearch::find() const
{
    // this-> is needed, as the new variable already hides the method of the same name.
    g_autoptr(GHashTable) attributes = this->attributes();
    g_autoptr(GError) error = nullptr;
    // The null service stands for libsecret's default one. The list and its items are released on
    // return, after firstSecret() has copied the text out.
    g_autolist(SecretItem) items = secret_service_search_sync(nullptr, &connectionSchema, attributes, searchFlags, nullptr, &error);
    return firstSecret(items, error);
}

// Shares flags, attributes and firstSecret() with find(), so the two differ just in how the answer
// is waited for.
std::optional<QString> KeyringSearch::findInEventLoop() const
{
    // Lives on this stack frame and is handed to the callback by address. That holds because the
    // function does not return before the callback has ended the loop.
    struct Search
    {
        QEventLoop loop;
        std::optional<QString> secret;
    } search;
    g_autoptr(GHashTable) attributes = this->attributes();
    secret_service_search(
        nullptr,
        &connectionSchema,
        attributes,
        searchFlags,
        nullptr,
        [](GObject *, GAsyncResult *result, gpointer data) {
            auto *search = static_cast<Search *>(data);
            g_autoptr(GError) error = nullptr;
            g_autolist(SecretItem) items = secret_service_search_finish(nullptr, result, &error);
            search->secret = firstSecret(items, error);
            search->loop.quit();
        },
        &search);
    // The callback is dispatched by the main context this loop runs, so quit() cannot come before
    // exec() and be lost.
    search.loop.exec();
    return search.secret;
}

// Stops at the first failure and leaves the items stored so far in place. A count of 0 or less
// stores nothing and succeeds.
bool KeyringSearch::fill(int count)
{
    for (int i = 0; i < count; ++i) {
        // A fresh UUID per item matters: storing under attributes that already exist replaces that
        // item instead of adding one. Repeated runs therefore add more items, though their labels
        // start again at bench-0.
        const QByteArray uuid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        const QByteArray label = "Network secret for bench-" + QByteArray::number(i) + "/802-11-wireless-security/psk";
        const QByteArray secret = "bench-filler-" + QByteArray::number(i);
        g_autoptr(GError) error = nullptr;
        if (!secret_password_store_sync(&connectionSchema,
                                        SECRET_COLLECTION_DEFAULT,
                                        label.constData(),
                                        secret.constData(),
                                        nullptr,
                                        &error,
                                        "connection-uuid",
                                        uuid.constData(),
                                        "setting-name",
                                        "802-11-wireless-security",
                                        "setting-key",
                                        "psk",
                                        nullptr)) {
            std::fprintf(stderr, "tavro-bench: storing item %d failed: %s\n", i, error ? error->message : "no reason given");
            return false;
        }
    }
    return true;
}
