// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrorequestqueue.h"

#include "agentlog.h"

#include <gio/gio.h>

#include <utility>

// Moves requests through their states and decides which may work next. Arrival order in the list
// and each request's state are all it goes by: the keyring and the prompt have no lock of their
// own, so a holder gives its turn up by changing state. Nearly every such change posts one pass of
// processNext(), which hands out the prompt and the keyring independently and starts the work
// through a signal or a stored callback. Work that has started must therefore end in another queue
// call, finish() at the latest, or those behind it stay waiting.
void SecretRequest::CancellableDeleter::operator()(GCancellable *cancellable) const
{
    // Dropping the reference alone would not stop a running call, which can hold a reference of
    // its own.
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
}

SecretRequest::SecretRequest(Kind kind, const NMVariantMapMap &connection, const QDBusObjectPath &connectionPath)
    : kind(kind)
    , connection(connection)
    , connectionPath(connectionPath)
    , m_cancellable(g_cancellable_new())
{ }

SecretRequest::~SecretRequest() = default;

GCancellable *SecretRequest::cancellable() const
{
    return m_cancellable.get();
}

void SecretRequest::cancel(StoreRule rule)
{
    if (m_canceled) {
        return;
    }
    m_canceled = true;
    // Cleared before the test below, so that a dropped store is cancelled too. A kept one leaves
    // the cancellable untouched, and the agent reads the flag afterwards to let the store end the
    // request.
    if (rule == DropStore) {
        storingAnswer = false;
    }
    if (!storingAnswer) {
        g_cancellable_cancel(cancellable());
    }
}

QString SecretRequest::caller() const
{
    return message.type() == QDBusMessage::MethodCallMessage ? message.service() : QString();
}

TavroRequestQueue::TavroRequestQueue(QObject *parent)
    : QObject(parent)
{ }

TavroRequestQueue::~TavroRequestQueue()
{
    qDeleteAll(m_requests);
}

void TavroRequestQueue::add(SecretRequest *request)
{
    request->state = SecretRequest::Queued;
    m_requests.append(request);
    // NetworkManager's call is no request's call chain: one that finds the
    // keyring free starts in it, a pass of the event loop sooner.
    if (!m_scheduled && !first(SecretRequest::Running) && !first(SecretRequest::WaitingForKeyring) && first(SecretRequest::Queued) == request &&
        !heldByKeyringPrompt(request)) {
        // Set before the signal, since the handler may move the request on, even to Done, before
        // it returns.
        request->state = SecretRequest::Running;
        Q_EMIT runRequest(request);
        return;
    }
    scheduleNext();
}

void TavroRequestQueue::waitForPrompt(SecretRequest *request)
{
    // Leaving Running frees the keyring, so one pass can give this request the prompt and the next
    // one the keyring.
    request->state = SecretRequest::WaitingForPrompt;
    scheduleNext();
}

void TavroRequestQueue::waitForUser(SecretRequest *request)
{
    request->state = SecretRequest::WaitingForUser;
    scheduleNext();
}

void TavroRequestQueue::promptClosed(SecretRequest *request)
{
    request->state = SecretRequest::Finishing;
    scheduleNext();
}

void TavroRequestQueue::waitForKeyring(SecretRequest *request, std::function<void()> turn)
{
    request->state = SecretRequest::WaitingForKeyring;
    request->keyringTurn = std::move(turn);
    scheduleNext();
}

void TavroRequestQueue::keyringPromptWaits(SecretRequest *request, bool waiting)
{
    // A late notice must not put a request that has moved on back into Running, where it would
    // block the keyring for the others.
    if (request->state != SecretRequest::Running && request->state != SecretRequest::WaitingOnKeyringPrompt) {
        return;
    }
    // Back from the prompt it runs on at once, beside whatever started
    // meanwhile: that is another connection's.
    request->state = waiting ? SecretRequest::WaitingOnKeyringPrompt : SecretRequest::Running;
    if (waiting) {
        scheduleNext();
    }
}

