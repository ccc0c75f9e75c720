// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupchecks.h"
#include "tavroagent.h"
#include "translations.h"

#include <QApplication>
#include <QTranslator>

#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setApplicationName(QStringLiteral("tavro-agent"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));
    // Ties the notifications and the prompt's window to our desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavro-agent"));

    // --help and --version are answered, and a missing display is named,
    // before the application object looks for a display.
    if (const std::optional<int> status = TavroStartup::endBeforeApplication(argc, argv)) {
        return *status;
    }

    // Qt's own arguments (-platform and the like) reach it unchanged.
    std::optional<TavroDisplayGuard> displayGuard(std::in_place);
    QApplication a(argc, argv);
    displayGuard.reset();

    if (const std::optional<int> status = TavroStartup::endBeforeAgent(QCoreApplication::arguments())) {
        return *status;
    }

    // Lives until the process ends: NetworkManager's calls are served by it inside the event loop.
    TavroAgent agent(nullptr);
    QObject::connect(&agent, &TavroAgent::identifierTaken, &a, [](const QString &identifier, const QString &explanation) {
        QCoreApplication::exit(TavroStartup::endAsSecondAgent(identifier, explanation));
    });
    agent.startTavroAgent();

    QTranslator qtCatalogue(nullptr);
    installQtTranslations(qtCatalogue);
    QTranslator trans_global(nullptr);
    installTranslations(trans_global);

    return a.exec();
}
