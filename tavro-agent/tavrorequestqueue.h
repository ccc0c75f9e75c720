// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROREQUESTQUEUE_H
#define TAVROREQUESTQUEUE_H

#include "keyring/tavrokeyring.h"

#include <NetworkManagerQt/GenericTypes>
#include <NetworkManagerQt/SecretAgent>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

// One item a request is to write into the keyring.
struct PendingStore
{
    QString uuid;
    QString settingName;
    QString settingKey;
    QString label;
    QString secret;
};

// One call from NetworkManager, from its arrival to its one answer: what was
// asked, the D-Bus message to answer, and what the agent has gathered so far.
class SecretRequest : public QObject
{
    Q_OBJECT
public:
    enum Kind {
        GetSecrets,
        SaveSecrets,
        DeleteSecrets,
        CancelGetSecrets,
    };
    // Where the request stands in the queue.
    enum State {
        Queued, // waits for its turn with the keyring
        Running, // has the keyring to itself
        WaitingOnKeyringPrompt, // its keyring call waits on the keyring's own prompt
        WaitingForUser, // asks through a notification whether to prompt
        WaitingForPrompt, // waits for the prompt another request shows
        Prompting, // shows its prompt, or prepares it
        Finishing, // its prompt has closed
        WaitingForKeyring, // waits for its turn to store what the user gave
        Done, // answered
    };

    SecretRequest(Kind kind, const NMVariantMapMap &connection, const QDBusObjectPath &connectionPath);
    ~SecretRequest() override;

    // The cancellable of the request's keyring calls: cancelled at the latest
    // when the request goes, so that no callback outlives it.
    GCancellable *cancellable() const;

    // What a cancel does to the store of an answer the user confirmed: it
    // outlives a caller that has left the bus, since nobody would send that
    // answer again, but not NetworkManager's own cancel, which withdraws it.
    enum StoreRule { KeepStore, DropStore };
    // Stops the request's keyring calls (but a kept store). Once only:
    // whatever shows something for it is the prompter's to end.
    void cancel(StoreRule rule);
    // The unique bus name that made the call; empty when it was not made over D-Bus.
    QString caller() const;

    const Kind kind;
    const NMVariantMapMap connection;
    const QDBusObjectPath connectionPath;
    QString settingName;
    QStringList hints;
    uint flags = 0;

    // The call to answer; empty when the request was not made over D-Bus.
    QDBusMessage message;
    QDBusConnection bus = QDBusConnection(QString());
    // The call has had its answer, or its caller has left the bus: nothing
    // more is sent for it.
    bool replied = false;
    // The error that answers the call once the request ends; the first one stands.
    bool failed = false;
    NetworkManager::SecretAgent::Error error = NetworkManager::SecretAgent::InternalError;
    QString errorText;

    State state = Queued;
    NMVariantMapMap secretMap;

    // The search left some of the setting's items locked.
    bool keyringLocked = false;
    // An unlock was tried for this request (the keyring's prompt showed, or
    // could not); locked items after it stayed locked.
    bool unlockTried = false;

    // What it does once the keyring is its own again.
    std::function<void()> keyringTurn;

    QList<PendingStore> pendingStores;
    // The secrets the user confirmed are on their way into the keyring.
    bool storingAnswer = false;
    // The items written so far, by object path.
    QHash<QString, KeyringItemId> written;
    // Agent-owned secrets a save did not carry: their items stay.
    QSet<KeyringItemId> kept;
    bool storeFailed = false;
    // What the keyring gave a VPN request that asks: an answer rewrites only
    // the secrets that changed.
    NMStringMap storedVpnSecrets;

private:
    struct CancellableDeleter
    {
        void operator()(GCancellable *cancellable) const;
    };
    std::unique_ptr<GCancellable, CancellableDeleter> m_cancellable;
    bool m_canceled = false;
};

// NetworkManager's calls in arrival order. One request at a time works with
// the keyring, so that saves and removals apply in the order they were
// asked; one request at a time prompts, so that no dialog hides another.
// A request that waits for the user leaves the keyring to the next one, and
// takes it back in its turn to store the answer. While a keyring call waits
// on the keyring's own prompt, for as long as the user takes, requests of
// other connections go on; those of its connection wait.
class TavroRequestQueue : public QObject
{
    Q_OBJECT
public:
    explicit TavroRequestQueue(QObject *parent = nullptr);
    ~TavroRequestQueue() override;

    // Takes the request; runRequest() tells when its turn has come, at once
    // when the keyring is free. Only for a call as it arrives.
    void add(SecretRequest *request);
    // The running request needs the user: promptRequest() tells when it may ask.
    void waitForPrompt(SecretRequest *request);
    // The running request asks the user whether to prompt at all; it holds
    // neither the keyring nor the prompt meanwhile.
    void waitForUser(SecretRequest *request);
    // The request's prompt has closed; the next one may show.
    void promptClosed(SecretRequest *request);
    // The request needs the keyring again, after its prompt: `turn` runs when
    // no other request uses it, before any request that came later.
    void waitForKeyring(SecretRequest *request, std::function<void()> turn);
    // The running request's keyring call waits on the keyring's own prompt
    // (`waiting`), or that prompt has been answered and it runs on.
    void keyringPromptWaits(SecretRequest *request, bool waiting);
    // The request is answered: it is forgotten, and deleted soon. Also for
    // a request that was never added.
    void finish(SecretRequest *request);

    // The GetSecrets requests for this connection path and setting.
    QList<SecretRequest *> find(const QDBusObjectPath &connectionPath, const QString &settingName) const;
    bool isEmpty() const;

    // `caller` has left the bus: its GetSecrets requests end as a cancel
    // ends them, unanswered. Its saves and removals run to their end all the
    // same, since what NetworkManager handed over exists nowhere else.
    void callerLeft(const QString &caller);

Q_SIGNALS:
    void runRequest(SecretRequest *request);
    void promptRequest(SecretRequest *request);
    void cancelRequest(SecretRequest *request);

private:
    void scheduleNext();
    void processNext();
    SecretRequest *first(SecretRequest::State state) const;
    // Whether a request of the same connection waits on the keyring's prompt.
    bool heldByKeyringPrompt(const SecretRequest *request) const;

    QList<SecretRequest *> m_requests;
    bool m_scheduled = false;
};

#endif // TAVROREQUESTQUEUE_H