void TavroRequestQueue::finish(SecretRequest *request)
{
    // The agent's finishRequest() tests for Done, which makes a second ending harmless.
    request->state = SecretRequest::Done;
    m_requests.removeOne(request);
    // Callers are still on its stack.
    request->deleteLater();
    scheduleNext();
}

QList<SecretRequest *> TavroRequestQueue::find(const QDBusObjectPath &connectionPath, const QString &settingName) const
{
    QList<SecretRequest *> found;
    for (SecretRequest *request : m_requests) {
        if (request->kind == SecretRequest::GetSecrets && request->connectionPath == connectionPath && request->settingName == settingName) {
            found.append(request);
        }
    }
    return found;
}

bool TavroRequestQueue::isEmpty() const
{
    return m_requests.isEmpty();
}

void TavroRequestQueue::callerLeft(const QString &caller)
{
    // An empty name would match the requests that were not made over D-Bus.
    if (caller.isEmpty()) {
        return;
    }
    QList<SecretRequest *> ending;
    for (SecretRequest *request : qAsConst(m_requests)) {
        if (request->caller() != caller) {
            continue;
        }
        // Nobody is left to take an answer.
        request->replied = true;
        if (request->kind == SecretRequest::GetSecrets) {
            ending.append(request);
        }
    }
    const char *noun = ending.size() == 1 ? "request" : "requests";
    if (ending.isEmpty()) {
        agentDebug() << "NetworkManager" << caller << "has left the bus: ended" << ending.size() << noun;
    } else {
        agentWarning() << "NetworkManager" << caller << "has left the bus: ended" << ending.size() << noun;
    }
    // Cancelling can finish a request and so take it out of m_requests, hence the separate list
    // gathered first.
    for (SecretRequest *request : qAsConst(ending)) {
        Q_EMIT cancelRequest(request);
    }
}

void TavroRequestQueue::scheduleNext()
{
    // From the event loop, so that no request starts inside another's call chain.
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &TavroRequestQueue::processNext, Qt::QueuedConnection);
    }
}

void TavroRequestQueue::processNext()
{
    // Cleared first, so that a state change made by a handler during this pass posts another one.
    m_scheduled = false;
    if (!first(SecretRequest::Prompting)) {
        if (SecretRequest *next = first(SecretRequest::WaitingForPrompt)) {
            next->state = SecretRequest::Prompting;
            Q_EMIT promptRequest(next);
        }
    }
    if (first(SecretRequest::Running)) {
        return;
    }
    // Stored turns and new calls rank alike, by arrival: if A returns from its prompt while the
    // later B is still Queued, A goes first. If A is held by a keyring prompt of its connection, B
    // of another connection passes it. The loop returns after one start, because the handler may
    // have changed the list.
    for (SecretRequest *next : qAsConst(m_requests)) {
        if ((next->state == SecretRequest::WaitingForKeyring || next->state == SecretRequest::Queued) && heldByKeyringPrompt(next)) {
            continue;
        }
        if (next->state == SecretRequest::WaitingForKeyring) {
            next->state = SecretRequest::Running;
            // Moved out before the call, so that the turn can call waitForKeyring() again without
            // destroying the function being run.
            const std::function<void()> turn = std::exchange(next->keyringTurn, nullptr);
            turn();
            return;
        }
        if (next->state == SecretRequest::Queued) {
            next->state = SecretRequest::Running;
            Q_EMIT runRequest(next);
            return;
        }
    }
}

bool TavroRequestQueue::heldByKeyringPrompt(const SecretRequest *request) const
{
    for (const SecretRequest *waiting : m_requests) {
        if (waiting->state == SecretRequest::WaitingOnKeyringPrompt && waiting->connectionPath == request->connectionPath) {
            return true;
        }
    }
    return false;
}

SecretRequest *TavroRequestQueue::first(SecretRequest::State state) const
{
    for (SecretRequest *request : m_requests) {
        if (request->state == state) {
            return request;
        }
    }
    return nullptr;
}
