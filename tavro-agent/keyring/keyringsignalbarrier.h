// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGSIGNALBARRIER_H
#define KEYRINGSIGNALBARRIER_H

// libsecret's proxies handle a provider's collection and item signals by
// reading a cached property without checking it: libsecret 0.20.5 crashes
// when a provider started anew announces a collection before the proxy has
// read the service's properties again, or sends such a signal with other
// arguments. The barrier lets a signal reach libsecret only when what
// libsecret reads for it is there and has its type.
namespace KeyringSignalBarrier {

// Once per process, before libsecret builds its first proxy; later calls do nothing.
void install();

} // namespace KeyringSignalBarrier

#endif // KEYRINGSIGNALBARRIER_H
