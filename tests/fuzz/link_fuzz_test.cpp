// The link reader on damaged and made-up links: every input is either refused with a reason
// and nothing to run, or gives actions that each name a control of the kind their verb needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "script/controls.h"
#include "script/link_script.h"
#include "session/share_link.h"

namespace gasort {
namespace {

// GASORT_LINK_FUZZ sets the number of inputs, 12000 by default. The loop calls this on every pass,
// so the variable is read each time.
std::uint64_t inputs() {
    const char* text = std::getenv("GASORT_LINK_FUZZ");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 12000;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Words a damaged or made-up script is built from: real verbs, names and numbers among
// near-misses, so that many inputs reach past the first line.
const std::vector<std::string> kWords = {"click",     "type",
                                         "step",      "tick",
                                         "untick",    "move",
                                         "record",    "dump",
                                         "close",     "decimal-separator",
                                         "press",     "Button1",
                                         "Button12",  "BitBtn1",
                                         "SpinEdit1", "FloatSpinEdit1",
                                         "CheckBox3", "TrackBar2",
                                         "\"New\"",   "\"Elitismus\"",
                                         "\"No:\"",   "Button99",
                                         "cancel",    "run.csv",
                                         "+3",        "-1",
                                         "250",       "2,5",
                                         ".",         ",",
                                         "\"",        "#",
                                         "\"a b\"",   "99999999999999999999",
                                         "\t",        "\r",
                                         "\xff",      "\n"};

// Every random choice comes from one mt19937_64 seeded by the caller, so a given seed always gives
// the same inputs in the same order.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // An n of 0 gives 0 instead of dividing by zero.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    // A script from the words, a line of two to four at a time.
    std::string madeUp() {
        std::string script;
        // below(12) gives 0 to 11 lines, so an empty script can come up. Each line has 1 +
        // below(3) words, that is 1 to 3, and each word is followed by a space.
        for (std::size_t line = below(12); line > 0; --line) {
            for (std::size_t word = 1 + below(3); word > 0; --word) {
                script += kWords[below(kWords.size())] + " ";
            }
            script += "\n";
        }
        return script;
    }

    // A few characters of `text` replaced, inserted or removed, or the text cut short.
    std::string damaged(std::string text, const std::string& alphabet) {
        // One to four edits are made, stopping early once the text is empty. Since `at` is below
        // the size, the cut-short case with at 0 empties the text and ends the loop.
        for (std::size_t edits = 1 + below(4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = below(text.size());
            const char c = alphabet[below(alphabet.size())];
            switch (below(4)) {
                case 0: text[at] = c; break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                case 2: text.erase(at, 1); break;
                default: text.resize(at); break;
            }
        }
        return text;
    }

private:
    std::mt19937_64 random_;
};

// Record actions pass without a control. Every other action must name a control that findControl
// knows, of the kind its verb needs, and a kind not listed here fails.
bool fitsItsVerb(const Action& action) {
    using Kind = Action::Kind;
    if (action.kind == Kind::Record || action.kind == Kind::RecordCancel) return true;
    const auto control = findControl(action.control);
    if (!control) return false;
    switch (action.kind) {
        case Kind::Click: return control->kind == ControlKind::Button;
        case Kind::Type:
        case Kind::Step:
            return control->kind == ControlKind::SpinBox ||
                   control->kind == ControlKind::DecimalSpinBox;
        case Kind::Tick:
        case Kind::Untick: return control->kind == ControlKind::CheckBox;
        case Kind::Move: return control->kind == ControlKind::TrackBar;
        default: return false;
    }
}

// Each input is built in one of four ways and fed to readLinkScript. A refusal must carry a reason
// and no actions. An acceptance must give at most 40 runnable actions.
TEST(LinkFuzz, EveryLinkIsRefusedOrGivesActionsThatCanRun) {
    const std::string base64url =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=%#";
    std::vector<std::string> scripts;
    for (const char* name : {"manual", "roulette", "tournament"}) {
        scripts.push_back(readText(std::string(GASORT_EXAMPLES) + "/" + name + ".script"));
    }
    // The fixed seed makes the inputs the same on every run, so a failure can be found again by
    // its input number.
    Mutator mutator(20261217);
    std::uint64_t accepted = 0;
    for (std::uint64_t i = 0; i < inputs(); ++i) {
        // The example comes from i % 3 and the way of building from i % 4, so all twelve pairings
        // come up once in every twelve inputs.
        const std::string& example = scripts[i % scripts.size()];
        std::string fragment;
        // Case 0 breaks the encoded fragment with base64url characters and a few separators. Case
        // 1 breaks the script itself, so the fragment still decodes but its lines do not. Case 2
        // encodes a made-up script. The default damages an unencoded "session=" text.
        switch (i % 4) {
            case 0: fragment = mutator.damaged(shareFragment(example), base64url); break;
            case 1: fragment = shareFragment(mutator.damaged(example, "x \"\n+-19,.#")); break;
            case 2: fragment = shareFragment(mutator.madeUp()); break;
            default: fragment = mutator.damaged("session=" + mutator.madeUp(), base64url); break;
        }
        LinkScript link;
        std::string error;
        // The limit of 40 passed here is the same cap on actions that the assertion below checks.
        const bool read = readLinkScript(fragment, '.', link, error, 40);
        if (!read) {
            ASSERT_FALSE(error.empty()) << "input " << i;
            ASSERT_TRUE(link.actions.empty()) << "input " << i;
            continue;
        }
        ++accepted;
        // An accepted link may not give more actions than the limit passed to the reader.
        ASSERT_LE(link.actions.size(), 40u) << "input " << i;
        for (const Action& action : link.actions) {
            // An accepted action must be a user action, must not be Close, and must fit its verb.
            // The failure message names the script line it came from.
            ASSERT_TRUE(isUserAction(action) && action.kind != Action::Kind::Close &&
                        fitsItsVerb(action))
                << "input " << i << ", line " << action.line;
        }
    }
    // Enough inputs must get through for the accepted side to be tried at all.
    RecordProperty("accepted", static_cast<int>(accepted));
    // At least one input in twenty must be accepted, for example more than 600 of the default
    // 12000.
    EXPECT_GT(accepted, inputs() / 20);
}

}  // namespace
}  // namespace gasort
