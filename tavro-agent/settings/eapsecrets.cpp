// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eapsecrets.h"

#include "agentutils.h"
#include "settings/settingvalues.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

using eapsecrets::Kind;
using eapsecrets::Need;

// Methods answered by the one "password" key. "fast" stands here and not with the tunnels, so its
// inner method is not looked at.
const QStringList passwordMethods {
    QStringLiteral("leap"),   QStringLiteral("pwd"),      QStringLiteral("md5"),  QStringLiteral("pap"), QStringLiteral("chap"),
    QStringLiteral("mschap"), QStringLiteral("mschapv2"), QStringLiteral("fast"), QStringLiteral("gtc"), QStringLiteral("otp")
};
const QStringList simMethods { QStringLiteral("sim"), QStringLiteral("aka"), QStringLiteral("aka'") };
const QStringList tunnelMethods { QStringLiteral("peap"), QStringLiteral("ttls") };
const QString tlsMethod = QStringLiteral("tls");
// Recognised, yet it asks for nothing here: forMethod() returns an empty list for it and needed()
// goes on to the next method.
const QString externalMethod = QStringLiteral("external");

const QString pkcs11Prefix = QStringLiteral("pkcs11:");
const QString filePrefix = QStringLiteral("file://");

// An attribute of a PKCS#11 URI's path, percent-decoded; the path's
// attributes stand before any query, separated by ";".
QString uriAttribute(const QString &uri, const QString &name)
{
    // The path is split before anything is decoded, so an encoded ";" inside a value does not cut
    // it. For "pkcs11:token=My%20Card;object=key?x=y" the name "token" gives "My Card". The prefix
    // is cut by length, unchecked: callers test for it first.
    const QString path = uri.mid(pkcs11Prefix.size()).section(QLatin1Char('?'), 0, 0);
    for (const QString &attribute : path.split(QLatin1Char(';'))) {
        if (attribute.section(QLatin1Char('='), 0, 0) == name) {
            return QUrl::fromPercentEncoding(attribute.section(QLatin1Char('='), 1).toUtf8());
        }
    }
    return QString();
}

// The two last fields can differ: the name falls back to the URI's object, but the token stays
// empty when the URI names none, and grouped() then keeps this need alone.
Need onToken(const QString &key, const QString &uri)
{
    return { key, Kind::Pin, eapsecrets::tokenName(uri), uriAttribute(uri, QStringLiteral("token")) };
}

// A certificate or key arrives as bytes: a URI or a path with a NUL at its
// end, or the DER blob itself.
QString certificateText(const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray) {
        return QString();
    }
    QByteArray bytes = value.toByteArray();
    if (bytes.endsWith('\0')) {
        bytes.chop(1);
    }
    return QString::fromUtf8(bytes);
}

// Works out the needs of single methods for needed(). It keeps references to both maps, so they
// must outlive it.
class Reader
{
public:
    Reader(const QVariantMap &setting, const QVariantMap &known, bool again)
        : m_setting(setting)
        , m_known(known)
        , m_again(again)
    { }

    // The prefix matters only to TLS; the password and SIM keys have the same names with any
    // prefix. An empty result lets needed() try the next method.
    QList<Need> forMethod(const QString &method, const QString &prefix) const
    {
        if (passwordMethods.contains(method)) {
            return password();
        }
        if (simMethods.contains(method)) {
            return secret({ QStringLiteral("pin"), Kind::SimPin, QString(), QString() });
        }
        if (method == tlsMethod) {
            return tls(prefix);
        }
        return {};
    }

    // PEAP and TTLS ask what their inner method asks; without one they ask
    // the password, as they always did here.
    QList<Need> inner() const
    {
        // "phase2-auth" wins over "phase2-autheap". Only "tls" is told apart; every other inner
        // method ends at the outer "password" key.
        QString method = settingvalues::text(m_setting.value(QStringLiteral("phase2-auth")));
        if (method.isEmpty()) {
            method = settingvalues::text(m_setting.value(QStringLiteral("phase2-autheap")));
        }
        if (method == tlsMethod) {
            return tls(QStringLiteral("phase2-"));
        }
        return password();
    }

private:
    // A value counts wherever it is found, in the setting or among the known ones; an empty text
    // counts as missing.
    bool hasValue(const QString &key) const
    {
        return !settingvalues::text(m_setting.value(key)).isEmpty() || !settingvalues::text(m_known.value(key)).isEmpty();
    }

    bool isNotRequired(const QString &key) const { return settingvalues::numberOr0(m_setting.value(key + QStringLiteral("-flags"))) & POLICY_NOT_REQUIRED; }

    // Returns no need or one, so that callers can simply add the lists up. "Not required" holds
    // even when asking again; a value at hand does not.
    QList<Need> secret(const Need &need) const
    {
        if (isNotRequired(need.key) || (!m_again && hasValue(need.key))) {
            return {};
        }
        return { need };
    }

