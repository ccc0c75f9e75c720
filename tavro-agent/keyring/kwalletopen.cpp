// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kwalletopen.h"

#include <memory>

namespace {

constexpr const char *kwalletName = "org.kde.kwalletd5";
constexpr const char *kwalletPath = "/modules/kwalletd5";
constexpr const char *kwalletInterface = "org.kde.KWallet";

// GetNameOwner of kwalletd5's name, its network wallet's name, isOpen.
struct Check
{
    GObjectPtr<GDBusConnection> connection;
    GObjectPtr<GCancellable> cancellable;
    std::function<void(bool)> done;
    QByteArray owner; // the Secret Service's
};

void call(std::unique_ptr<Check> check,
          const char *destination,
          const char *path,
          const char *interface,
          const char *method,
          GVariant *parameters,
          const GVariantType *replyType,
          GAsyncReadyCallback answered)
{
    GDBusConnection *connection = check->connection.get();
    GCancellable *cancellable = check->cancellable.get();
    g_dbus_connection_call(
        connection, destination, path, interface, method, parameters, replyType, G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, cancellable, answered, check.release());
}

// The reply, or null after a failure (the check says "no") or a cancel (it says nothing).
GVariant *replyOf(GObject *source, GAsyncResult *result, const std::unique_ptr<Check> &check, bool *cancelled)
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    *cancelled = isCancelled(check->cancellable.get());
    if (!reply && !*cancelled) {
        check->done(false);
    }
    return *cancelled ? nullptr : g_steal_pointer(&reply);
}

void openAnswered(GObject *source, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Check> check(static_cast<Check *>(data));
    bool cancelled = false;
    g_autoptr(GVariant) reply = replyOf(source, result, check, &cancelled);
    if (reply) {
        gboolean open = FALSE;
        g_variant_get(reply, "(b)", &open);
        check->done(open);
    }
}

void walletNamed(GObject *source, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Check> check(static_cast<Check *>(data));
    bool cancelled = false;
    g_autoptr(GVariant) reply = replyOf(source, result, check, &cancelled);
    if (!reply) {
        return;
    }
    const gchar *wallet = nullptr;
    g_variant_get(reply, "(&s)", &wallet);
    const QByteArray owner = check->owner;
    call(std::move(check), owner.constData(), kwalletPath, kwalletInterface, "isOpen", g_variant_new("(s)", wallet), G_VARIANT_TYPE("(b)"), openAnswered);
}

void ownerFound(GObject *source, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Check> check(static_cast<Check *>(data));
    bool cancelled = false;
    g_autoptr(GVariant) reply = replyOf(source, result, check, &cancelled);
    if (!reply) {
        return;
    }
    const gchar *owner = nullptr;
    g_variant_get(reply, "(&s)", &owner);
    // Another provider beside a kwalletd5 that does not serve the secrets.
    if (check->owner != owner) {
        check->done(false);
        return;
    }
    const QByteArray kwallet = check->owner;
    call(std::move(check), kwallet.constData(), kwalletPath, kwalletInterface, "networkWallet", nullptr, G_VARIANT_TYPE("(s)"), walletNamed);
}

} // namespace

void KWalletOpen::check(SecretService *service, GCancellable *cancellable, std::function<void(bool open)> done)
{
    g_autofree gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service));
    if (!owner) {
        done(false);
        return;
    }
    GDBusConnection *connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(service));
    auto check = std::make_unique<Check>(
        Check { GObjectPtr<GDBusConnection>(G_DBUS_CONNECTION(g_object_ref(connection))), holdCancellable(cancellable), std::move(done), QByteArray(owner) });
    call(std::move(check),
         "org.freedesktop.DBus",
         "/org/freedesktop/DBus",
         "org.freedesktop.DBus",
         "GetNameOwner",
         g_variant_new("(s)", kwalletName),
         G_VARIANT_TYPE("(s)"),
         ownerFound);
}
