// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzzinput.h"

#include "wirecopy.h"

#include <QByteArray>
#include <QCoreApplication>

#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {
// QCoreApplication keeps a reference to argc and uses argv for its whole life, so these are
// globals rather than locals of receivedConnection(). The name is a writable array because argv
// takes char pointers that are not const.
int argc = 1;
char name[] = "tavro-fuzz";
char *argv[] = { name, nullptr };

GVariant *connectionFrom(const QByteArray &input)
{
    if (GVariant *parsed = wire::parseConnection(input)) {
        return parsed;
    }
    return wire::connectionFromBytes(input);
}
} // namespace

std::optional<NMVariantMapMap> receivedConnection(const uint8_t *data, size_t size)
{
    // A target that needs widgets makes its QApplication first.
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
    }
    // One bus connection serves every input of the run. It is made anew only when it is no longer
    // ready, with the old one destroyed before its successor is built.
    static std::unique_ptr<wire::WireCopy> wire;
    if (!wire || !wire->isReady()) {
        wire.reset();
        wire = std::make_unique<wire::WireCopy>();
        if (!wire->isReady()) {
            fail("no D-Bus connection inside the process");
        }
    }
    // Released on return, after copy() has used it.
    g_autoptr(GVariant) connection = connectionFrom(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return wire->copy(connection);
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace fuzz
