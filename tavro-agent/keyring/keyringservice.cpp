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

// Why an opening that failed may well succeed when made anew, or null.
const char *worthAnotherAttempt(const GError *error)
{
    if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS)) {
        return "the keyring refused our session key";
    }
    // GIO ends an opening with "cancelled" when another caller's opening,
    // under way beside it, is cancelled (seen after the provider had been
    // started anew and stopped). This one was not.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        return "the opening came back cancelled, though we did not cancel it";
    }
    return nullptr;
}

void opened(GObject *, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<Opening> opening(static_cast<Opening *>(data));
    g_autoptr(GError) error = nullptr;
    GObjectPtr<SecretService> service(secret_service_get_finish(result, &error));
    const char *retry = service || isCancelled(opening->cancellable.get()) ? nullptr : worthAnotherAttempt(error);
    if (retry && opening->attempt < sessionAttempts) {
        agentDebug() << retry << "(" << errorText(error) << "): trying a new session";
        ++opening->attempt;
        open(std::move(opening));
        return;
    }
    if (service) {
        know(service.get());
    }
    opening->ready(service.get(), error);
}

void open(std::unique_ptr<Opening> opening)
{
    KeyringSignalBarrier::install();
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
