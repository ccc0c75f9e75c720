// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lateprovider.h"

#include "testkeyring.h"

#include <QProcess>
#include <QSignalSpy>

namespace testbed {

namespace {
const QString script = QStringLiteral(TAVRO_TESTBED_SCRIPTS_DIR "/testbed.sh");
}

LateProvider::~LateProvider()
{
    // Without a call to start() that got as far as running the script there is nothing to stop.
    if (m_started) {
        QProcess::execute(script, { QStringLiteral("stop"), m_dir.path() });
    }
}

bool LateProvider::start()
{
    if (!m_dir.isValid()) {
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Connected before the start, so that a script that ends quickly is not missed.
    QSignalSpy finished(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    process.start(script, { QStringLiteral("provider"), m_dir.path(), keyringProviderName() });
    // Set before the outcome is known: a start that fails or times out may leave processes behind,
    // and the destructor then still runs "stop".
    m_started = true;
    return finished.wait(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace testbed
