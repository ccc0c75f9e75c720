// Every reader of connection-map values on every value of a received
// connection, whatever its D-Bus type.
#include "fuzzinput.h"
#include "settingvalues.h"

#include <QDBusArgument>

using namespace settingvalues;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto connection = fuzz::receivedConnection(data, size);
    if (!connection) {
        return 0;
    }
    for (const QVariantMap &setting : *connection) {
        for (auto it = setting.cbegin(); it != setting.cend(); ++it) {
            const QVariant &value = it.value();
            const auto map = stringMap(value);
            if (map && value.userType() == qMetaTypeId<QDBusArgument>() && value.value<QDBusArgument>().currentSignature() != QLatin1String("a{ss}")) {
                fuzz::fail("a string map read from another type");
            }
            const QString string = text(value);
            if (!string.isEmpty() && value.userType() != QMetaType::QString) {
                fuzz::fail("text read from another type");
            }
            if (number(value) && value.userType() == QMetaType::QString) {
                fuzz::fail("a number read from text");
            }
            stringList(value);
            vpnDataItems(value);
            if (const auto secret = vpnSecret(value); secret && !map && secret->key + QLatin1Char('=') + secret->value != string) {
                fuzz::fail("the VPN secret text split wrongly");
            }
        }
    }
    return 0;
}
