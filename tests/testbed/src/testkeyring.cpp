// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testkeyring.h"

// The session's path is one of libsecret's calls it marks unstable.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

namespace testbed {

const QString TestKeyring::connectionSchema = QStringLiteral("org.freedesktop.NetworkManager.Connection");

KeyringProvider keyringProvider()
{
    const QString name = qEnvironmentVariable("TAVRO_KEYRING_PROVIDER");
    if (name == QLatin1String("keepassxc")) {
        return KeyringProvider::KeePassXC;
    }
    if (name == QLatin1String("kwallet")) {
        return KeyringProvider::KWallet;
    }
    return KeyringProvider::GnomeKeyring;
}

QString keyringProviderName()
{
    const QString name = qEnvironmentVariable("TAVRO_KEYRING_PROVIDER");
    return name.isEmpty() ? QStringLiteral("gnome-keyring") : name;
}

QString TestKeyring::labelAfterReplace(const QString &earlier, const QString &later)
{
    return keyringProvider() == KeyringProvider::KWallet ? earlier : later;
}

namespace {
// libsecret 0.20 declares g_autoptr(SecretSchema) with g_object_unref, but a
// schema is a boxed type.
struct SchemaUnref
{
    void operator()(SecretSchema *schema) const { secret_schema_unref(schema); }
};
using SchemaPtr = std::unique_ptr<SecretSchema, SchemaUnref>;

struct ItemListFree
{
    void operator()(GList *items) const { g_list_free_full(items, g_object_unref); }
};
using ItemListPtr = std::unique_ptr<GList, ItemListFree>;

GHashTable *newStringTable()
{
    return g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
}

GHashTable *attributeTable(const QMap<QString, QString> &attributes)
{
    GHashTable *table = newStringTable();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        g_hash_table_insert(table, g_strdup(it.key().toUtf8().constData()), g_strdup(it.value().toUtf8().constData()));
    }
    return table;
}

bool everySecretLoaded(GList *items)
{
    for (GList *node = items; node; node = node->next) {
        g_autoptr(SecretValue) secret = secret_item_get_secret(SECRET_ITEM(node->data));
        if (!secret) {
            return false;
        }
    }
    return true;
}

// What became of one use of the keyring.
enum class Outcome {
    Done,
    SessionFailed, // the session it ran in did not carry the secret
    Failed,
};
using KeyringCall = std::function<Outcome(SecretService *service, GError **error)>;

const int sessionAttempts = 3;

// kwalletd5 answers a secret it cannot decrypt, or one sent in a session it
// does not know, with "Can't find session <path>".
bool failedInSession(const GError *error, SecretService *service)
{
    const gchar *session = secret_service_get_session_dbus_path(service);
    return error && session && strstr(error->message, session);
}

// Runs `call` with libsecret's shared service and its session, and again with
// a new service in a new session while the session failed it, at most
// sessionAttempts times in all. kwalletd5 fails about one session of
// libsecret's in a hundred (measured on the test bed). It refuses one opening
// in 256 with InvalidArgs, "Client public key size is invalid": it wants 128
// bytes, and libsecret sends its 1024-bit key without leading zero bytes. And
// in about one opening in 160 it derives another key than libsecret does (it
// hashes the shared secret without its leading zero bytes, which libsecret
// keeps, and reads a client key that starts with 0xff as a negative number),
// so that no secret gets through: a store fails, and a search hands out its
// items without secrets, as it does in a session the provider forgot.
bool inWorkingSession(const char *what, const KeyringCall &call)
{
    for (int attempt = 1;; ++attempt) {
        g_autoptr(GError) error = nullptr;
        g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        Outcome outcome = Outcome::Failed;
        if (service) {
            outcome = call(service, &error);
        } else if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS)) {
            outcome = Outcome::SessionFailed;
        }
        if (outcome == Outcome::Done) {
            return true;
        }
        const char *reason = error ? error->message : "no secret came through";
        if (outcome == Outcome::Failed || attempt == sessionAttempts) {
            qWarning("testbed: keyring %s failed: %s", what, reason);
            return false;
        }
        qWarning("testbed: keyring %s failed in its session (%s); once more in a new one", what, reason);
        secret_service_disconnect();
    }
}

ItemListPtr searchItems(const QMap<QString, QString> &attributes)
{
    g_autoptr(GHashTable) table = attributeTable(attributes);
    const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    ItemListPtr items;
    inWorkingSession("search", [&](SecretService *service, GError **error) {
        items.reset(secret_service_search_sync(service, nullptr, table, flags, nullptr, error));
        if (*error) {
            return Outcome::Failed;
        }
        // libsecret drops a secret it cannot decrypt, without an error.
        return everySecretLoaded(items.get()) ? Outcome::Done : Outcome::SessionFailed;
    });
    return items;
}

// What KeePassXC adds to every item it holds: its entry's fields.
bool isProviderAttribute(const QString &name)
{
    static const QStringList keePassXcFields = {
        QStringLiteral("Title"), QStringLiteral("UserName"), QStringLiteral("Path"), QStringLiteral("Uuid"), QStringLiteral("Notes"), QStringLiteral("URL"),
    };
    return keyringProvider() == KeyringProvider::KeePassXC && keePassXcFields.contains(name);
}

