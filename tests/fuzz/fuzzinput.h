// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FUZZINPUT_H
#define FUZZINPUT_H

#include <NetworkManagerQt/GenericTypes>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

// The connection map that a fuzz input stands for, as the agent would receive
// it from NetworkManager: the input is GVariant text of type a{sa{sv}} when it
// parses as such, GVariant's serialised form otherwise, and goes over a real
// D-Bus connection inside the process (wire::WireCopy). Nothing when D-Bus
// cannot carry it. Makes a QCoreApplication on first use when there is none.
std::optional<NMVariantMapMap> receivedConnection(const uint8_t *data, size_t size);

// Ends the process the way a sanitizer finding does, so that libFuzzer keeps
// the input.
[[noreturn]] void fail(const char *what);

} // namespace fuzz

#endif // FUZZINPUT_H
