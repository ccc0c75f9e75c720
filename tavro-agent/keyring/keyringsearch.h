// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGSEARCH_H
#define KEYRINGSEARCH_H

#include "keyring/keyringglib.h"
#include "keyring/tavrokeyring.h"

// Reads every readable item of one connection's setting with its secret, in
// the calls the Secret Service needs; locked items are unlocked first only
// when the caller allows it.
namespace KeyringSearchRun {

// `setting` names the setting in the item cache; `attributes` find its items.
void start(
    AttributesPtr attributes, const QByteArray &setting, const TavroKeyring::Unlocking &unlocking, GCancellable *cancellable, TavroKeyring::SearchDone done);

} // namespace KeyringSearchRun

#endif // KEYRINGSEARCH_H
