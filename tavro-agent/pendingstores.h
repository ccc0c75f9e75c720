// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PENDINGSTORES_H
#define PENDINGSTORES_H

#include <QString>

#include <functional>

class SecretRequest;
class TavroRequestQueue;

// Writes a request's pending items into the keyring, one after the other,
// and keeps what each wrote in the request.
namespace PendingStores {

// Told for each item that was not written, with the text a save answers.
using Failed = std::function<void(SecretRequest *request, const QString &text)>;

// `then` runs once every item has had its turn, unless the request went.
void run(SecretRequest *request, TavroRequestQueue *queue, const Failed &failed, const std::function<void()> &then);

// A save whose store reported success yet left no item is no success.
QString noItemText(const QString &settingName, const QString &settingKey);

} // namespace PendingStores

#endif // PENDINGSTORES_H
