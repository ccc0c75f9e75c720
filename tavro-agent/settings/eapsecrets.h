// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef EAPSECRETS_H
#define EAPSECRETS_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Which secrets an 802.1X setting needs, worked out from its values and
// flags the way NetworkManager works them out: its EAP methods in their
// order, the first that needs any secret decides, PEAP and TTLS through their
// inner method. A key whose flags say "not required" is never needed.
namespace eapsecrets {

// What a secret is to the user.
enum class Kind {
    Password, // the EAP password
    Pin, // the PIN of a PKCS#11 token, for a key or a certificate on it
    KeyPassword, // the password of a private key in a file or a blob
    SimPin, // the SIM card's PIN (EAP-SIM, AKA)
};

struct Need
{
    QString key;
    Kind kind = Kind::Password;
    // A token's name (its URI's "token", else its "object"), or a key file's name; may be empty.
    QString name;
    // Keys on one token share a PIN; empty for anything not on a named token.
    QString token;
};

struct Needs
{
    // False when no EAP method of the setting is one NetworkManager knows.
    bool methodKnown = false;
    QList<Need> needs;
};

// `known`: values at hand beside the setting's own (the keyring's). With
// `again`, a value at hand answers nothing: NetworkManager asks anew.
Needs needed(const QVariantMap &setting, const QVariantMap &known, bool again);

// One answer each: the keys of one token together, every other key alone.
// A group takes the setting's other keys on its token too, so that one PIN
// answers them all, whatever the keyring held for some of them.
QList<QList<Need>> grouped(const QList<Need> &needs, const QVariantMap &setting);

// A PKCS#11 URI's token name, percent-decoded, else its object's; empty for
// anything that is no PKCS#11 URI.
QString tokenName(const QString &uri);

} // namespace eapsecrets

#endif // EAPSECRETS_H
