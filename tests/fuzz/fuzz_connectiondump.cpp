// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The log copy of a received connection: every value of a key that is not
// known to be harmless, and every value of an odd type, is hidden, and the
// copy can be printed.
#include "fuzzinput.h"
#include "settings/connectiondump.h"

#include <QDebug>

using namespace connectiondump;

namespace {
// Goes by the stored type id, not by what the value could convert to: a nested map, a list of
// variants or an invalid QVariant is odd and ends in the default branch.
bool isPlain(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Takes the value logged under "data", which may be a map, checked item by item, or a single
// string. An empty map passes; an invalid QVariant fails as an odd type.
void checkData(const QVariant &logged)
{
    if (logged.userType() == QMetaType::QVariantMap) {
        const QVariantMap items = logged.toMap();
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (!isShownVpnDataKey(it.key()) && it.value() != hiddenValue()) {
                fuzz::fail("a VPN data item of a secret's name shown");
            }
        }
    } else if (logged.userType() != QMetaType::QString) {
        fuzz::fail("VPN data logged as an odd type");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto connection = fuzz::receivedConnection(data, size);
    if (!connection) {
        return 0;
    }
    const NMVariantMapMap copy = loggable(*connection);
    // Both maps are sorted by key, so equal lists mean the same setting names, whatever order they
    // were inserted in.
    if (copy.keys() != connection->keys()) {
        fuzz::fail("settings lost or added");
    }
    for (auto setting = copy.cbegin(); setting != copy.cend(); ++setting) {
        for (auto it = setting->cbegin(); it != setting->cend(); ++it) {
            // This test comes first because "data" may hold a map, which isPlain() would reject.
            // It applies in every setting, not just "vpn".
            if (it.key() == QLatin1String("data")) {
                checkData(it.value());
            } else if (!isShownKey(it.key()) && it.value() != hiddenValue()) {
                fuzz::fail("a value of a key not known to be harmless shown");
            } else if (!isPlain(it.value())) {
                // Hidden values get here too, so hiddenValue() itself must be of a plain type.
                fuzz::fail("a value of an odd type kept");
            }
        }
    }
    QString text;
    // The text is not compared with anything: this step only exercises the printing of the copy.
    QDebug(&text) << copy;
    return 0;
}
