// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYRINGPROMPTER_H
#define KEYRINGPROMPTER_H

#include <QByteArray>

typedef struct _GcrSystemPrompter GcrSystemPrompter;
typedef struct _GDBusConnection GDBusConnection;

namespace testbed {

// The prompter that gnome-keyring sends its unlock prompt to, on the test
// bed's session bus: gcr's own system prompter, under the name
// "org.gnome.keyring.SystemPrompter", with prompts of our own that answer as
// the test says instead of showing a window. The password travels in gcr's
// secret exchange, as from the real prompter. One at a time; the name is
// released when it goes.
class KeyringPrompter
{
public:
    enum Answer {
        Accept, // the keyring's password
        Refuse, // the user's "Cancel"
        Hold, // no answer until answerHeld()
    };

    // Accept answers with the test bed's keyring password, or with the one
    // given (the sandbox makes one per run).
    explicit KeyringPrompter(Answer answer, const QByteArray &password = {});
    ~KeyringPrompter();
    KeyringPrompter(const KeyringPrompter &) = delete;
    KeyringPrompter &operator=(const KeyringPrompter &) = delete;

    // Owns its name on the bus.
    bool isServing() const;
    // The password prompts asked so far.
    int prompts() const;
    // True once a prompt is held, waiting on the test (at once when one is).
    bool waitForHeld(int timeoutMs = 10000);
    // Answers the held prompt.
    void answerHeld(Answer answer);

private:
    GDBusConnection *m_connection = nullptr;
    GcrSystemPrompter *m_prompter = nullptr;
    unsigned m_owner = 0;
};

} // namespace testbed

#endif // KEYRINGPROMPTER_H
