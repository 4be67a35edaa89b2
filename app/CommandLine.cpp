/*
 * Parses the program's arguments with QCommandLineParser before any application object exists,
 * using the player's language. Help, version and every error become a CommandLineAnswer holding
 * the exit code and the text for each stream. A normal start yields no answer and fills
 * GameOptions from the options and the environment. answerCommandLine wraps this for main: it
 * converts argv, writes the answer out and returns its code.
 */
#include "app/CommandLine.h"

#include "app/Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace app {

namespace {

constexpr const char* kProgram = "quorvels";

// The options QApplication, QGuiApplication and the X11 platform take from
// the command line in Qt 6, and whether each takes a value.
struct QtOption {
    const char* name;
    bool takesValue;
};
// Each entry is registered with the parser as a hidden option, so these are accepted instead of
// rejected and a value after them is consumed with them.
constexpr QtOption kQtOptions[] = {
    // QGuiApplication
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"testability", false},
    // QCoreApplication, for the QML debugger (its value follows '=')
    {"qmljsdebugger", true},
    // QApplication
    {"stylesheet", true},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
    // the X11 platform
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// The argument as typed that gave the option NAME (the parser reports names
// without their dashes or value).
QString typedOption(const QStringList& arguments, const QString& name) {
    // Scans from index 1, past the program, and stops at "--", after which nothing counts as an
    // option.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        QString option = arguments[i];
        if (!option.startsWith(u'-')) {
            continue;
        }
        // Keeps the dashes but drops any "=value". For example, "--foo=3" becomes "--foo", whose
        // bare name "foo" is then compared.
        option = option.section(u'=', 0, 0);
        QString bare = option;
        while (bare.startsWith(u'-')) {
            bare.remove(0, 1);
        }
        if (bare == name) {
            return option;
        }
    }
    // If no typed form is found, the option is reported as written with two dashes.
    return QStringLiteral("--") + name;
}

// The player's language: the command line is read before the application
// object exists.
QString say(const char* source) {
    return Translations::translate("app::CommandLine", source);
}

