// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pendingstores.h"

#include "agentlog.h"
#include "keyring/tavrokeyring.h"
#include "lockedkeyring.h"
#include "tavrorequestqueue.h"

#include <QPointer>

// Works through the request's pending items one at a time: each call takes the first item off the
// list and starts its store, and the store's callback calls run() again for the rest. A failed
// item is reported through `failed` and not put back, so the chain goes on and `then` follows once
// the list is empty. With three items of which the second fails, `failed` is called once, two
// paths land in `written`, and `then` runs once.
void PendingStores::run(SecretRequest *request, TavroRequestQueue *queue, const Failed &failed, const std::function<void()> &then)
{
    if (request->pendingStores.isEmpty()) {
        // With nothing pending this runs before run() returns, so a caller can't count on `then`
        // coming later.
        then();
        return;
    }
    const PendingStore item = request->pendingStores.takeFirst();
    // The answer can come after the request has been destroyed; the callback then stops the chain,
    // with neither `failed` nor `then` called.
    const QPointer<SecretRequest> alive(request);
    const QPointer<TavroRequestQueue> requests(queue);
    const bool started = TavroKeyring::store(item.uuid,
                                             item.settingName,
                                             item.settingKey,
                                             item.label,
                                             item.secret,
                                             LockedKeyring::forWrite(request, queue),
                                             request->cancellable(),
                                             [alive, requests, item, failed, then](const QString &path, const QString &error, bool locked) {
                                                 if (!alive) {
                                                     return;
                                                 }
                                                 if (!path.isEmpty()) {
                                                     alive->written.insert(path, { item.settingName, item.settingKey });
                                                 } else {
                                                     agentWarning() << "save secret failed";
                                                     // Without an error the provider made no item all the same.
                                                     QString text = error.isEmpty()
                                                         ? noItemText(item.settingName, item.settingKey)
                                                         : QStringLiteral("secret password storev error msg: (") + error + QLatin1Char(')');
                                                     agentWarning() << text;
                                                     // The log has the keyring's own error by now; only
                                                     // the text handed to `failed` is replaced.
                                                     if (locked) {
                                                         text = LockedKeyring::saveError();
                                                     }
                                                     failed(alive, text);
                                                 }
                                                 run(alive, requests, failed, then);
                                             });
    // This branch reports and moves on itself, which relies on the callback staying silent when
    // store() returns false; otherwise the item would be reported twice and the chain would fork.
    if (!started) {
        const QString text = QStringLiteral("create secret attri failed");
        agentWarning() << text;
        failed(request, text);
        run(request, queue, failed, then);
    }
}

QString PendingStores::noItemText(const QString &settingName, const QString &settingKey)
{
    return QStringLiteral("the keyring kept no item for ") + settingName + QLatin1Char('/') + settingKey;
}
