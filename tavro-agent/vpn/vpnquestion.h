// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VPNQUESTION_H
#define VPNQUESTION_H

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A VPN plugin asking during the connection: NetworkManager hands the
// plugin's question on as a "vpn" request whose hints carry its message
// ("x-vpn-message:") or a server's challenge ("x-dynamic-challenge:NAME",
// "x-dynamic-challenge-echo:NAME"). Such a question is the user's to answer
// every time: the keyring neither answers it nor keeps the answer, which is
// a one-time code more often than not.
class VpnQuestion
{
public:
    // The question a request carries, if it carries one.
    static std::optional<VpnQuestion> of(const QString &settingName, const QStringList &hints);

    QString message() const { return m_message; }
    // The keys to answer under, as NetworkManager hinted them.
    QStringList keys() const { return m_keys; }
    bool asks(const QString &key) const { return m_keys.contains(key); }

    // What our own form asks for each key, where no auth dialog describes
    // one: a challenge's field carries the challenge's name, and shows its
    // text when the server allows that.
    struct Field
    {
        QString key;
        // Empty when the key answers the message, not a challenge.
        QString challenge;
        bool echo = false;
    };
    QList<Field> fields() const;

private:
    QString m_message;
    QStringList m_keys;
};

#endif // VPNQUESTION_H
