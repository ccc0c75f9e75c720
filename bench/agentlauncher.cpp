// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "agentlauncher.h"

#include "busmonitor.h"

#include <QFile>
#include <QProcessEnvironment>

#include <gio/gio.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// A monitor connection to the system bus that waits for NetworkManager's
// answer to the registration of the agent named agentId. The filter runs on
// GDBus's worker thread, so the time taken there is the time of arrival.
class RegistrationWatch
{
public:
    // Prints a message on each failure and leaves m_ready false. The lookup of NetworkManager's
    // name must come before becomeMonitor(), since a monitor connection can send no further calls.
    explicit RegistrationWatch(const QByteArray &agentId)
        : m_agentId(agentId)
    {
        g_autoptr(GError) error = nullptr;
        m_connection = newBusConnection(G_BUS_TYPE_SYSTEM, &error);
        if (!m_connection) {
            std::fprintf(stderr, "tavro-bench: no system bus for the monitor: %s\n", error->message);
            return;
        }
        g_autoptr(GVariant) owner = g_dbus_connection_call_sync(m_connection,
                                                                "org.freedesktop.DBus",
                                                                "/org/freedesktop/DBus",
                                                                "org.freedesktop.DBus",
                                                                "GetNameOwner",
                                                                g_variant_new("(s)", "org.freedesktop.NetworkManager"),
                                                                G_VARIANT_TYPE("(s)"),
                                                                G_DBUS_CALL_FLAGS_NONE,
                                                                5000,
                                                                nullptr,
                                                                &error);
        if (!owner) {
            std::fprintf(stderr, "tavro-bench: NetworkManager is not on the bus: %s\n", error->message);
            return;
        }
        // "&s" borrows the string from owner, so it may be used only while owner lives; the match
        // rule below copies it.
        const gchar *networkManager = nullptr;
        g_variant_get(owner, "(&s)", &networkManager);
        m_ownName = g_dbus_connection_get_unique_name(m_connection);
        // Added before the connection becomes a monitor, so that the first message monitored
        // already meets the filter. It holds a bare pointer to this object, which is why the
        // destructor closes the connection.
        g_dbus_connection_add_filter(m_connection, &RegistrationWatch::filter, this, nullptr);

        // NetworkManager's answers only, to keep the monitor's own cost small.
        const QByteArray answers = QByteArray("type='method_return',sender='") + networkManager + '\'';
        const char *rules[] = { "type='method_call',interface='org.freedesktop.NetworkManager.AgentManager'", answers.constData(), nullptr };
        if (!becomeMonitor(m_connection, rules, &error)) {
            std::fprintf(stderr, "tavro-bench: cannot monitor the system bus: %s\n", error->message);
            return;
        }
        m_ready = true;
    }

    // Runs after a failed construction too, as the constructor returns normally then; the
    // connection may be open although ready() is false.
    ~RegistrationWatch()
    {
        if (m_connection) {
            g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
            g_object_unref(m_connection);
        }
    }

    bool ready() const { return m_ready; }

    // The predicate is checked before sleeping, so a registration that arrived before this call
    // returns at once. The value is the time of arrival noted by observe(), so a late wake-up of
    // this thread adds nothing to it.
    std::optional<Clock::time_point> wait(std::chrono::seconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_done.wait_for(lock, timeout, [this] { return m_registeredAt.has_value(); })) {
            return std::nullopt;
        }
        return m_registeredAt;
    }

