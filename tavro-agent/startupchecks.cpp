// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupchecks.h"

#include "translations.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusError>
#include <QGuiApplication>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr char context[] = "TavroStartup";

// QCommandLineParser's own texts, so that lupdate takes them into our
// catalogues: Qt's catalogue of them is not installed everywhere.
[[maybe_unused]] const char *const parserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// A text of ours in the user's language. Read from the catalogue directly, as
// some are said before there is an application object to install it in.
QString translated(const char *text)
{
    QTranslator catalogue;
    if (loadTranslations(catalogue)) {
        const QString translation = catalogue.translate(context, text);
        if (!translation.isEmpty()) {
            return translation;
        }
    }
    return QString::fromUtf8(text);
}

// One line on standard error that names what is missing and where the program belongs.
int endWith(const QString &what)
{
    const QString line = QCoreApplication::applicationName() + QStringLiteral(": ") + what + QLatin1Char(' ') +
        translated(QT_TRANSLATE_NOOP("TavroStartup", "It runs inside a desktop session, which starts it."));
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return EXIT_FAILURE;
}

QString oneLine(const QString &text)
{
    return text.simplified();
}

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP("TavroStartup",
                                                                  "The NetworkManager secret agent of the desktop session: it keeps the secrets\n"
                                                                  "of Wi-Fi, 802.1X and VPN connections in the user's keyring and asks for a\n"
                                                                  "missing one with a password dialog. The desktop session starts it; it needs\n"
                                                                  "the session's display and buses. Qt's own options, such as -platform, are\n"
                                                                  "taken too (see --help-all).")));
    // Qt's own options are single-dash words ("-platform"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// Prints the answer and exits, as QCommandLineParser does in every Qt program.
void answer(int argc, char **argv, const QString &option)
{
    // --help-all lists Qt's options as well, which only a GUI application
    // knows; the offscreen platform needs no display.
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::vector<char *> guiArguments(argv, argv + argc);
    guiArguments.insert(guiArguments.end(), { platformOption, offscreen, nullptr });
    int guiCount = argc + 2;
    std::unique_ptr<QCoreApplication> application;
    if (option == QLatin1String("help-all")) {
        application = std::make_unique<QGuiApplication>(guiCount, guiArguments.data());
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    // Ours is asked first; Qt's has the texts of Qt's options.
    QTranslator qtCatalogue;
    installQtTranslations(qtCatalogue);
    QTranslator ourCatalogue;
    if (loadTranslations(ourCatalogue)) {
        QCoreApplication::installTranslator(&ourCatalogue);
    }
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(QStringList { QCoreApplication::arguments().constFirst(), QStringLiteral("--") + option });
}

bool needsDisplayServer(const QString &platform)
{
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    return name.isEmpty() || name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

// The platform Qt would load: -platform, else QT_QPA_PLATFORM (a list to try
// in turn), else X11. Only X11 and Wayland need a display server.
bool hasDisplay(const QStringList &arguments)
{
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    bool displayArgument = false;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) {
            platforms = arguments.at(++i);
        } else if (argument == QLatin1String("-display") || argument == QLatin1String("--display")) {
            displayArgument = true;
            ++i;
        }
    }
    const QStringList names = platforms.split(QLatin1Char(';'));
    if (!std::all_of(names.cbegin(), names.cend(), needsDisplayServer)) {
        return true;
    }
    return displayArgument || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct DisplayGuardState
{
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

DisplayGuardState &displayGuardState()
{
    static DisplayGuardState state;
    return state;
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    DisplayGuardState &state = displayGuardState();
    if (type != QtFatalMsg) {
        state.held.push_back({ type, QByteArray(context.category ? context.category : "default"), text });
        return;
    }
    // The platform plugin's own complaint names the cause ("could not connect
    // to display :1", "Failed to create wl_display"); the plugin loader's and
    // the fatal line only say that Qt gives up.
    const auto isCause = [](const HeldMessage &message) {
        return message.type == QtCriticalMsg || (message.category.startsWith("qt.qpa.") && message.category != "qt.qpa.plugin");
    };
    const auto cause = std::find_if(state.held.cbegin(), state.held.cend(), isCause);
    const QString reason = cause != state.held.cend() ? cause->text : text.section(QLatin1Char('\n'), 0, 0);
    endWith(translated(QT_TRANSLATE_NOOP("TavroStartup", "The display cannot be opened (%1).")).arg(oneLine(reason)));
    // Not exit(): the application object is half built, and nothing is to be saved.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

namespace TavroStartup {

std::optional<int> endBeforeApplication(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Qt's own arguments are unknown to this parser: only ours are looked at.
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(arguments);
    for (const char *option : { "version", "help", "help-all" }) {
        if (parser.isSet(QLatin1String(option))) {
            answer(argc, argv, QLatin1String(option));
            return EXIT_SUCCESS;
        }
    }

    if (!hasDisplay(arguments)) {
        return endWith(translated(QT_TRANSLATE_NOOP("TavroStartup", "No display: neither DISPLAY nor WAYLAND_DISPLAY is set.")));
    }
    return std::nullopt;
}

std::optional<int> endBeforeAgent(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // The parser's own texts come from the installed catalogues.
        QTranslator catalogue;
        if (loadTranslations(catalogue)) {
            QCoreApplication::installTranslator(&catalogue);
        }
        const QString error = parser.errorText().isEmpty()
            ? translated(QT_TRANSLATE_NOOP("TavroStartup", "Unexpected argument '%1'.")).arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(error));
        return EXIT_FAILURE;
    }

    const QDBusConnection sessionBus = QDBusConnection::sessionBus();
    if (!sessionBus.isConnected()) {
        return endWith(translated(QT_TRANSLATE_NOOP("TavroStartup", "No session bus (%1).")).arg(oneLine(sessionBus.lastError().message())));
    }
    const QDBusConnection systemBus = QDBusConnection::systemBus();
    if (!systemBus.isConnected()) {
        return endWith(translated(QT_TRANSLATE_NOOP("TavroStartup", "No system bus (%1), over which NetworkManager calls the agent."))
                           .arg(oneLine(systemBus.lastError().message())));
    }
    return std::nullopt;
}

int endAsSecondAgent(const QString &identifier, const QString &explanation)
{
    const QString line = QCoreApplication::applicationName() + QStringLiteral(": ") +
        translated(QT_TRANSLATE_NOOP("TavroStartup", "Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2)."))
            .arg(identifier, oneLine(explanation));
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return secondAgentStatus;
}

} // namespace TavroStartup

TavroDisplayGuard::TavroDisplayGuard()
{
    displayGuardState().previous = qInstallMessageHandler(holdMessage);
}

TavroDisplayGuard::~TavroDisplayGuard()
{
    DisplayGuardState &state = displayGuardState();
    qInstallMessageHandler(state.previous);
    for (const HeldMessage &message : state.held) {
        state.previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    }
    state.held.clear();
}