KeyringItem describe(SecretItem *item)
{
    KeyringItem described;
    g_autoptr(GHashTable) attributes = secret_item_get_attributes(item);
    GHashTableIter iter;
    gpointer key = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&iter, attributes);
    while (g_hash_table_iter_next(&iter, &key, &value)) {
        if (isProviderAttribute(QString::fromUtf8(static_cast<const char *>(key)))) {
            continue;
        }
        described.attributes.insert(QString::fromUtf8(static_cast<const char *>(key)), QString::fromUtf8(static_cast<const char *>(value)));
    }
    g_autofree gchar *label = secret_item_get_label(item);
    described.label = QString::fromUtf8(label);
    g_autoptr(SecretValue) secret = secret_item_get_secret(item);
    if (secret) {
        gsize length = 0;
        const gchar *bytes = secret_value_get(secret, &length);
        described.secret = QString::fromUtf8(bytes, int(length));
    }
    return described;
}
} // namespace

bool operator==(const KeyringItem &a, const KeyringItem &b)
{
    return a.attributes == b.attributes && a.label == b.label && a.secret == b.secret;
}

char *toString(const KeyringItem &item)
{
    QStringList attributes;
    for (auto it = item.attributes.cbegin(); it != item.attributes.cend(); ++it) {
        attributes.append(it.key() + QLatin1Char('=') + it.value());
    }
    const QString text = QStringLiteral("{%1} label \"%2\" secret \"%3\"").arg(attributes.join(QLatin1Char(' ')), item.label, item.secret);
    return qstrdup(text.toUtf8().constData());
}

bool TestKeyring::store(
    const QMap<QString, QString> &attributes, const QString &label, const QString &secret, const QString &schemaName, const char *collection)
{
    g_autoptr(GHashTable) types = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, nullptr);
    for (const QString &name : attributes.keys()) {
        g_hash_table_insert(types, g_strdup(name.toUtf8().constData()), GINT_TO_POINTER(SECRET_SCHEMA_ATTRIBUTE_STRING));
    }
    const SchemaPtr schema(secret_schema_newv(schemaName.toUtf8().constData(), SECRET_SCHEMA_NONE, types));
    g_autoptr(GHashTable) table = attributeTable(attributes);
    g_autoptr(SecretValue) value = secret_value_new(secret.toUtf8().constData(), -1, "text/plain");
    return inWorkingSession("store", [&](SecretService *service, GError **error) {
        if (secret_service_store_sync(service, schema.get(), table, collection, label.toUtf8().constData(), value, nullptr, error)) {
            return Outcome::Done;
        }
        return failedInSession(*error, service) ? Outcome::SessionFailed : Outcome::Failed;
    });
}

bool TestKeyring::storeConnectionSecret(const QString &uuid, const QString &settingName, const QString &settingKey, const QString &secret, const QString &label)
{
    return store(
        {
            { QStringLiteral("connection-uuid"), uuid },
            { QStringLiteral("setting-name"), settingName },
            { QStringLiteral("setting-key"), settingKey },
        },
        label,
        secret);
}

QList<KeyringItem> TestKeyring::search(const QMap<QString, QString> &attributes)
{
    QList<KeyringItem> found;
    const ItemListPtr items = searchItems(attributes);
    for (GList *node = items.get(); node; node = node->next) {
        found.append(describe(SECRET_ITEM(node->data)));
    }
    return sorted(found);
}

QList<KeyringItem> TestKeyring::sorted(QList<KeyringItem> items)
{
    std::sort(items.begin(), items.end(), [](const KeyringItem &a, const KeyringItem &b) {
        const auto key = [](const KeyringItem &item) {
            return std::make_tuple(item.attributes.value(QStringLiteral("setting-name")), item.attributes.value(QStringLiteral("setting-key")), item.label);
        };
        return key(a) < key(b);
    });
    return items;
}

QList<KeyringItem> TestKeyring::itemsOf(const QString &uuid)
{
    return search({ { QStringLiteral("connection-uuid"), uuid } });
}

bool TestKeyring::removeItemsOf(const QString &uuid)
{
    bool removed = true;
    const ItemListPtr items = searchItems({ { QStringLiteral("connection-uuid"), uuid } });
    for (GList *node = items.get(); node; node = node->next) {
        g_autoptr(GError) error = nullptr;
        if (!secret_item_delete_sync(SECRET_ITEM(node->data), nullptr, &error)) {
            qWarning("testbed: keyring removal failed: %s", error ? error->message : "no reason given");
            removed = false;
        }
    }
    return removed;
}

bool TestKeyring::changeInPlace(const QMap<QString, QString> &attributes, const QMap<QString, QString> &changedAttributes, const QString &secret)
{
    const ItemListPtr items = searchItems(attributes);
    if (!items) {
        qWarning("testbed: no keyring item to change");
        return false;
    }
    for (GList *node = items.get(); node; node = node->next) {
        SecretItem *item = SECRET_ITEM(node->data);
        g_autoptr(GError) error = nullptr;
        if (!changedAttributes.isEmpty()) {
            g_autoptr(GHashTable) table = secret_item_get_attributes(item);
            for (auto it = changedAttributes.cbegin(); it != changedAttributes.cend(); ++it) {
                g_hash_table_replace(table, g_strdup(it.key().toUtf8().constData()), g_strdup(it.value().toUtf8().constData()));
            }
            if (!secret_item_set_attributes_sync(item, nullptr, table, nullptr, &error)) {
                qWarning("testbed: changing a keyring item's attributes failed: %s", error ? error->message : "no reason given");
                return false;
            }
        }
        if (!secret.isNull()) {
            g_autoptr(SecretValue) value = secret_value_new(secret.toUtf8().constData(), -1, "text/plain");
            if (!secret_item_set_secret_sync(item, value, nullptr, &error)) {
                qWarning("testbed: changing a keyring item's secret failed: %s", error ? error->message : "no reason given");
                return false;
            }
        }
    }
    return true;
}

} // namespace testbed
