// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STRANGERPROCESS_H
#define STRANGERPROCESS_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testbed {

// A peer on the test bed's system bus that runs under another user (nobody,
// through setpriv) and takes a bus name, NetworkManager's for example: what a
// bus whose policy lets anyone own that name would allow. Optionally calls
// GetSecrets on an agent and reports the answer. Gives the name up when it
// goes.
class StrangerProcess
{
public:
    StrangerProcess() = default;
    ~StrangerProcess();
    StrangerProcess(const StrangerProcess &) = delete;
    StrangerProcess &operator=(const StrangerProcess &) = delete;

    // Whether setpriv can run a program as nobody here; `why` says what is
    // missing when not.
    static bool canRunAsAnotherUser(QString *why);
    static uint uid(); // nobody's

    // True once the process owns `name`; with `agent`, it has also called
    // GetSecrets on that bus name (see answer()).
    bool start(const QString &name, const QString &agent = QString());
    void stop();

    QString uniqueName() const;
    // The D-Bus error name of the GetSecrets answer, or "secrets".
    QString answer() const;

private:
    QString readLine(int timeoutMs);

    QProcess m_process;
    // The program, copied where nobody may run it: the build folder can lie
    // in a home that only root may enter.
    QTemporaryDir m_programDir;
    QString m_uniqueName;
    QString m_answer;
};

} // namespace testbed

#endif // STRANGERPROCESS_H