    QList<Need> password() const
    {
        const QString key = QStringLiteral("password");
        // The password may also be given as raw bytes. Those settle the need only if they are not
        // empty and this is not a repeated request; otherwise the text key "password" is asked
        // for.
        const QVariant raw = m_setting.value(QStringLiteral("password-raw"));
        if (!m_again && raw.userType() == QMetaType::QByteArray && !raw.toByteArray().isEmpty()) {
            return {};
        }
        return secret({ key, Kind::Password, QString(), QString() });
    }

    // The prefix is empty for the outer method and "phase2-" for the inner one, which gives keys
    // such as "phase2-private-key-password". Up to three needs can come back.
    QList<Need> tls(const QString &prefix) const
    {
        QList<Need> needs;
        const QString key = certificateText(m_setting.value(prefix + QStringLiteral("private-key")));
        const QString keyPassword = prefix + QStringLiteral("private-key-password");
        if (key.startsWith(pkcs11Prefix)) {
            needs += secret(onToken(keyPassword, key));
        } else {
            const QString file = key.startsWith(filePrefix) ? QFileInfo(key.mid(filePrefix.size())).fileName() : QString();
            needs += secret({ keyPassword, Kind::KeyPassword, file, QString() });
        }
        // A certificate wants a password only on a token, and that is the token's PIN.
        for (const QString &certificate : { QStringLiteral("client-cert"), QStringLiteral("ca-cert") }) {
            const QString uri = certificateText(m_setting.value(prefix + certificate));
            if (uri.startsWith(pkcs11Prefix)) {
                needs += secret(onToken(prefix + certificate + QStringLiteral("-password"), uri));
            }
        }
        return needs;
    }

    const QVariantMap &m_setting;
    const QVariantMap &m_known;
    const bool m_again;
};

} // namespace

namespace eapsecrets {

// With no EAP methods at all, the result has no needs and methodKnown stays false.
Needs needed(const QVariantMap &setting, const QVariantMap &known, bool again)
{
    const Reader reader(setting, known, again);
    Needs result;
    const QStringList methods = settingvalues::stringList(setting.value(QStringLiteral("eap")));
    for (const QString &method : methods) {
        const bool tunnel = tunnelMethods.contains(method);
        const bool recognised = tunnel || method == tlsMethod || method == externalMethod || passwordMethods.contains(method) || simMethods.contains(method);
        // Once true it stays true, so an unknown method later in the list does not undo it.
        result.methodKnown = result.methodKnown || recognised;
        // Overwriting loses nothing, because the loop goes on only while the list is empty. For
        // "external" then "peap" with no inner method, the second pass supplies the password.
        result.needs = tunnel ? reader.inner() : reader.forMethod(method, QString());
        // The first method that needs anything decides; the others are not tried.
        if (!result.needs.isEmpty()) {
            break;
        }
    }
    return result;
}

QList<QList<Need>> grouped(const QList<Need> &needs, const QVariantMap &setting)
{
    QList<Need> every = needs;
    // Asking again with nothing known lists every secret the first method with needs can want,
    // except those not required. Of these, only keys on a token already being asked about, and not
    // listed yet, are added.
    for (const Need &mate : needed(setting, {}, true).needs) {
        const auto sameToken = [&mate](const Need &need) {
            // Without the empty check, two needs that have no token would count as sharing one.
            return !mate.token.isEmpty() && need.token == mate.token;
        };
        const auto sameKey = [&mate](const Need &need) {
            return need.key == mate.key;
        };
        if (std::any_of(needs.cbegin(), needs.cend(), sameToken) && std::none_of(every.cbegin(), every.cend(), sameKey)) {
            every.append(mate);
        }
    }
    QList<QList<Need>> groups;
    for (const Need &need : every) {
        // The first need stands for its group, which is never empty because it is created with
        // one. Needs on tokens A, B, A become two groups, {A, A} and {B}, in the order each token
        // first appears.
        auto sameToken = std::find_if(
            groups.begin(), groups.end(), [&need](const QList<Need> &group) { return !need.token.isEmpty() && group.constFirst().token == need.token; });
        if (sameToken != groups.end()) {
            sameToken->append(need);
        } else {
            groups.append({ need });
        }
    }
    return groups;
}

QString tokenName(const QString &uri)
{
    if (!uri.startsWith(pkcs11Prefix)) {
        return QString();
    }
    const QString token = uriAttribute(uri, QStringLiteral("token"));
    // A URI without a token label still gets a name to show: "pkcs11:object=wifi" gives "wifi".
    return token.isEmpty() ? uriAttribute(uri, QStringLiteral("object")) : token;
}

} // namespace eapsecrets