CommandLineAnswer error(const QString& message) {
    // Exit code 2 with empty standard output and the one-line message on standard error. An
    // example is "quorvels: unknown option '-x' (quorvels --help lists the options)".
    return {2,
            {},
            say(QT_TRANSLATE_NOOP("app::CommandLine", "%1: %2 (%1 --help lists the options)"))
                .arg(QLatin1String(kProgram), message)
                .append(u'\n')
                .toStdString()};
}

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList& arguments,
                                                 GameOptions* options) {
    // Set before the parser is used, so help and version have the program's name to use without a
    // QCoreApplication.
    QCoreApplication::setApplicationName(QLatin1String(kProgram));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVELS_VERSION));

    QCommandLineParser parser;
    // One dash or two, as Qt's own options are written: -platform xcb.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(say(QT_TRANSLATE_NOOP(
        "app::CommandLine", "3D quorvels: a card game of golden clovers, green hats and animal "
                            "reels.\nKeys and mouse: see the manual page, quorvels(6).")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        say(QT_TRANSLATE_NOOP("app::CommandLine", "Print these options and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        say(QT_TRANSLATE_NOOP("app::CommandLine", "Print the version and exit.")));
    const QCommandLineOption glDebug(
        QStringLiteral("gl-debug"),
        say(QT_TRANSLATE_NOOP("app::CommandLine",
                              "Log OpenGL's debug output on standard error: each message once, "
                              "and how often each came when the game ends. QUORVELS_GL_DEBUG=1 "
                              "in the environment does the same.")));
    const QCommandLineOption present(
        QStringLiteral("present"),
        say(QT_TRANSLATE_NOOP("app::CommandLine",
                              "How frames reach the screen: opengl, memory (through shared "
                              "memory, the faster way where OpenGL is drawn in software) or "
                              "auto, the default. QUORVELS_PRESENT in the environment does the "
                              "same.")),
        say(QT_TRANSLATE_NOOP("app::CommandLine", "way")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(glDebug);
    parser.addOption(present);
    for (const QtOption& qt : kQtOptions) {
        // A value name is given only to options that take a value; that makes the parser consume
        // the next argument, as in "-style fusion".
        QCommandLineOption option(QLatin1String(qt.name), QStringLiteral("Qt's own option."));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // A failed parse is one of two kinds. If there are unknown names, they are reported; otherwise
    // the parser's own error text, such as a missing value, is used.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            // A missing value: "Missing value after '-platform'."
            QString message = parser.errorText();
            // Lowercases the first letter and drops a final period so the text reads as the second
            // half of "program: message".
            message[0] = message[0].toLower();
            if (message.endsWith(u'.')) {
                message.chop(1);
            }
            return error(message);
        }
        QStringList typed;
        for (const QString& name : unknown) {
            // Each unknown name is shown as the player typed it, in quotes, and several are joined
            // with commas.
            typed << u'\'' + typedOption(arguments, name) + u'\'';
        }
        return error((unknown.size() == 1
                          ? say(QT_TRANSLATE_NOOP("app::CommandLine", "unknown option %1"))
                          : say(QT_TRANSLATE_NOOP("app::CommandLine", "unknown options %1")))
                         .arg(typed.join(QStringLiteral(", "))));
    }
    if (parser.isSet(help)) {
        // The parser names the program only when an application object
        // exists, which would need a display; the first line is ours.
        // The parser's own heading, which it words before Qt's catalogue
        // can be in force; the words are Qt's, in Qt's catalogue.
        constexpr auto kParser = "QCommandLineParser";
        constexpr auto kHeading = "Options:";
        // section(u'\n', 1) below drops the parser's first line, so the usage line written here
        // replaces it.
        QString text = parser.helpText();
        text.replace(u'\n' + QLatin1String(kHeading) + u'\n',
                     u'\n' + Translations::translate(kParser, kHeading) + u'\n');
        return CommandLineAnswer{
            0,
            say(QT_TRANSLATE_NOOP("app::CommandLine",
                                  "Usage: %1 [options]\n%2\nQt's own options, such as -platform, "
                                  "-style and -display, are accepted too.\n"))
                .arg(QLatin1String(kProgram), text.section(u'\n', 1))
                .toStdString(),
            {}};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{0,
                                 QStringLiteral("%1 %2\n")
                                     .arg(QLatin1String(kProgram), QStringLiteral(QUORVELS_VERSION))
                                     .toStdString(),
                                 {}};
    }
    // Only the first stray argument is named, even when there are several.
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        return error(say(QT_TRANSLATE_NOOP("app::CommandLine", "unexpected argument '%1'"))
                         .arg(stray.first()));
    }
    const QString presentVariable = qEnvironmentVariable("QUORVELS_PRESENT");
    // The option overrides the environment variable. An empty result, including "--present=" with
    // no value, means Auto.
    const QString presentWay = parser.isSet(present) ? parser.value(present) : presentVariable;
    const std::optional<PresentMode> presentMode =
        presentWay.isEmpty() ? PresentMode::Auto : presentModeNamed(presentWay);
    // The error names where the bad value came from, because the two sources need different fixes.
    if (!presentMode) {
        return error(
            (parser.isSet(present)
                 ? say(QT_TRANSLATE_NOOP("app::CommandLine",
                                         "unknown way of presenting '%1' (auto, opengl or memory)"))
                 : say(QT_TRANSLATE_NOOP(
                       "app::CommandLine",
                       "QUORVELS_PRESENT is '%1', which is not auto, opengl or memory")))
                .arg(presentWay));
    }
    // With no options object, the call only checks the command line and answers help, version or
    // errors.
    if (options) {
        options->present = *presentMode;
        const QByteArray debugVariable = qgetenv("QUORVELS_GL_DEBUG");
        // Any non-empty value of QUORVELS_GL_DEBUG other than "0" turns debug output on, so "yes"
        // counts as well as "1".
        options->glDebug =
            parser.isSet(glDebug) || (!debugVariable.isEmpty() && debugVariable != "0");
    }
    return std::nullopt;
}

std::optional<int> answerCommandLine(int argc, char** argv, GameOptions& options) {
    QStringList arguments;
    // Each argument is decoded from the local 8-bit encoding, index 0 included, as readCommandLine
    // expects.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments, &options);
    if (!answer) {
        return std::nullopt;
    }
    // Standard error is written without a check. A failed write or flush of standard output turns
    // any answer, help included, into exit code 1.
    std::fputs(answer->standardError.c_str(), stderr);
    if (std::fputs(answer->standardOutput.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(
            stderr, "%s: %s\n", kProgram,
            say(QT_TRANSLATE_NOOP("app::CommandLine", "could not write to standard output"))
                .toLocal8Bit()
                .constData());
        return 1;
    }
    return answer->exitCode;
}

} // namespace app
