// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wirecopy.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>

#include <gio/gio.h>

#include <utility>

namespace wire {

namespace {
// Sends a connection over a private D-Bus link within one process: GLib writes it, QtDBus reads it
// back as nested maps. The constructor opens the server, connects a GDBus client and waits until
// the receiver is registered; copy() then sends one message and runs this thread's event loop
// until the receiver has counted it. The receiver's running count is matched against m_sent, so
// copies go one after the other.
const QString objectPath = QStringLiteral("/wire");
const char *const interfaceName = "org.tavro.Wire";
} // namespace

// Takes every call to /wire and keeps the first argument of the latest one.
class Receiver : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        const QVariantList arguments = message.arguments();
        if (message.signature() == QLatin1String("a{sa{sv}}") && !arguments.isEmpty()) {
            // The argument type NetworkManagerQt's slots take.
            received = qdbus_cast<NMVariantMapMap>(arguments.constFirst());
        } else {
            // Otherwise copy() could take an earlier connection for the answer to this message.
            // The count still goes up, so it returns empty at once instead of waiting out its
            // deadline.
            received.reset();
        }
        ++count;
        // Tells QtDBus that the call is dealt with, so it sends no error reply.
        return true;
    }

    std::optional<NMVariantMapMap> received;
    quint64 count = 0;
    bool registered = false;
};

WireCopy::WireCopy()
    : m_server(std::make_unique<QDBusServer>(QStringLiteral("unix:tmpdir=/tmp")))
    , m_receiver(std::make_unique<Receiver>())
{
    qDBusRegisterMetaType<NMVariantMapMap>();
    qDBusRegisterMetaType<NMStringMap>();
    Receiver *receiver = m_receiver.get();
    QObject::connect(m_server.get(), &QDBusServer::newConnection, m_server.get(), [receiver](const QDBusConnection &connection) {
        // Registering is not const, hence the copy, which refers to the same connection.
        receiver->registered = QDBusConnection(connection).registerVirtualObject(objectPath, receiver);
    });
    if (!m_server->isConnected()) {
        return;
    }
    g_autoptr(GError) error = nullptr;
    // A peer link has no bus daemon, so the client authenticates but does not ask for a bus name.
    m_sender = g_dbus_connection_new_for_address_sync(
        m_server->address().toUtf8().constData(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, nullptr, &error);
    if (!m_sender) {
        qWarning("wire: no connection to the peer server: %s", error->message);
        return;
    }
    // The server takes the connection in this thread's event loop.
    const QDeadlineTimer deadline(5000);
    while (!m_receiver->registered && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

WireCopy::~WireCopy()
{
    if (m_sender) {
        g_dbus_connection_close_sync(m_sender, nullptr, nullptr);
        g_object_unref(m_sender);
    }
}

bool WireCopy::isReady() const
{
    return m_server->isConnected() && m_sender && !g_dbus_connection_is_closed(m_sender) && m_receiver->registered;
}

std::optional<NMVariantMapMap> WireCopy::copy(GVariant *connection)
{
    if (!isReady()) {
        return std::nullopt;
    }
    g_autoptr(GDBusMessage) message = g_dbus_message_new_method_call(nullptr, "/wire", interfaceName, "Take");
    g_dbus_message_set_flags(message, G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED);
    // The message takes over the floating tuple. The tuple holds its own reference to a connection
    // that is not floating, so the caller keeps theirs.
    g_dbus_message_set_body(message, g_variant_new_tuple(&connection, 1));
    if (!g_dbus_connection_send_message(m_sender, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr)) {
        return std::nullopt;
    }
    ++m_sent;
    // The server side is served by this thread's event loop. A message that
    // libdbus finds invalid makes it drop the connection.
    const QDeadlineTimer deadline(5000);
    while (m_receiver->count < m_sent && !deadline.hasExpired() && !g_dbus_connection_is_closed(m_sender)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (m_receiver->count < m_sent) {
        qWarning("wire: the copy did not arrive");
        // Brings both counters level again; otherwise each later copy would wait for one message
        // too many.
        m_sent = m_receiver->count;
        return std::nullopt;
    }
    // Empties the receiver as it hands the value on, so no connection is returned twice.
    return std::exchange(m_receiver->received, std::nullopt);
}

std::optional<NMVariantMapMap> WireCopy::copy(const QString &text)
{
    g_autoptr(GVariant) connection = parseConnection(text.toUtf8());
    if (!connection) {
        return std::nullopt;
    }
    return copy(connection);
}

GVariant *parseConnection(const QByteArray &text)
{
    const char *end = nullptr;
    // The given type lets the text go without annotations. The result is a full reference, not a
    // floating one, and null if parsing fails.
    GVariant *parsed = g_variant_parse(G_VARIANT_TYPE("a{sa{sv}}"), text.constData(), text.constData() + text.size(), &end, nullptr);
    return parsed;
}

GVariant *connectionFromBytes(const QByteArray &bytes)
{
    g_autoptr(GBytes) data = g_bytes_new(bytes.constData(), bytes.size());
    // FALSE makes GLib check the bytes instead of assuming normal form. Sinking the floating
    // reference gives the caller one to release, as parseConnection() does.
    return g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE("a{sa{sv}}"), data, FALSE));
}

} // namespace wire
