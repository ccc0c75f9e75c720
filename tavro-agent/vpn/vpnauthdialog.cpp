// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vpnauthdialog.h"

#include "vpn/libnmvpn.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <memory>

namespace {

const char uiGroup[] = "VPN Plugin UI";
// A description or an answer is a few hundred bytes; more is not the protocol.
constexpr int maxOutputBytes = 1024 * 1024;

struct PluginListDeleter
{
    void operator()(GSList *list) const { g_slist_free_full(list, g_object_unref); }
};

// As libnm reads the booleans of a plugin's description.
bool isTrue(const char *value)
{
    const QByteArray text = QByteArray(value).trimmed().toLower();
    return text == "true" || text == "yes" || text == "on" || text == "1";
}

// Plugins and the libraries under them write secrets into their debug output.
bool isDebugVariable(const QString &name)
{
    static const QStringList others { QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("GNUTLS_DEBUG_LEVEL") };
    return name.endsWith(QLatin1String("_DEBUG")) || others.contains(name);
}

QProcessEnvironment authDialogEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = environment.keys();
    for (const QString &name : names) {
        if (isDebugVariable(name)) {
            environment.remove(name);
        }
    }
    return environment;
}

QStringList authDialogArguments(const VpnPlugin &plugin, const VpnAuthInput &input)
{
    QStringList arguments { QStringLiteral("-u"), input.uuid, QStringLiteral("-n"), input.name, QStringLiteral("-s"), plugin.service };
    if (input.allowInteraction) {
        arguments.append(QStringLiteral("-i"));
    }
    if (input.requestNew) {
        arguments.append(QStringLiteral("-r"));
    }
    if (plugin.supportsHints) {
        for (const QString &hint : input.hints) {
            arguments << QStringLiteral("-t") << hint;
        }
    }
    if (plugin.externalUi) {
        arguments.append(QStringLiteral("--external-ui-mode"));
    }
    return arguments;
}

// The protocol is line based: a key or value with a line break in it would
// end its entry early and let the rest pass for entries of its own, so such
// an entry is left out.
void appendEntries(QByteArray &input, const NMStringMap &entries, const QByteArray &keyTag, const QByteArray &valueTag)
{
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key().contains(QLatin1Char('\n')) || it.value().contains(QLatin1Char('\n'))) {
            continue;
        }
        input += keyTag + '=' + it.key().toUtf8() + '\n' + valueTag + '=' + it.value().toUtf8() + "\n\n";
    }
}

QByteArray authDialogInput(const VpnAuthInput &input)
{
    QByteArray bytes;
    appendEntries(bytes, input.data, QByteArrayLiteral("DATA_KEY"), QByteArrayLiteral("DATA_VAL"));
    appendEntries(bytes, input.secrets, QByteArrayLiteral("SECRET_KEY"), QByteArrayLiteral("SECRET_VAL"));
    bytes += "DONE\n\n";
    return bytes;
}

std::optional<QString> keyFileString(GKeyFile *file, const char *group, const char *key)
{
    g_autoptr(GError) error = nullptr;
    g_autofree char *value = g_key_file_get_string(file, group, key, &error);
    if (error) {
        if (g_error_matches(error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_KEY_NOT_FOUND)) {
            return QString();
        }
        return std::nullopt;
    }
    return QString::fromUtf8(value);
}

// A missing key takes the default; a value that is no boolean spoils the file.
std::optional<bool> keyFileBoolean(GKeyFile *file, const char *group, const char *key, bool fallback)
{
    g_autoptr(GError) error = nullptr;
    const gboolean value = g_key_file_get_boolean(file, group, key, &error);
    if (error) {
        if (g_error_matches(error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_KEY_NOT_FOUND)) {
            return fallback;
        }
        return std::nullopt;
    }
    return value != FALSE;
}

