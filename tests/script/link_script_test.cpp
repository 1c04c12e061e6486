// A session read back from a link: what is replayed, and every link refused before anything
// runs.
#include "script/link_script.h"

#include <gtest/gtest.h>

#include "runtime/base64url.h"
#include "runtime/deflate.h"
#include "session/share_link.h"

namespace gasort {
namespace {

// Joins times copies of one line, for scripts larger than any user would write.
std::string repeated(const std::string& line, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += line;
    return text;
}

TEST(LinkScript, ReplaysTheUserActionsUpToTheClose) {
    const std::string script =
        "# a gasort session\ndecimal-separator ,\nclick Button1\ndump\n"
        "type FloatSpinEdit1 2,5\nrecord run\nclick BitBtn1\nclose\nclick Button1\n";
    LinkScript link;
    std::string error;
    ASSERT_TRUE(readLinkScript(shareFragment(script), '.', link, error)) << error;
    EXPECT_EQ(link.decimalSeparator, ',');
    ASSERT_EQ(link.actions.size(), 4u);
    EXPECT_EQ(link.actions[0].control, "Button1");
    EXPECT_EQ(link.actions[1].text, "2,5");
    EXPECT_EQ(link.actions[2].kind, Action::Kind::Record);
    EXPECT_EQ(link.actions[2].text, "run.csv");
    EXPECT_EQ(link.actions[3].line, 7);

    // A leading '#' is accepted. With no decimal-separator line, the page's ',' is kept, and the
    // reused link's actions are replaced.
    ASSERT_TRUE(readLinkScript("#" + shareFragment("click Button1\n"), ',', link, error));
    EXPECT_EQ(link.decimalSeparator, ',');  // the page's own where the link names none
    EXPECT_EQ(link.actions.size(), 1u);
}

TEST(LinkScript, RefusesWhatCannotBeReplayed) {
    const std::string good = shareFragment("click Button1\nclick Button2\n");
    const struct {
        const char* name;
        std::string fragment;
        std::size_t mostActions;
        const char* error;
    } cases[] = {
        {"another fragment", "help", kMostLinkActions, "the link holds no session"},
        {"empty", "", kMostLinkActions, "the link holds no session"},
        {"cut short", good.substr(0, good.size() - 4), kMostLinkActions, "cannot be read"},
        {"a character outside base64url", good + "%", kMostLinkActions, "damaged"},
        {"unknown verb", shareFragment("click Button1\npress Button2\n"), kMostLinkActions,
         "line 2: unknown action press"},
        {"unknown control", shareFragment("click Button99\n"), kMostLinkActions,
         "line 1: unknown control Button99"},
        {"wrong kind of control", shareFragment("tick Button1\n"), kMostLinkActions,
         "line 1: tick: Button1 is not a check box"},
        {"a million lines", shareFragment(repeated("dump\n", 1000000)), kMostLinkActions,
         "cannot be read"},
        {"more actions than allowed", shareFragment(repeated("click Button1\n", 4)), 3,
         "holds 4 actions, more than the 3"},
    };
    for (const auto& c : cases) {
        LinkScript link;
        // Each case starts with two leftover actions, so every refusal is also checked to clear
        // them.
        link.actions.resize(2);
        std::string error;
        // The fourth argument limits how many actions may run; most cases allow kMostLinkActions.
        EXPECT_FALSE(readLinkScript(c.fragment, '.', link, error, c.mostActions)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(link.actions.empty()) << c.name;
    }
}

TEST(LinkScript, CountsOnlyTheActionsThatRun) {
    // Dumps and the lines after the close never run, so they do not count against the limit.
    const std::string script = "click Button1\ndump\ndump\nclose\nclick Button1\nclick Button1\n";
    LinkScript link;
    std::string error;
    // Only the first click runs before the close, so a limit of 1 is met.
    EXPECT_TRUE(readLinkScript(shareFragment(script), '.', link, error, 1)) << error;
    EXPECT_EQ(link.actions.size(), 1u);
}

}  // namespace
}  // namespace gasort
