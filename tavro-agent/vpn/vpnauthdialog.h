// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VPNAUTHDIALOG_H
#define VPNAUTHDIALOG_H

#include <NetworkManagerQt/GenericTypes>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

class QProcess;
class QTimer;

// An installed VPN plugin that ships an auth dialog, as NetworkManager
// describes it in the plugin's .name file.
struct VpnPlugin
{
    // The plugin's own service name, also when the profile used a short
    // name or an alias: the auth dialog checks it.
    QString service;
    QString authDialog;
    // It describes the secrets for us to ask for; otherwise it asks in its
    // own window.
    bool externalUi = false;
    bool supportsHints = false;
};

// What the auth dialog is told about one request.
struct VpnAuthInput
{
    QString uuid;
    QString name;
    // The profile's VPN "data", and the secrets known so far.
    NMStringMap data;
    NMStringMap secrets;
    QStringList hints;
    bool allowInteraction = false;
    bool requestNew = false;
};

// One secret as a plugin describes it in external-UI mode.
struct VpnSecretEntry
{
    QString key;
    QString label;
    QString value;
    bool isSecret = true;
    bool shouldAsk = false;
};

// A plugin's description of what to ask for, in its order.
struct VpnAuthForm
{
    QString title;
    QString description;
    QList<VpnSecretEntry> entries;
};

// Runs a VPN plugin's auth dialog for one request: writes the request to its
// standard input and reads its answer, driven by the process's signals. The
// object belongs to its request; finished() comes once, after the process has
// gone and has been reaped.
class VpnAuthDialog : public QObject
{
    Q_OBJECT
public:
    enum Outcome {
        // External UI: form() holds the plugin's description.
        Described,
        // Own window: secrets() holds the answer, and it exited 0.
        Answered,
        // Own window: it exited without an answer, or with a status other
        // than 0 whatever it printed: the user closed it.
        UserCanceled,
        // It could not start, crashed, printed what is not its protocol, ran
        // too long, did not quit after its answer, or (external UI) exited
        // with an error: explanation() says which.
        Failed,
        // cancel() was called.
        Canceled,
    };
    Q_ENUM(Outcome)

    // NetworkManager waits this long for an agent's answer.
    static constexpr int defaultTimeoutMs = 120000;
    // A process that ignores SIGTERM gets SIGKILL after this long.
    static constexpr int terminateGraceMs = 2000;

    // The installed plugin for a profile's "service-type" whose description
    // names an auth dialog. Short names and aliases resolve as NetworkManager
    // resolves them.
    static std::optional<VpnPlugin> findPlugin(const QString &serviceType);

    explicit VpnAuthDialog(const VpnPlugin &plugin, QObject *parent = nullptr);
    ~VpnAuthDialog() override;

    void setTimeout(int ms);
    void start(const VpnAuthInput &input);
    // SIGTERM, then SIGKILL after the grace time; finished(Canceled) once
    // the process has gone.
    void cancel();

    Outcome outcome() const;
    const VpnAuthForm &form() const;
    const NMStringMap &secrets() const;
    QString explanation() const;
    // How the process ended ("exit status 0", "killed by signal 15"), and how
    // long it ran, for the log.
    QString exitDescription() const;
    qint64 runTimeMs() const;
    QString program() const;
    qint64 processId() const;

Q_SIGNALS:
    void finished(VpnAuthDialog::Outcome outcome);

private:
    void onStarted();
    void onReadyRead();
    void onFinished(int exitCode, int exitStatus);
    void onFailedToStart();
    // Ends the process for `reason` (timeout, too much output, cancel).
    void stop(const QString &reason);
    void finish(Outcome outcome, const QString &explanation = QString());

    const VpnPlugin m_plugin;
    QProcess *m_process = nullptr;
    QTimer *m_timeout = nullptr;
    QTimer *m_kill = nullptr;
    QElapsedTimer m_clock;
    QByteArray m_input;
    QByteArray m_output;
    bool m_canceled = false;
    bool m_answered = false;
    bool m_done = false;
    QString m_stopReason;
    QString m_exitDescription;
    qint64 m_runTimeMs = -1;
    qint64 m_pid = 0;
    Outcome m_outcome = Failed;
    QString m_explanation;
    VpnAuthForm m_form;
    NMStringMap m_secrets;
};

#endif // VPNAUTHDIALOG_H
