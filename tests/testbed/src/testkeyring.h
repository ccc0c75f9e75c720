// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TESTKEYRING_H
#define TESTKEYRING_H

#include <QList>
#include <QMap>
#include <QString>

namespace testbed {

// The Secret Service the test bed runs (TAVRO_KEYRING_PROVIDER in its
// environment); a case that depends on one provider's own behaviour skips
// on the others.
enum class KeyringProvider {
    GnomeKeyring,
    KeePassXC,
    KWallet,
};
KeyringProvider keyringProvider();
QString keyringProviderName();

// One keyring item as libsecret reports it, without the attributes that the
// provider adds of its own (KeePassXC's entry fields).
struct KeyringItem
{
    // libsecret adds "xdg:schema" (the schema name) to the attributes it stores.
    QString schema() const { return attributes.value(QStringLiteral("xdg:schema")); }

    QMap<QString, QString> attributes;
    QString label;
    QString secret;
};

bool operator==(const KeyringItem &a, const KeyringItem &b);
// For QCOMPARE's failure messages.
char *toString(const KeyringItem &item);

// The keyring on the test bed's session bus, through libsecret as the agent
// reaches it: seeds items of any shape and reads back what the agent stored.
class TestKeyring
{
public:
    static const QString connectionSchema; // "org.freedesktop.NetworkManager.Connection"

    // An item with exactly these attributes (plus libsecret's "xdg:schema");
    // replaces an item with the same attributes. `collection` is a collection
    // alias such as SECRET_COLLECTION_SESSION; null: the default collection.
    static bool store(const QMap<QString, QString> &attributes,
                      const QString &label,
                      const QString &secret,
                      const QString &schemaName = connectionSchema,
                      const char *collection = nullptr);

    // An item shaped as the agent writes one.
    static bool storeConnectionSecret(const QString &uuid, const QString &settingName, const QString &settingKey, const QString &secret, const QString &label);

    // Every item carrying these attributes, of any schema, secrets loaded;
    // sorted by "setting-name", "setting-key" and label, so lists compare.
    static QList<KeyringItem> search(const QMap<QString, QString> &attributes);
    // The items in search()'s order, for lists to compare with its result.
    static QList<KeyringItem> sorted(QList<KeyringItem> items);
    static QList<KeyringItem> itemsOf(const QString &uuid);

    // The label of an item replaced by a store with the same attributes:
    // kwalletd5 takes the new secret but keeps the earlier label.
    static QString labelAfterReplace(const QString &earlier, const QString &later);

    // Removes every item of the connection, of any schema. Returns false on
    // a keyring error.
    static bool removeItemsOf(const QString &uuid);

    // Changes the items carrying `attributes` in place, as another program
    // may: the attributes named in `changedAttributes` get those values, and
    // the secret becomes `secret` unless that is null.
    static bool changeInPlace(const QMap<QString, QString> &attributes, const QMap<QString, QString> &changedAttributes, const QString &secret = QString());
};

} // namespace testbed

#endif // TESTKEYRING_H
