// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WIRECOPY_H
#define WIRECOPY_H

#include <NetworkManagerQt/GenericTypes>

#include <QDBusConnection>
#include <QString>

#include <memory>
#include <optional>

class QDBusServer;
typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

namespace wire {

class Receiver;

// A connection map as the agent receives it: sent by GDBus, which writes any
// D-Bus value it is given, over a real D-Bus connection inside this process
// (peer to peer, no bus), and read back by Qt D-Bus as NetworkManagerQt reads
// a GetSecrets argument. Values of container types other than "as" and "ay"
// arrive as QDBusArgument, exactly as on the agent's side.
class WireCopy
{
public:
    WireCopy();
    ~WireCopy();
    WireCopy(const WireCopy &) = delete;
    WireCopy &operator=(const WireCopy &) = delete;

    // False also once the receiving side has dropped the connection (libdbus
    // does for a message it finds invalid): make a new one then.
    bool isReady() const;

    // `connection` must be of type a{sa{sv}}.
    std::optional<NMVariantMapMap> copy(GVariant *connection);
    // The same from GVariant text, for example "{'vpn': {'data': <{'a': 'b'}>}}";
    // nothing when the text does not parse as a{sa{sv}}.
    std::optional<NMVariantMapMap> copy(const QString &text);

private:
    std::unique_ptr<QDBusServer> m_server;
    std::unique_ptr<Receiver> m_receiver;
    GDBusConnection *m_sender = nullptr;
    quint64 m_sent = 0;
};

// a{sa{sv}} from GVariant text, or null; the caller owns the result.
GVariant *parseConnection(const QByteArray &text);
// a{sa{sv}} from GVariant's serialised form (any bytes give a value); the
// caller owns the result.
GVariant *connectionFromBytes(const QByteArray &bytes);

} // namespace wire

#endif // WIRECOPY_H
