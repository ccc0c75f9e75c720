// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessioncalls.h"

#include "busmonitor.h"

#include <QThread>

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

// Filled by GDBus's worker thread.
struct CallRecord
{
    // Guards calls and lastProbeSerial. The two names are set before the filter is added and not
    // changed after, so countCall() reads ownName without the lock.
    std::mutex mutex;
    std::condition_variable changed;
    QHash<QString, QMap<QString, qint64>> calls; // sender → member → count
    QByteArray ownName;
    QByteArray probeName;
    // Serial of the latest call from the probe that the monitor has seen; settle() waits for it to
    // reach its fence.
    quint32 lastProbeSerial = 0;
};

namespace {

GDBusConnection *connectToSessionBus()
{
    g_autoptr(GError) error = nullptr;
    GDBusConnection *connection = newBusConnection(G_BUS_TYPE_SESSION, &error);
    if (!connection) {
        std::fprintf(stderr, "tavro-bench: no session bus: %s\n", error->message);
    }
    return connection;
}

// Runs on GDBus's worker thread and consumes the messages it counts. Messages to the connection
// itself are passed on, or the BecomeMonitor call would wait in vain for its answer.
GDBusMessage *countCall(GDBusConnection *, GDBusMessage *message, gboolean incoming, gpointer data)
{
    auto *record = static_cast<std::shared_ptr<CallRecord> *>(data)->get();
    // Until it is a monitor, the connection waits for its own answers.
    if (!incoming || g_strcmp0(g_dbus_message_get_destination(message), record->ownName.constData()) == 0) {
        return message;
    }
    if (g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
        const QString sender = QString::fromUtf8(g_dbus_message_get_sender(message));
        // Gives keys such as "org.freedesktop.Secret.Service.SearchItems", so that equal member
        // names of different interfaces are counted apart.
        const QString member =
            QString::fromUtf8(g_dbus_message_get_interface(message)) + QLatin1Char('.') + QString::fromUtf8(g_dbus_message_get_member(message));
        std::lock_guard<std::mutex> lock(record->mutex);
        ++record->calls[sender][member];
        // The probe's calls are counted like others; in addition they mark how far the monitor has
        // come.
        if (sender.toUtf8() == record->probeName) {
            record->lastProbeSerial = g_dbus_message_get_serial(message);
            record->changed.notify_all();
        }
    }
    // A monitor must not answer what it sees.
    g_object_unref(message);
    return nullptr;
}

void releaseRecord(gpointer data)
{
    delete static_cast<std::shared_ptr<CallRecord> *>(data);
}

} // namespace

// Two connections are needed because one that has become a monitor can send nothing, while
// settle() and from() have calls to make.
SessionCalls::SessionCalls()
    : m_record(std::make_shared<CallRecord>())
{
    m_probe = connectToSessionBus();
    m_monitor = connectToSessionBus();
    if (!m_probe || !m_monitor) {
        return;
    }
    m_record->ownName = g_dbus_connection_get_unique_name(m_monitor);
    m_record->probeName = g_dbus_connection_get_unique_name(m_probe);
    // The filter gets a shared_ptr of its own on the heap, so the record lives until GDBus lets go
    // of the filter, even if this object goes first. releaseRecord() deletes that pointer.
    g_dbus_connection_add_filter(m_monitor, countCall, new std::shared_ptr<CallRecord>(m_record), releaseRecord);
    const char *rules[] = { "type='method_call'", nullptr };
    g_autoptr(GError) error = nullptr;
    if (!becomeMonitor(m_monitor, rules, &error)) {
        std::fprintf(stderr, "tavro-bench: cannot monitor the session bus: %s\n", error->message);
        // Closing it is how the failure is remembered: isMonitoring() asks whether the connection
        // is closed.
        g_dbus_connection_close_sync(m_monitor, nullptr, nullptr);
    }
}

SessionCalls::~SessionCalls()
{
    for (GDBusConnection *connection : { m_monitor, m_probe }) {
        if (connection) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
    }
}

bool SessionCalls::isMonitoring() const
{
    return m_monitor && !g_dbus_connection_is_closed(m_monitor);
}

bool SessionCalls::settle()
{
    // Calls that a program sends just after its answer (a signal match
    // removed as a proxy object goes) are on their way by then.
    QThread::msleep(20);
    // A fence: the bus copies this harmless call to the monitor after the calls it handled
    // earlier. If it goes out with serial 12, the monitor has caught up once lastProbeSerial is 12
    // or more. Its answer is of no interest.
    g_autoptr(GDBusMessage) fence = g_dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId");
    guint32 serial = 0;
    if (!g_dbus_connection_send_message(m_probe, fence, G_DBUS_SEND_MESSAGE_FLAGS_NONE, &serial, nullptr)) {
        return false;
    }
    // Taken after sending; a fence already seen by then satisfies the predicate at once. After 5
    // seconds without it the result is false.
    std::unique_lock<std::mutex> lock(m_record->mutex);
    return m_record->changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_record->lastProbeSerial >= serial; });
}

// Adds up the calls of the connections that belong to pid, asking the bus for the owner of each
// sender not met before.
QMap<QString, qint64> SessionCalls::from(qint64 pid)
{
    QStringList senders;
    {
        // Held just for the copy. The calls below pass the monitor too, and countCall() needs this
        // mutex on the worker thread that also delivers their answers, so holding it on would
        // block both.
        std::lock_guard<std::mutex> lock(m_record->mutex);
        senders = m_record->calls.keys();
    }
    QMap<QString, qint64> total;
    for (const QString &sender : qAsConst(senders)) {
        if (!m_pids.contains(sender)) {
            g_autoptr(GVariant) answer = g_dbus_connection_call_sync(m_probe,
                                                                     "org.freedesktop.DBus",
                                                                     "/org/freedesktop/DBus",
                                                                     "org.freedesktop.DBus",
                                                                     "GetConnectionUnixProcessID",
                                                                     g_variant_new("(s)", sender.toUtf8().constData()),
                                                                     G_VARIANT_TYPE("(u)"),
                                                                     G_DBUS_CALL_FLAGS_NONE,
                                                                     5000,
                                                                     nullptr,
                                                                     nullptr);
            guint32 senderPid = 0;
            if (answer) {
                g_variant_get(answer, "(u)", &senderPid);
            }
            // A sender that has gone, or whose owner is not told, is kept as -1, which matches no
            // process and is not asked about again. Caching works because a bus does not reuse
            // unique names.
            m_pids.insert(sender, answer ? qint64(senderPid) : -1);
        }
        if (m_pids.value(sender) == pid) {
            const QMap<QString, qint64> calls = fromName(sender);
            for (auto it = calls.cbegin(); it != calls.cend(); ++it) {
                // A process may have several connections: 3 calls of a member on one and 4 on
                // another make 7.
                total[it.key()] += it.value();
            }
        }
    }
    return total;
}

// Returns a copy made under the lock, empty for a name not seen. from() must not hold the mutex
// when it calls this, as it is not recursive.
QMap<QString, qint64> SessionCalls::fromName(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_record->mutex);
    return m_record->calls.value(name);
}

// g_bus_get_sync() returns the process-wide connection, the opposite of newBusConnection(); the
// reference it adds is dropped on return.
QString SessionCalls::ownSharedName()
{
    g_autoptr(GDBusConnection) shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    return shared ? QString::fromUtf8(g_dbus_connection_get_unique_name(shared)) : QString();
}
