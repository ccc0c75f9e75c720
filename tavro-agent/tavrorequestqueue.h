// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROREQUESTQUEUE_H
#define TAVROREQUESTQUEUE_H

#include "tavrokeyring.h"

#include <NetworkManagerQt/GenericTypes>
#include <NetworkManagerQt/SecretAgent>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class TavroPasswordDialog;
class VpnAuthDialog;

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
        WaitingForPrompt, // waits for the prompt another request shows
        Prompting, // shows its prompt, or prepares it
        Finishing, // stores what the user typed
        Done, // answered
    };

    SecretRequest(Kind kind, const NMVariantMapMap &connection, const QDBusObjectPath &connectionPath);
    ~SecretRequest() override;

    // The cancellable of the request's keyring calls: cancelled at the latest
    // when the request goes, so that no callback outlives it.
    GCancellable *cancellable() const;

    const Kind kind;
    const NMVariantMapMap connection;
    const QDBusObjectPath connectionPath;
    QString settingName;
    QStringList hints;
    uint flags = 0;

    // The call to answer; empty when the request was not made over D-Bus.
    QDBusMessage message;
    QDBusConnection bus = QDBusConnection(QString());
    // The error that answers the call once the request ends; the first one stands.
    bool failed = false;
    NetworkManager::SecretAgent::Error error = NetworkManager::SecretAgent::InternalError;
    QString errorText;

    State state = Queued;
    NMVariantMapMap secretMap;

    // The open prompt, and what its answer continues with.
    QPointer<TavroPasswordDialog> dialog;
    std::function<void(bool accepted)> promptFinished;
    // A VPN plugin's auth dialog while its process runs.
    QPointer<VpnAuthDialog> authDialog;

    QList<PendingStore> pendingStores;
    // The items written so far, by object path.
    QHash<QString, KeyringItemId> written;
    // Agent-owned secrets a save did not carry: their items stay.
    QSet<KeyringItemId> kept;
    bool storeFailed = false;

private:
    struct CancellableDeleter
    {
        void operator()(GCancellable *cancellable) const;
    };
    std::unique_ptr<GCancellable, CancellableDeleter> m_cancellable;
};

// NetworkManager's calls in arrival order. One request at a time works with
// the keyring, so that saves and removals apply in the order they were
// asked; one request at a time prompts, so that no dialog hides another.
// A request that waits for the user leaves the keyring to the next one.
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
    // The request's prompt has closed; the next one may show.
    void promptClosed(SecretRequest *request);
    // The request is answered: it is forgotten, and deleted soon. Also for
    // a request that was never added.
    void finish(SecretRequest *request);

    // The GetSecrets requests for this connection path and setting.
    QList<SecretRequest *> find(const QDBusObjectPath &connectionPath, const QString &settingName) const;
    bool isEmpty() const;

Q_SIGNALS:
    void runRequest(SecretRequest *request);
    void promptRequest(SecretRequest *request);

private:
    void scheduleNext();
    void processNext();
    SecretRequest *first(SecretRequest::State state) const;

    QList<SecretRequest *> m_requests;
    bool m_scheduled = false;
};

#endif // TAVROREQUESTQUEUE_H
