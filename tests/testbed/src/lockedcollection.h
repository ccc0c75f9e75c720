// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LOCKEDCOLLECTION_H
#define LOCKEDCOLLECTION_H

#include <QByteArray>

typedef struct _GError GError;
typedef struct _GVariant GVariant;
typedef struct _GVariantType GVariantType;
typedef struct _SecretService SecretService;

namespace testbed {

// Locks the keyring's default collection while it lives, so that every store
// into it fails and a search cannot read it; unlocks it again with the test
// bed's password, which the Secret Service API cannot do without a prompt
// (there is no prompter on the test bed's session bus), through
// gnome-keyring's own unlock call.
class LockedDefaultCollection
{
public:
    LockedDefaultCollection();
    ~LockedDefaultCollection();
    LockedDefaultCollection(const LockedDefaultCollection &) = delete;
    LockedDefaultCollection &operator=(const LockedDefaultCollection &) = delete;

    bool isLocked() const;
    bool unlock();
    bool locked() const { return m_locked; }

private:
    // A blocking call to gnome-keyring on the Secret Service's own connection.
    GVariant *call(const char *path, const char *interface, const char *method, GVariant *parameters, const GVariantType *replyType, GError **error) const;

    SecretService *m_service = nullptr;
    QByteArray m_path;
    bool m_locked = false;
};

} // namespace testbed

#endif // LOCKEDCOLLECTION_H
