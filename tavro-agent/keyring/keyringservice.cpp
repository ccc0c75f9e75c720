// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringservice.h"

#include "agentlog.h"
#include "keyring/keyringitemcache.h"
#include "keyring/keyringsignalbarrier.h"

#include <cstring>

namespace {

// kwalletd5 takes a client's public key only when it is 128 bytes long, and
// libsecret sends its 1024-bit key without leading zero bytes: about one
// session in 256 is refused with InvalidArgs. A new session has a new key.
constexpr int sessionAttempts = 4;

// libsecret's shared service, known without a reference of our own: the
// service lives exactly as long as libsecret (or a call under way) keeps it.
SecretService *s_service = nullptr;

void know(SecretService *service)
{
    if (s_service == service) {
        return;
    }
    if (s_service) {
        g_object_remove_weak_pointer(G_OBJECT(s_service), reinterpret_cast<gpointer *>(&s_service));
    }
    s_service = service;
    if (s_service) {
        g_object_add_weak_pointer(G_OBJECT(s_service), reinterpret_cast<gpointer *>(&s_service));
    }
}

struct Opening
{
    GObjectPtr<GCancellable> cancellable;
    KeyringService::Ready ready;
    int attempt = 1;
};

void open(std::unique_ptr<Opening> opening);

void opened(GObject *, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Opening> opening(static_cast<Opening *>(data));
    g_autoptr(GError) error = nullptr;
    GObjectPtr<SecretService> service(secret_service_get_finish(result, &error));
    if (!service && opening->attempt < sessionAttempts && !isCancelled(opening->cancellable.get()) &&
        g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS)) {
        agentDebug() << "the keyring refused our session key (" << errorText(error) << "): trying a new one";
        ++opening->attempt;
        open(std::move(opening));
        return;
    }
    if (service) {
        know(service.get());
    }
    opening->ready(service.get(), error);
}

// GLib's session bus connection, held for the agent's life. Once nothing
// holds it (libsecret lets its service go with a provider that quits), GLib
// makes a new one at the next opening and sets it up under that caller's
// cancellable: a request cancelled meanwhile ended every opening under way
// with "cancelled", and the request behind it waited for good. The item
// cache's filter also stays on this connection.
void holdSessionBus()
{
    static GObjectPtr<GDBusConnection> held;
    if (!held) {
        // Without a session bus the opening itself reports it.
        held.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    }
}

void open(std::unique_ptr<Opening> opening)
{
    KeyringSignalBarrier::install();
    holdSessionBus();
    GCancellable *cancellable = opening->cancellable.get();
    // libsecret's shared service, which keeps its session for every later call.
    secret_service_get(SECRET_SERVICE_OPEN_SESSION, cancellable, opened, opening.release());
}

} // namespace

void KeyringService::get(GCancellable *cancellable, Ready ready)
{
    if (s_service && secret_service_get_session_dbus_path(s_service)) {
        ready(s_service, nullptr);
        return;
    }
    open(std::unique_ptr<Opening>(new Opening { holdCancellable(cancellable), std::move(ready) }));
}

void KeyringService::renew(const GError *why, GCancellable *cancellable, Ready ready)
{
    agentWarning() << "the keyring has lost our session (" << errorText(why) << "): opening a new one";
    // A provider started anew may hand out the old items' paths to others.
    KeyringItemCache::forget();
    know(nullptr);
    // libsecret keeps its session for good: without it, the next
    // secret_service_get() opens a new one.
    secret_service_disconnect();
    open(std::unique_ptr<Opening>(new Opening { holdCancellable(cancellable), std::move(ready) }));
}

// gnome-keyring and KeePassXC answer with the Secret Service's own error,
// kwalletd5 with one of D-Bus's or Qt's that names the session. libsecret's
// store hands the error on without its name, so a remote error that speaks of
// a session counts as well: a wrong guess costs one more attempt.
bool KeyringService::sessionLost(const GError *error, SecretService *service)
{
    const gchar *session = secret_service_get_session_dbus_path(service);
    if (!error || !session) {
        return false;
    }
    g_autofree gchar *remote = g_dbus_error_get_remote_error(error);
    if (g_strcmp0(remote, "org.freedesktop.Secret.Error.NoSession") == 0 || strstr(error->message, session)) {
        return true;
    }
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_DBUS_ERROR) &&
        QString::fromUtf8(error->message).contains(QLatin1String("session"), Qt::CaseInsensitive);
}