// External UI: the key file a plugin prints, "[VPN Plugin UI]" with Version 2
// first, then a group for each secret in the plugin's order.
std::optional<VpnAuthForm> parseDescription(const QByteArray &output)
{
    g_autoptr(GKeyFile) file = g_key_file_new();
    if (output.contains('\0') || !g_key_file_load_from_data(file, output.constData(), gsize(output.size()), G_KEY_FILE_NONE, nullptr)) {
        return std::nullopt;
    }
    g_autoptr(GError) error = nullptr;
    const int version = g_key_file_get_integer(file, uiGroup, "Version", &error);
    if (error || version != 2) {
        return std::nullopt;
    }
    const auto title = keyFileString(file, uiGroup, "Title");
    const auto description = keyFileString(file, uiGroup, "Description");
    if (!title || !description) {
        return std::nullopt;
    }
    VpnAuthForm form { *title, *description, {} };

    g_auto(GStrv) groups = g_key_file_get_groups(file, nullptr);
    for (char **group = groups; *group; ++group) {
        if (qstrcmp(*group, uiGroup) == 0) {
            continue;
        }
        const auto label = keyFileString(file, *group, "Label");
        const auto value = keyFileString(file, *group, "Value");
        // A value shown as plain text must be meant so: masked unless it says otherwise.
        const auto isSecret = keyFileBoolean(file, *group, "IsSecret", true);
        const auto shouldAsk = keyFileBoolean(file, *group, "ShouldAsk", false);
        if (!label || !value || !isSecret || !shouldAsk) {
            return std::nullopt;
        }
        const QString key = QString::fromUtf8(*group);
        form.entries.append({ key, label->isEmpty() ? key : *label, *value, *isSecret, *shouldAsk });
    }
    return form;
}

// Own window: a key line and a value line for each secret, ended by an empty
// line where a key would be. Nothing until that line has come.
std::optional<NMStringMap> parseAnswer(const QByteArray &output)
{
    NMStringMap answer;
    QList<QByteArray> lines = output.split('\n');
    // The text after the last line break is a line still on its way.
    lines.removeLast();
    for (int i = 0; i < lines.size(); i += 2) {
        if (lines.at(i).isEmpty()) {
            return answer;
        }
        if (i + 1 >= lines.size()) {
            break;
        }
        answer.insert(QString::fromUtf8(lines.at(i)), QString::fromUtf8(lines.at(i + 1)));
    }
    return std::nullopt;
}

} // namespace

std::optional<VpnPlugin> VpnAuthDialog::findPlugin(const QString &serviceType)
{
    if (serviceType.isEmpty()) {
        return std::nullopt;
    }
    const LibnmVpn *libnm = LibnmVpn::get();
    if (!libnm) {
        return std::nullopt;
    }
    const std::unique_ptr<GSList, PluginListDeleter> plugins(libnm->listLoad());
    const QByteArray name = serviceType.toUtf8();
    // A short name ("vpnc") becomes the full service name first; the search
    // by service then also matches the plugins' aliases.
    g_autofree char *service = libnm->findServiceType(plugins.get(), name.constData());
    NMVpnPluginInfo *info = libnm->findByService(plugins.get(), service ? service : name.constData());
    if (!info) {
        return std::nullopt;
    }
    const QString authDialog = QString::fromUtf8(libnm->authDialog(info));
    if (authDialog.isEmpty()) {
        return std::nullopt;
    }
    VpnPlugin plugin;
    plugin.service = QString::fromUtf8(libnm->service(info));
    plugin.authDialog = authDialog;
    plugin.externalUi = isTrue(libnm->lookupProperty(info, "GNOME", "supports-external-ui-mode"));
    plugin.supportsHints = libnm->supportsHints(info);
    return plugin;
}

VpnAuthDialog::VpnAuthDialog(const VpnPlugin &plugin, QObject *parent)
    : QObject(parent)
    , m_plugin(plugin)
    , m_process(new QProcess(this))
    , m_timeout(new QTimer(this))
    , m_kill(new QTimer(this))
{
    // Plugins may print secrets to their standard error; none of it is kept.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setProcessEnvironment(authDialogEnvironment());
    connect(m_process, &QProcess::started, this, &VpnAuthDialog::onStarted);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &VpnAuthDialog::onReadyRead);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &VpnAuthDialog::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            onFailedToStart();
        }
    });

    m_timeout->setSingleShot(true);
    m_timeout->setInterval(defaultTimeoutMs);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        stop(m_answered ? QStringLiteral("did not quit after its answer") : QStringLiteral("gave no answer within %1 s").arg(m_timeout->interval() / 1000.0));
    });
    m_kill->setSingleShot(true);
    m_kill->setInterval(terminateGraceMs);
    connect(m_kill, &QTimer::timeout, m_process, &QProcess::kill);
}

VpnAuthDialog::~VpnAuthDialog()
{
    if (m_process->state() == QProcess::NotRunning) {
        return;
    }
    // Gone before its process: the process is killed all the same, and the
    // application reaps it, so that nothing waits here.
    m_process->disconnect(this);
    m_process->setParent(QCoreApplication::instance());
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), m_process, &QObject::deleteLater);
    m_process->kill();
}

