// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGGLIB_H
#define KEYRINGGLIB_H

#include <QString>

#include <gio/gio.h>
// libsecret marks its D-Bus path calls (libsecret/secret-paths.h) unstable,
// but only they hand out the object path of the item a save wrote, so that a
// save keeps exactly its own items, and decode a secret in libsecret's
// session without building a proxy object per item, which costs six more
// bus calls an item and request.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <memory>

// What the keyring's files share: owners of GLib and libsecret objects, and
// the errors and attributes as the Secret Service speaks them.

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

inline GObjectPtr<GCancellable> holdCancellable(GCancellable *cancellable)
{
    return GObjectPtr<GCancellable>(cancellable ? G_CANCELLABLE(g_object_ref(cancellable)) : nullptr);
}

// A call we cancelled: its owner has moved on, and nothing may touch it any
// more. Only our own cancel counts. An error that merely reads "cancelled"
// (a provider may send one, and GLib gives one to every call that waits on a
// bus connection set up under another caller's cancelled cancellable) is a
// failure like any other: its owner still waits for an answer.
inline bool isCancelled(GCancellable *cancellable)
{
    return cancellable && g_cancellable_is_cancelled(cancellable);
}

inline QString errorText(const GError *error)
{
    return error ? QString::fromUtf8(error->message) : QString();
}

// The attributes as the Secret Service takes them; a store adds the schema's name.
inline GVariant *attributesVariant(GHashTable *attributes, const char *schemaName = nullptr)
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

#endif // KEYRINGGLIB_H
