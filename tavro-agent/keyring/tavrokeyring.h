// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROKEYRING_H
#define TAVROKEYRING_H

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>

typedef struct _GCancellable GCancellable;

// One stored secret of a connection's setting: its "setting-key" and its text.
struct KeyringSecret
{
    QString key;
    QString secret;
};

// What a search of one connection's setting found.
struct KeyringSearch
{
    // Some item's secret could be read. Items that stay locked (the unlock was
    // not allowed, was refused, or nothing could ask for it) count as absent.
    bool found = false;
    // Some item of the setting stayed locked.
    bool locked = false;
    // The readable items that carry a "setting-key", in the service's order.
    QList<KeyringSecret> secrets;
    // Empty on success.
    QString error;
    // No Secret Service could be reached on the session bus.
    bool serviceUnknown = false;
};

// A (setting name, setting key) pair: which item of a connection.
using KeyringItemId = QPair<QString, QString>;

// The connection secrets in the user's keyring, through libsecret's
// asynchronous calls. Results arrive on the thread's default GLib main
// context, which Qt's GLib event dispatcher runs. A call whose cancellable
// is cancelled never calls back: its caller has already moved on.
class TavroKeyring
{
public:
    // Told true when the keyring's own prompt (its password window) starts
    // waiting on the user, false when it has been answered.
    using PromptWaits = std::function<void(bool waiting)>;
    // Whether a call may unlock what it finds locked, which shows the
    // keyring's own prompt: only when the user expects one.
    struct Unlocking
    {
        bool allowed = false;
        PromptWaits waits;
    };

    using SearchDone = std::function<void(const KeyringSearch &result)>;
    // The written item's object path, empty when the provider made none (an
    // error, or a dismissed prompt); the error's message when one came back;
    // `locked` when the collection was locked and stayed so.
    using StoreDone = std::function<void(const QString &path, const QString &error, bool locked)>;
    // The error's message, empty on success; `locked` when some item stayed
    // locked and is left for later.
    using ClearDone = std::function<void(const QString &error, bool locked)>;
    // The written items that the connection's items did not include.
    using PruneDone = std::function<void(const QSet<QString> &missing)>;

    // Connects to the Secret Service and opens the session that secrets
    // travel in, in the background, so that the first request does not wait
    // for either. Nothing is reported: a search tries again on its own.
    static void prepare();

    // Every readable item of the connection's setting, with its secret;
    // locked ones are unlocked first when `unlocking` allows it. False when
    // the search attributes could not be built; nothing runs then.
    static bool search(const QString &uuid, const QString &settingName, const Unlocking &unlocking, GCancellable *cancellable, SearchDone done);

    // Writes one item into the default collection, replacing the one with
    // the same three attributes; a locked collection is unlocked first when
    // `unlocking` allows it. False when the attributes could not be built;
    // nothing runs then.
    static bool store(const QString &uuid,
                      const QString &settingName,
                      const QString &settingKey,
                      const QString &label,
                      const QString &secret,
                      const Unlocking &unlocking,
                      GCancellable *cancellable,
                      StoreDone done);

    // Removes every item of the connection, locked ones included: those that
    // stay locked are removed later, the next time they can be.
    static void clear(const QString &uuid, const Unlocking &unlocking, GCancellable *cancellable, ClearDone done);

    // Removes the connection's items but those store() wrote, known by their
    // object paths, and those of the `kept` secrets, and tells which written
    // items it did not find. Other failures are passed over: what remains is
    // served later after the written items.
    static void prune(const QString &uuid, const QSet<QString> &written, const QSet<KeyringItemId> &kept, GCancellable *cancellable, PruneDone done);
};

#endif // TAVROKEYRING_H
