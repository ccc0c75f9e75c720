// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STANDINSECRETSERVICE_H
#define STANDINSECRETSERVICE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <gio/gio.h>

namespace testbed {

// A Secret Service of our own that misbehaves on purpose, on a connection of
// its own to this process's session bus (the bare one: no other provider
// may own the name). It offers the "plain" session only, so that it serves
// exactly the bytes a case sets, and each of its calls can be answered at
// once, late, with an error, or never. Its calls are served from this
// thread's event loop, like the agent's own.
class StandInSecretService : public QObject
{
    Q_OBJECT
public:
    enum class Answer {
        Now,
        Late, // after a second
        Error, // org.freedesktop.DBus.Error.Failed
        Never,
        // The bus's own error to a call that came just after the provider
        // left (NameHasNoOwner).
        NoOwner,
        // GIO's own "cancelled" error, as a GLib provider sends it, though
        // the caller cancelled nothing.
        Cancelled,
    };

    // One stored secret of a connection's setting, with the bytes it is
    // served as in each session in turn (the last for every later one).
    struct Item
    {
        QString uuid;
        QString settingName;
        QString settingKey;
        QList<QByteArray> values;
        bool locked = false; // until an Unlock names it
    };

    explicit StandInSecretService(QObject *parent = nullptr);
    ~StandInSecretService() override;

    // Takes org.freedesktop.secrets (a start forgets the sessions of the
    // last). With `announceFirst`, it announces before it has answered any
    // call.
    bool start(bool announceFirst = false);
    // Closes its connection, as a provider that quits.
    void leave();
    // Signals its collection (CollectionCreated, CollectionChanged, and
    // CollectionCreated with arguments of another type) and an item.
    void announce();
    bool isServing() const { return m_connection != nullptr; }

    void addItem(const Item &item);
    // How `method` ("OpenSession", "SearchItems", "GetSecrets", "GetAll", ...)
    // is answered from now on.
    void setAnswer(const QString &method, Answer answer);
    // Once it has answered `method`, it leaves the bus, and with `comeBack`
    // takes the name again at once, as a provider started anew.
    void leaveAfter(const QString &method, bool comeBack = false);

    // How often `method` was called, in every start.
    int calls(const QString &method) const { return m_calls.value(method); }
    int sessions() const { return m_sessions; }

Q_SIGNALS:
    void called(const QString &method);

private:
    static void methodCalled(GDBusConnection *connection,
                             const gchar *sender,
                             const gchar *path,
                             const gchar *interface,
                             const gchar *method,
                             GVariant *parameters,
                             GDBusMethodInvocation *invocation,
                             gpointer self);
    void add(const QByteArray &path, const char *interface);
    void serve(GDBusMethodInvocation *invocation, const QString &method);
    GVariant *reply(const QString &method, const QString &path, GVariant *parameters, QString &error);
    GVariant *properties(const QString &path, const QString &interface, const QString &property) const;
    GVariant *createItem(GVariant *parameters);
    GVariant *searchItems(GVariant *parameters) const;
    GVariant *secrets(GVariant *parameters, QString &error) const;

    GDBusConnection *m_connection = nullptr;
    QList<guint> m_registrations;
    QList<Item> m_items;
    QHash<QString, Answer> m_answers;
    QHash<QString, bool> m_leaveAfter; // method: come back
    QHash<QString, int> m_calls;
    QList<GDBusMethodInvocation *> m_never; // held for good
    int m_sessions = 0;
    QMap<QString, int> m_sessionPaths; // path: its number among all, from 1
};

} // namespace testbed

#endif // STANDINSECRETSERVICE_H
