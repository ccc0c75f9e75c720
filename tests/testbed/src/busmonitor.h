// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BUSMONITOR_H
#define BUSMONITOR_H

#include <QList>
#include <QString>

#include <memory>

typedef struct _GDBusConnection GDBusConnection;

namespace testbed {

class AgentCaller;
struct MonitorRecord;

// One message as a bus monitor saw it.
struct BusMessage
{
    enum Type {
        MethodCall,
        MethodReturn,
        Error,
        Signal,
    };

    Type type = MethodCall;
    QString sender;
    QString destination;
    QString path;
    QString interface;
    QString member;
    QString errorName;
    quint32 serial = 0;
    quint32 replySerial = 0;
};

// A monitor connection (org.freedesktop.DBus.Monitoring) on a private bus:
// sees every message, so that a test can count how many answers a call got,
// second answers included.
class BusMonitor
{
public:
    explicit BusMonitor(const QString &address);
    ~BusMonitor();
    BusMonitor(const BusMonitor &) = delete;
    BusMonitor &operator=(const BusMonitor &) = delete;

    bool isMonitoring() const;
    QList<BusMessage> messages() const;
    void clear();

    // The method returns and errors sent to `caller` for its calls of `member`.
    QList<BusMessage> answersTo(const QString &caller, const QString &member) const;

    // How many answers the caller's calls of `member` got, counted once a
    // ping has gone to the agent and its answer has come past the monitor: a
    // second answer, had the agent sent one, is on the wire before that.
    int settledAnswerCount(AgentCaller &caller, const QString &member);

private:
    GDBusConnection *m_connection = nullptr;
    std::shared_ptr<MonitorRecord> m_record;
};

} // namespace testbed

#endif // BUSMONITOR_H
