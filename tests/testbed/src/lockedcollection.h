// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LOCKEDCOLLECTION_H
#define LOCKEDCOLLECTION_H

#include <QByteArray>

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
    SecretService *m_service = nullptr;
    QByteArray m_path;
    bool m_locked = false;
};

// A collection of its own whose password is empty, deleted with its items
// when this goes. Locked, it is what gnome-keyring unlocks when a client asks,
// without a prompt: a keyring the user gave no password.
class PasswordlessCollection
{
public:
    PasswordlessCollection();
    ~PasswordlessCollection();
    PasswordlessCollection(const PasswordlessCollection &) = delete;
    PasswordlessCollection &operator=(const PasswordlessCollection &) = delete;

    // Its object path, for TestKeyring::store(); empty when it was not created.
    const char *path() const { return m_path.constData(); }
    bool lock();
    bool isLocked() const;

private:
    SecretService *m_service = nullptr;
    QByteArray m_path;
};

} // namespace testbed

#endif // LOCKEDCOLLECTION_H
