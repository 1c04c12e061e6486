// The window program started from a shell as a user would: the help and the version without
// a display, and one line with a non-zero exit status where no window can be opened.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "support/process.h"
#include "support/scratch.h"

namespace gasort {
namespace {

// One start of the program: the environment and arguments it is given, the exit status expected,
// the whole stdout expected and the last line of stderr expected.
struct StartCase {
    const char* name;
    const char* environment;  // prefixed to the command line, after every display is unset
    const char* arguments;
    int exitStatus;
    std::string out;
    std::string lastErrorLine;  // empty: nothing on stderr
};

// Returns the last non-empty line without its newline, skipping trailing newlines. For example,
// "a\nb\n\n" gives "b", and text made only of newlines gives an empty string.
std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const std::size_t start = text.rfind('\n', end);
    // When no newline comes before end, start + 1 wraps npos round to zero, so the line starts at
    // the beginning and its length is end + 1.
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

class ProgramStart : public testing::TestWithParam<StartCase> {};

TEST_P(ProgramStart, PrintsAndExits) {
    const StartCase& c = GetParam();
    test::ScratchDir scratch;
    const std::string out = (scratch.path / "out").string();
    const std::string err = (scratch.path / "err").string();
    // All three display variables are unset first, so each case's own environment alone decides
    // whether a display exists. Stdin from /dev/null keeps the program from waiting for input, and
    // both outputs go to files that are read after it exits.
    const std::string line = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                             c.environment + " " + GASORT_PROGRAM + " " + c.arguments + " >" + out +
                             " 2>" + err + " </dev/null";
    // The full command line is printed on failure, so the case can be run again by hand.
    EXPECT_EQ(test::shell(line), c.exitStatus) << line;
    EXPECT_EQ(test::readFile(out), c.out);
    const std::string errors = test::readFile(err);
    // An empty expected line demands that stderr stays silent; otherwise only the last line is
    // compared, so earlier lines may appear freely.
    if (c.lastErrorLine.empty()) {
        EXPECT_EQ(errors, "");
    } else {
        EXPECT_EQ(lastLine(errors), c.lastErrorLine) << errors;
    }
}

// The expected --version output: a single line ending in a newline.
const std::string kVersion = std::string("gasort ") + GASORT_VERSION + "\n";
const char* const kNoDisplay =
    "gasort: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)";

// The cases pin down the order of checks. -h is honoured even after an unknown argument. Without a
// display, a missing display (status 1) is reported in place of an unknown argument. A missing or
// empty session-log name, or a script that cannot be read, is refused with status 2 even with no
// display. The last argument names each generated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    WithoutDisplay, ProgramStart,
    testing::Values(StartCase{"Version", "", "--version", 0, kVersion, ""},
                    StartCase{"Help", "", "--help", 0, usageText(), ""},
                    StartCase{"ShortHelpBeforeAnUnknownArgument", "", "x -h", 0, usageText(), ""},
                    StartCase{"Window", "", "", 1, "", kNoDisplay},
                    StartCase{"UnknownArgument", "", "x", 1, "", kNoDisplay},
                    StartCase{
                        "UnreachableDisplay", "DISPLAY=:65000", "", 1, "",
                        "gasort: cannot open the window on the display named by DISPLAY=:65000"},
                    StartCase{"WaylandWithoutItsPlugin", "WAYLAND_DISPLAY=gasort-none", "", 1, "",
                              "gasort: cannot open the window on the display named by "
                              "WAYLAND_DISPLAY=gasort-none"},
                    StartCase{"UnknownArgumentOnADisplay", "QT_QPA_PLATFORM=offscreen", "x", 2, "",
                              "gasort: unknown argument x (gasort --help lists the options)"},
                    StartCase{"SessionLogWithoutAFile", "", "--session-log", 2, "",
                              "gasort: --session-log needs a file name (gasort --help lists the "
                              "options)"},
                    StartCase{"EmptySessionLogName", "", "--session-log=", 2, "",
                              "gasort: --session-log needs a file name (gasort --help lists the "
                              "options)"},
                    StartCase{"UnwritableSessionLog", "QT_QPA_PLATFORM=offscreen",
                              "--session-log /nonexistent/session.txt", 2, "",
                              "gasort: cannot write the session log /nonexistent/session.txt: No "
                              "such file or directory"},
                    // A script that cannot be run is refused before the display is looked for.
                    StartCase{"MissingReplayScript", "", "--replay /nonexistent/s.script", 2, "",
                              "gasort: cannot read the script /nonexistent/s.script: No such "
                              "file or directory"},
                    StartCase{"ReplayOfAFolder", "", "--replay /tmp", 2, "",
                              "gasort: the script /tmp is a folder, not a file"},
                    StartCase{"ReplayOfADevice", "", "--replay /dev/zero", 2, "",
                              "gasort: the script /dev/zero is a device, not a file"},
                    StartCase{"ReplayOfAScriptWithAnUnknownVerb", "",
                              "--replay " GASORT_TEST_DATA "/unknown_verb.script", 2, "",
                              "gasort: the script " GASORT_TEST_DATA "/unknown_verb.script, "
                              "line 3: unknown action fly"}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gasort