void VpnAuthDialog::setTimeout(int ms)
{
    m_timeout->setInterval(ms);
}

void VpnAuthDialog::start(const VpnAuthInput &input)
{
    m_input = authDialogInput(input);
    m_clock.start();
    m_timeout->start();
    m_process->start(m_plugin.authDialog, authDialogArguments(m_plugin, input));
}

void VpnAuthDialog::cancel()
{
    if (m_done || m_canceled) {
        return;
    }
    m_canceled = true;
    if (m_process->state() == QProcess::NotRunning) {
        finish(Canceled);
        return;
    }
    stop(QStringLiteral("canceled"));
}

void VpnAuthDialog::stop(const QString &reason)
{
    if (m_stopReason.isEmpty()) {
        m_stopReason = reason;
    }
    m_timeout->stop();
    m_process->terminate();
    if (!m_kill->isActive()) {
        m_kill->start();
    }
}

void VpnAuthDialog::onStarted()
{
    m_pid = m_process->processId();
    m_process->write(m_input);
    // Our own window asks the user; the plugin's own window waits for QUIT.
    if (m_plugin.externalUi) {
        m_process->closeWriteChannel();
    }
}

void VpnAuthDialog::onReadyRead()
{
    m_output += m_process->readAllStandardOutput();
    if (m_output.size() > maxOutputBytes) {
        stop(QStringLiteral("printed more than %1 bytes").arg(maxOutputBytes));
        return;
    }
    if (m_plugin.externalUi || m_answered || m_canceled) {
        return;
    }
    if (const auto answer = parseAnswer(m_output)) {
        m_secrets = *answer;
        m_answered = true;
        m_process->write("QUIT\n\n");
        m_process->closeWriteChannel();
        m_timeout->start(terminateGraceMs);
    }
}

void VpnAuthDialog::onFinished(int exitCode, int exitStatus)
{
    m_exitDescription =
        exitStatus == QProcess::CrashExit ? QStringLiteral("killed by signal %1").arg(exitCode) : QStringLiteral("exit status %1").arg(exitCode);
    if (m_process->bytesAvailable() > 0) {
        m_output += m_process->readAllStandardOutput();
    }
    const QString ended = QStringLiteral(" (%1)").arg(m_exitDescription);
    if (m_canceled) {
        finish(Canceled);
    } else if (!m_stopReason.isEmpty()) {
        finish(Failed, m_stopReason + ended);
    } else if (exitStatus == QProcess::CrashExit) {
        finish(Failed, QStringLiteral("crashed") + ended);
    } else if (!m_plugin.externalUi) {
        // Its exit status is its answer: what it printed counts only when it
        // ends well. Any other end is its window closed, the user's cancel.
        if (m_answered && exitCode == 0) {
            finish(Answered);
        } else {
            m_secrets.clear();
            finish(UserCanceled);
        }
    } else if (exitCode != 0) {
        finish(Failed, QStringLiteral("failed") + ended);
    } else if (const auto form = parseDescription(m_output)) {
        m_form = *form;
        finish(Described);
    } else {
        finish(Failed, QStringLiteral("printed no valid description of the secrets") + ended);
    }
}

void VpnAuthDialog::onFailedToStart()
{
    m_exitDescription = QStringLiteral("not started");
    finish(m_canceled ? Canceled : Failed, QStringLiteral("could not be started (%1)").arg(m_process->errorString()));
}

void VpnAuthDialog::finish(Outcome outcome, const QString &explanation)
{
    if (m_done) {
        return;
    }
    m_done = true;
    m_timeout->stop();
    m_kill->stop();
    m_runTimeMs = m_clock.isValid() ? m_clock.elapsed() : 0;
    m_outcome = outcome;
    m_explanation = explanation;
    Q_EMIT finished(outcome);
}

VpnAuthDialog::Outcome VpnAuthDialog::outcome() const
{
    return m_outcome;
}

const VpnAuthForm &VpnAuthDialog::form() const
{
    return m_form;
}

const NMStringMap &VpnAuthDialog::secrets() const
{
    return m_secrets;
}

QString VpnAuthDialog::explanation() const
{
    return m_explanation;
}

QString VpnAuthDialog::exitDescription() const
{
    return m_exitDescription;
}

qint64 VpnAuthDialog::runTimeMs() const
{
    return m_runTimeMs;
}

QString VpnAuthDialog::program() const
{
    return m_plugin.authDialog;
}

qint64 VpnAuthDialog::processId() const
{
    return m_pid;
}
