// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "busmonitor.h"

#include "agentcaller.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>

#include <gio/gio.h>

namespace testbed {

// Filled by GDBus's worker thread, read by the test's thread.
struct MonitorRecord
{
    // Records the traffic of a bus through a GDBus connection that becomes a monitor, and finds
    // the answers to a caller's calls in that record. recordMessage() appends in GDBus's worker
    // thread, while messages(), clear() and answersTo() read or empty the list from the test's
    // thread, under the same mutex. BusMonitor and the filter each hold a shared pointer to the
    // record. settledAnswerCount() uses a ping as a fence before it counts.
    mutable QMutex mutex;
    QList<BusMessage> messages;
    QString ownName;
};

namespace {
QString text(const gchar *value)
{
    // GDBus gives null for a header field that a message does not have, such as the error name of
    // a signal.
    return value ? QString::fromUtf8(value) : QString();
}

BusMessage::Type typeOf(GDBusMessageType type)
{
    switch (type) {
    case G_DBUS_MESSAGE_TYPE_METHOD_RETURN:
        return BusMessage::MethodReturn;
    case G_DBUS_MESSAGE_TYPE_ERROR:
        return BusMessage::Error;
    case G_DBUS_MESSAGE_TYPE_SIGNAL:
        return BusMessage::Signal;
    default:
        return BusMessage::MethodCall;
    }
}

// A GDBus filter owns the message it is given: it returns the message to pass it on, or releases
// it and returns null to drop it. It runs for outgoing messages too, which are passed on
// unrecorded.
GDBusMessage *recordMessage(GDBusConnection *, GDBusMessage *message, gboolean incoming, gpointer userData)
{
    auto *record = static_cast<std::shared_ptr<MonitorRecord> *>(userData)->get();
    const QString destination = text(g_dbus_message_get_destination(message));
    const GDBusMessageType type = g_dbus_message_get_message_type(message);
    {
        QMutexLocker lock(&record->mutex);
        // Until it is a monitor, the connection waits for its own answers.
        if (!incoming || (destination == record->ownName && type != G_DBUS_MESSAGE_TYPE_METHOD_CALL)) {
            // Dropping the answer to BecomeMonitor here would leave the constructor's call waiting
            // for its full 5000 ms.
            return message;
        }
        record->messages.append({ typeOf(type),
                                  text(g_dbus_message_get_sender(message)),
                                  destination,
                                  text(g_dbus_message_get_path(message)),
                                  text(g_dbus_message_get_interface(message)),
                                  text(g_dbus_message_get_member(message)),
                                  text(g_dbus_message_get_error_name(message)),
                                  g_dbus_message_get_serial(message),
                                  g_dbus_message_get_reply_serial(message) });
    }
    // A monitor must never answer what it sees: the bus would drop it.
    g_object_unref(message);
    return nullptr;
}

void releaseRecord(gpointer userData)
{
    delete static_cast<std::shared_ptr<MonitorRecord> *>(userData);
}
} // namespace

BusMonitor::BusMonitor(const QString &address)
    : m_record(std::make_shared<MonitorRecord>())
{
    g_autoptr(GError) error = nullptr;
    m_connection = g_dbus_connection_new_for_address_sync(
        address.toUtf8().constData(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr,
        nullptr,
        &error);
    if (!m_connection) {
        qWarning("testbed: no monitor connection: %s", error->message);
        return;
    }
    // The name must be set before the filter is added, because the worker thread compares against
    // it from then on and this write takes no lock.
    m_record->ownName = text(g_dbus_connection_get_unique_name(m_connection));
    // The filter gets a shared pointer of its own on the heap, which releaseRecord() deletes when
    // GDBus lets go of the filter. A message still being handled while the BusMonitor goes away
    // thus finds its record alive.
    g_dbus_connection_add_filter(m_connection, recordMessage, new std::shared_ptr<MonitorRecord>(m_record), releaseRecord);

    // An empty list of match rules asks the bus for all messages.
    const gchar *const allMessages[] = { nullptr };
    g_autoptr(GVariant) answer = g_dbus_connection_call_sync(m_connection,
                                                             "org.freedesktop.DBus",
                                                             "/org/freedesktop/DBus",
                                                             "org.freedesktop.DBus.Monitoring",
                                                             "BecomeMonitor",
                                                             g_variant_new("(^asu)", allMessages, 0u),
                                                             nullptr,
                                                             G_DBUS_CALL_FLAGS_NONE,
                                                             5000,
                                                             nullptr,
                                                             &error);
    if (!answer) {
        qWarning("testbed: BecomeMonitor failed: %s", error->message);
    }
}

BusMonitor::~BusMonitor()
{
    if (m_connection) {
        g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
        g_object_unref(m_connection);
    }
}

bool BusMonitor::isMonitoring() const
{
    return m_connection && !g_dbus_connection_is_closed(m_connection);
}

QList<BusMessage> BusMonitor::messages() const
{
    QMutexLocker lock(&m_record->mutex);
    // The caller gets a copy that later messages do not change.
    return m_record->messages;
}

void BusMonitor::clear()
{
    QMutexLocker lock(&m_record->mutex);
    m_record->messages.clear();
}

QList<BusMessage> BusMonitor::answersTo(const QString &caller, const QString &member) const
{
    QMutexLocker lock(&m_record->mutex);
    // Answers do not name the method they belong to, so the serials of the matching calls are
    // collected first. Calls removed by clear() no longer count, even if their answers come later.
    QList<quint32> calls;
    for (const BusMessage &message : qAsConst(m_record->messages)) {
        if (message.type == BusMessage::MethodCall && message.sender == caller && message.member == member) {
            calls.append(message.serial);
        }
    }
    QList<BusMessage> answers;
    for (const BusMessage &message : qAsConst(m_record->messages)) {
        const bool isAnswer = message.type == BusMessage::MethodReturn || message.type == BusMessage::Error;
        // Serials are unique only per sender, so the destination must match too. If :1.5 made call
        // 7, two replies to 7 sent to :1.5 both count, but a reply to 7 sent to :1.9 does not.
        if (isAnswer && message.destination == caller && calls.contains(message.replySerial)) {
            answers.append(message);
        }
    }
    return answers;
}

int BusMonitor::settledAnswerCount(AgentCaller &caller, const QString &member)
{
    // Counted before the ping goes out, because earlier pings stay in the record: with 2 answers
    // already there, the fence is passed at 3.
    const int pingsBefore = answersTo(caller.uniqueName(), QStringLiteral("Ping")).size();
    if (!caller.pingAgent()) {
        qWarning("testbed: the agent did not answer a ping");
        return -1;
    }
    // The monitor reads from a connection of its own, so the caller may have the ping's answer
    // before the monitor has recorded it.
    if (!QTest::qWaitFor([&] { return answersTo(caller.uniqueName(), QStringLiteral("Ping")).size() > pingsBefore; })) {
        qWarning("testbed: the monitor did not see the ping's answer");
        return -1;
    }
    // A count of 0 means that no answer was seen, while -1 means that the fence failed and nothing
    // can be said.
    return answersTo(caller.uniqueName(), member).size();
}

} // namespace testbed
