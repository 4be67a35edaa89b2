// The command line, read before anything starts: which arguments start the
// game (none, or Qt's own options with their values), what --help and
// --version print, and the one-line error that names a bad argument.
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Puts a program path first, as argv has it, so readCommandLine reads the arguments from the
// second element on; an empty answer means the game starts.
std::optional<app::CommandLineAnswer> read(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("/usr/games/quorvels")};
    for (const char* argument : arguments) {
        list << QString::fromUtf8(argument);
    }
    return app::readCommandLine(list);
}

// Builds the trace text from the arguments, each after one space, so an empty case traces as an
// empty string.
std::string joined(std::initializer_list<const char*> arguments) {
    std::string text;
    for (const char* argument : arguments) {
        text += std::string(" ") + argument;
    }
    return text;
}

// Qt's options are accepted with one or two dashes, with a value either as the next argument or
// after '=', and with no value where they take none.
TEST(CommandLine, NothingOrQtsOwnOptionsStartTheGame) {
    const std::initializer_list<const char*> cases[] = {
        {},
        {"-platform", "xcb"},
        {"--platform", "offscreen"},
        {"-style=Fusion", "-reverse"},
        {"-style", "Fusion", "-stylesheet", "game.qss", "-widgetcount"},
        {"-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "quorvels", "-qwindowicon", "q.png"},
        {"-display", ":1", "-geometry", "640x480", "-title", "t", "-name", "n", "-visual", "0x21"},
        {"-platformtheme", "gtk3", "-platformpluginpath", "/tmp", "-plugin", "evdevmouse"},
        {"-session", "1234", "-testability", "-nograb", "-qmljsdebugger=port:3768"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(joined(arguments));
        // Every case must leave the answer empty, the result that stands for starting the game.
        EXPECT_FALSE(read(arguments).has_value());
    }
}

TEST(CommandLine, HelpListsTheOptionsOnStandardOutputAndEndsWithCodeZero) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const auto answer = read({option});
        // ASSERT rather than EXPECT: the lines after it dereference the answer, which must not be
        // empty.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_EQ(answer->standardError, "");
        EXPECT_THAT(answer->standardOutput,
                    AllOf(StartsWith("Usage: quorvels [options]\n"), HasSubstr("-h, --help"),
                          HasSubstr("-v, --version"), HasSubstr("--gl-debug"),
                          HasSubstr("QUORVELS_GL_DEBUG=1"), HasSubstr("--present <way>"),
                          HasSubstr("QUORVELS_PRESENT"), HasSubstr("quorvels(6)"),
                          HasSubstr("Qt's own options"), EndsWith("\n")));
        // Qt's options are accepted, not advertised one by one.
        EXPECT_THAT(answer->standardOutput, Not(HasSubstr("--platformtheme")));
    }
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersionAndEndsWithCodeZero) {
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const auto answer = read({option});
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_EQ(answer->standardError, "");
        // QUORVELS_VERSION is a string literal, joined to its neighbours at compile time, so the
        // expected text is one string.
        EXPECT_EQ(answer->standardOutput, "quorvels " QUORVELS_VERSION "\n");
    }
}

TEST(CommandLine, ABadArgumentIsNamedInOneLineOnStandardErrorWithCodeTwo) {
    struct Case {
        std::initializer_list<const char*> arguments;
        const char* named;
    };
    // Several unknown options are named together in one message; '--seed=7' is named without its
    // value; after '--' every argument is positional, even '-x'; and a bad --present value lists
    // the accepted ways.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--seed=7"}, "unknown option '--seed'"},
        {{"-platform", "xcb", "--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--a", "-b"}, "unknown options '--a', '-b'"},
        // An error wins over --help, so that a typo is not hidden.
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"-platform"}, "missing value after '-platform'"},
        {{"cards.txt"}, "unexpected argument 'cards.txt'"},
        {{"--", "-x"}, "unexpected argument '-x'"},
        {{"--present=shm"}, "unknown way of presenting 'shm' (auto, opengl or memory)"},
        {{"--present", "Memory"}, "unknown way of presenting 'Memory' (auto, opengl or memory)"},
        {{"--present"}, "missing value after '--present'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.arguments));
        const auto answer = read(c.arguments);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->exitCode, 2);
        EXPECT_EQ(answer->standardOutput, "");
        EXPECT_THAT(answer->standardError,
                    AllOf(StartsWith(std::string("quorvels: ") + c.named), EndsWith("\n")));
        // The first newline must be the last character, so the message is exactly one line; the
        // EndsWith check above rules out an empty text, where npos would also equal size() - 1.
        EXPECT_EQ(answer->standardError.find('\n'), answer->standardError.size() - 1) << "one line";
    }
}

} // namespace