private:
    static GDBusMessage *filter(GDBusConnection *, GDBusMessage *message, gboolean incoming, gpointer data)
    {
        auto *self = static_cast<RegistrationWatch *>(data);
        // Our own calls' answers (BecomeMonitor's) go on to GDBus.
        if (!incoming || g_strcmp0(g_dbus_message_get_destination(message), self->m_ownName.constData()) == 0) {
            return message;
        }
        self->observe(message);
        // A monitor must not answer what it sees; GDBus would answer calls.
        g_object_unref(message);
        // The filter owns the reference it was handed. Null tells GDBus to drop the message, so
        // the reference is released just before.
        return nullptr;
    }

    void observe(GDBusMessage *message)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (g_dbus_message_get_message_type(message)) {
        case G_DBUS_MESSAGE_TYPE_METHOD_CALL: {
            const gchar *member = g_dbus_message_get_member(message);
            GVariant *body = g_dbus_message_get_body(message);
            // Another call with the same id replaces the name and serial kept, so the answer
            // looked for is the one to the latest call. The types are checked because the monitor
            // sees whatever a client sends.
            if ((g_strcmp0(member, "Register") == 0 || g_strcmp0(member, "RegisterWithCapabilities") == 0) && body && g_variant_n_children(body) > 0) {
                g_autoptr(GVariant) id = g_variant_get_child_value(body, 0);
                if (g_variant_is_of_type(id, G_VARIANT_TYPE_STRING) && m_agentId == g_variant_get_string(id, nullptr)) {
                    m_agentName = g_dbus_message_get_sender(message);
                    m_callSerial = g_dbus_message_get_serial(message);
                }
            }
            break;
        }
        case G_DBUS_MESSAGE_TYPE_METHOD_RETURN:
            // Serials are counted per connection, so two clients can both have a call 7 pending;
            // the destination tells their answers apart. A serial of 0 means no call seen yet, as
            // D-Bus does not use 0. An error reply is of another message type and leaves wait() to
            // time out.
            if (m_callSerial && g_dbus_message_get_reply_serial(message) == m_callSerial && m_agentName == g_dbus_message_get_destination(message) &&
                !m_registeredAt) {
                m_registeredAt = Clock::now();
                m_done.notify_all();
            }
            break;
        default:
            break;
        }
    }

    const QByteArray m_agentId;
    GDBusConnection *m_connection = nullptr;
    QByteArray m_ownName;
    bool m_ready = false;

    // Guards the fields below, which the worker thread writes in observe() and the launching
    // thread reads in wait().
    std::mutex m_mutex;
    std::condition_variable m_done;
    QByteArray m_agentName;
    guint32 m_callSerial = 0;
    std::optional<Clock::time_point> m_registeredAt;
};

} // namespace

AgentLauncher::AgentLauncher(const QString &program, const QString &agentId, const QString &logFile)
    : m_agentId(agentId)
{
    m_process.setProgram(program);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Appended to, because one launcher is started many times and each start would otherwise empty
    // the log. The merged channels bring standard error into the same file.
    m_process.setStandardOutputFile(logFile, QIODevice::Append);
    // Set explicitly so that setEnvironmentValue() has a full environment to add to. A QProcess
    // left alone reports an empty one, and inserting a single key there would start the agent
    // without PATH or the bus addresses.
    m_process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
}

AgentLauncher::~AgentLauncher()
{
    stop();
}

// Changes a copy and puts it back; a process already running keeps the environment it was started
// with.
void AgentLauncher::setEnvironmentValue(const QString &key, const QString &value)
{
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.insert(key, value);
    m_process.setProcessEnvironment(environment);
}

// The watch is set up before the process starts, since a quick agent could otherwise register
// unseen. Setting it up is not part of the time measured. The process is left running on success,
// so the caller has to stop() it before the next start().
std::optional<std::chrono::microseconds> AgentLauncher::start()
{
    RegistrationWatch watch(m_agentId.toUtf8());
    if (!watch.ready()) {
        return std::nullopt;
    }
    const auto startedAt = Clock::now();
    m_process.start();
    if (!m_process.waitForStarted()) {
        std::fprintf(stderr, "tavro-bench: %s did not start: %s\n", qPrintable(m_process.program()), qPrintable(m_process.errorString()));
        return std::nullopt;
    }
    const auto registeredAt = watch.wait(std::chrono::seconds(20));
    if (!registeredAt) {
        std::fprintf(stderr, "tavro-bench: %s did not register as %s\n", qPrintable(m_process.program()), qPrintable(m_agentId));
        // A process that runs but has not registered within the 20 seconds is ended here, so that
        // a failed start leaves nothing behind.
        stop();
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(*registeredAt - startedAt);
}

// Asks with SIGTERM first and turns to SIGKILL after 5 seconds, so it blocks for about 10 seconds
// at worst. Returns at once when nothing runs, which lets the destructor call it after an explicit
// stop().
void AgentLauncher::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

qint64 AgentLauncher::residentKiB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    // Without a process the id is 0 and the path names nothing useful; the state test keeps it
    // from being opened.
    if (m_process.state() != QProcess::Running || !status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // A blank line still holds its newline, so an empty result means the end of the file or a read
    // error.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            // "VmRSS:" is 6 characters long: "VmRSS:   51234 kB" becomes "51234 kB" after
            // trimming, and its first word gives 51234.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}
