// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTPROCESS_H
#define AGENTPROCESS_H

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>

namespace testbed {

// The real tavro-agent program, run on the test bed's buses (it inherits the
// test's environment) with its log collected. Log lines read
// "<level>: <message>", for example "warning: Translations load fail". Under
// ctest they are also written to agent-<pid>.log in TAVRO_TEST_LOG_DIR, where
// the check for secrets in logs reads them.
class AgentProcess : public QObject
{
    Q_OBJECT
public:
    explicit AgentProcess(QObject *parent = nullptr);
    ~AgentProcess() override;

    static QString binary();

    // A launcher (see setLauncher) that gives the agent a mount namespace in
    // which /usr/share/tavro-keyring holds only `catalogue` (a .qm file), or
    // nothing when it is empty. `scratchDir` is an empty folder the caller
    // owns; the real /usr/share is not written to.
    static QStringList catalogueLauncher(const QString &scratchDir, const QString &catalogue = QString());
    // Whether such a launcher can work here (root and mount namespaces);
    // `why` tells what is missing when not.
    static bool canUseMountNamespaces(QString *why);

    void setEnvironmentValue(const QString &key, const QString &value);
    void removeEnvironmentValue(const QString &key);
    // A program, with its arguments, that the agent is started through (it
    // gets the agent's path and must exec it), such as a namespace wrapper.
    void setLauncher(const QStringList &launcher);

    // True once the process runs.
    bool start();
    // SIGTERM to its PID, then SIGKILL if it does not end.
    void stop();

    bool isRunning() const;
    qint64 pid() const;
    QStringList logLines() const;
    bool logContains(const QString &text) const;
    bool waitForLogLine(const QString &text, int timeoutMs = 10000);

private:
    void readLog();

    QProcess m_process;
    QStringList m_launcher;
    QByteArray m_partialLine;
    QStringList m_lines;
    QFile m_logFile;
};

} // namespace testbed

#endif // AGENTPROCESS_H