TEST(CommandLine, OpenGlDebugOutputIsAskedForByTheOptionOrTheEnvironment) {
    struct Case {
        const char* option; // nullptr: none
        const char* variable;
        bool debug;
    };
    // Only the text '1' in QUORVELS_GL_DEBUG asks for debug output here; '0' and an empty value
    // count as unset.
    const Case cases[] = {
        {nullptr, nullptr, false}, {"--gl-debug", nullptr, true}, {"-gl-debug", nullptr, true},
        {nullptr, "1", true},      {nullptr, "0", false},         {nullptr, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option ? c.option : "no option") +
                     ", QUORVELS_GL_DEBUG=" + (c.variable ? c.variable : "unset"));
        // The variable is set or removed for each case so that one case's value never carries into
        // the next.
        if (c.variable) {
            qputenv("QUORVELS_GL_DEBUG", c.variable);
        } else {
            qunsetenv("QUORVELS_GL_DEBUG");
        }
        QStringList arguments{QStringLiteral("quorvels")};
        if (c.option) {
            arguments << QString::fromLatin1(c.option);
        }
        app::GameOptions options;
        // With an options object passed, a run that starts the game still answers nothing and
        // leaves its findings in options.
        EXPECT_FALSE(app::readCommandLine(arguments, &options).has_value());
        EXPECT_EQ(options.glDebug, c.debug);
    }
    // Removed at the end so the process environment is left without the variable for the tests
    // that follow.
    qunsetenv("QUORVELS_GL_DEBUG");
}

TEST(CommandLine, TheWayOfPresentingIsAskedForByTheOptionOrTheEnvironment) {
    struct Case {
        const char* option; // nullptr: none
        const char* variable;
        std::optional<app::PresentMode> present; // empty: refused with code 2
    };
    using app::PresentMode;
    // An empty variable falls back to Auto, the option wins over the variable, and a value outside
    // auto, opengl and memory is refused rather than ignored.
    const Case cases[] = {
        {nullptr, nullptr, PresentMode::Auto},
        {nullptr, "", PresentMode::Auto},
        {"--present=memory", nullptr, PresentMode::Memory},
        {"-present=opengl", nullptr, PresentMode::OpenGl},
        {"--present=auto", "memory", PresentMode::Auto}, // the option wins
        {nullptr, "memory", PresentMode::Memory},
        {nullptr, "opengl", PresentMode::OpenGl},
        {nullptr, "gpu", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option ? c.option : "no option") +
                     ", QUORVELS_PRESENT=" + (c.variable ? c.variable : "unset"));
        if (c.variable) {
            qputenv("QUORVELS_PRESENT", c.variable);
        } else {
            qunsetenv("QUORVELS_PRESENT");
        }
        QStringList arguments{QStringLiteral("quorvels")};
        if (c.option) {
            arguments << QString::fromLatin1(c.option);
        }
        app::GameOptions options;
        const auto answer = app::readCommandLine(arguments, &options);
        // A filled present expects a start with that mode; an empty one expects the refusal, whose
        // message names the variable and its value.
        if (c.present) {
            EXPECT_FALSE(answer.has_value());
            EXPECT_EQ(options.present, *c.present);
        } else {
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(answer->exitCode, 2);
            EXPECT_THAT(
                answer->standardError,
                HasSubstr("QUORVELS_PRESENT is 'gpu', which is not auto, opengl or memory"));
        }
    }
    // Cleared like QUORVELS_GL_DEBUG above, for the same reason.
    qunsetenv("QUORVELS_PRESENT");
}
