// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringsignalbarrier.h"

#include "agentlog.h"
#include "keyring/keyringglib.h"

namespace {

// What libsecret's handler of one proxy type reads: the cached property that
// lists the children, and the signals that name one child.
struct Guarded
{
    const char *property;
    const char *const signalNames[3];
};

const Guarded serviceSignals { "Collections", { "CollectionCreated", "CollectionDeleted", "CollectionChanged" } };
const Guarded collectionSignals { "Items", { "ItemCreated", "ItemDeleted", "ItemChanged" } };

bool namesOneChild(const Guarded &guarded, const gchar *signalName)
{
    for (const char *name : guarded.signalNames) {
        if (g_strcmp0(name, signalName) == 0) {
            return true;
        }
    }
    return false;
}

// libsecret's handler reads the list for every signal it is given, and the
// one path from the signals that name a child.
bool safe(const Guarded &guarded, GDBusProxy *proxy, const gchar *signalName, GVariant *parameters)
{
    g_autoptr(GVariant) children = g_dbus_proxy_get_cached_property(proxy, guarded.property);
    if (!children || !g_variant_is_of_type(children, G_VARIANT_TYPE_OBJECT_PATH_ARRAY)) {
        return false;
    }
    return !namesOneChild(guarded, signalName) || g_variant_is_of_type(parameters, G_VARIANT_TYPE("(o)"));
}

void filter(const Guarded &guarded, GDBusProxy *proxy, const gchar *senderName, const gchar *signalName, GVariant *parameters)
{
    if (safe(guarded, proxy, signalName, parameters)) {
        g_signal_chain_from_overridden_handler(proxy, senderName, signalName, parameters);
        return;
    }
    // Nothing of ours reads what libsecret would have updated: the item cache
    // counts changes from the bus itself.
    agentDebug() << "a keyring signal libsecret cannot handle yet, left out:" << signalName;
}

void serviceSignal(GDBusProxy *proxy, const gchar *senderName, const gchar *signalName, GVariant *parameters, gpointer)
{
    filter(serviceSignals, proxy, senderName, signalName, parameters);
}

void collectionSignal(GDBusProxy *proxy, const gchar *senderName, const gchar *signalName, GVariant *parameters, gpointer)
{
    filter(collectionSignals, proxy, senderName, signalName, parameters);
}

// libsecret's handlers are the proxies' class handlers of "g-signal". An
// override of our own runs in their place for every proxy of the type, from
// its first signal on, also for those libsecret builds inside its own calls.
void guard(GType type, GCallback handler)
{
    // The signal is looked up through the class, which must exist for good.
    g_type_class_ref(type);
    g_signal_override_class_handler("g-signal", type, handler);
}

} // namespace

void KeyringSignalBarrier::install()
{
    static const bool installed = [] {
        guard(SECRET_TYPE_SERVICE, G_CALLBACK(serviceSignal));
        guard(SECRET_TYPE_COLLECTION, G_CALLBACK(collectionSignal));
        return true;
    }();
    Q_UNUSED(installed);
}
