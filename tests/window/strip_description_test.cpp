/*
 * Tests the text that describes the drawn strip of individuals, with the colour lookups it is
 * built from. An individual's colour is mapped both to how it was made and to whether it has since
 * served as a parent, and any colour matching no operation yields no meaning. describeStrip reads
 * only the form's view, so text appears only once ZOBRAZ_VSE has drawn it, and it gives one
 * sentence per shown column in strip order.
 */
#include "window/strip_description.h"

#include <algorithm>
#include <string>

#include "population/colours.h"
#include "support/form_fixture.h"

namespace gasort {
namespace {

using test::FormTest;

// One colour, with the wording howMade should give for it and the answer usedAsParent should give.
struct ColourCase {
    const char* name;
    std::int32_t colour;
    const char* made;  // null: no operation gives the colour
    bool parent;
};

// Marking a colour as a parent, even twice, must leave howMade's wording unchanged and only turn
// usedAsParent on.
TEST(StripDescription, ColoursTellHowAnIndividualWasMade) {
    const ColourCase cases[] = {
        {"new", colour::kCreated, "made by \"New\"", false},
        {"new, a parent once", parentMarked(colour::kCreated), "made by \"New\"", true},
        {"child, a parent twice", parentMarked(parentMarked(colour::kChild)), "a crossover child",
         true},
        {"mutate1", colour::kMutated1, "changed by \"Mutate1\"", false},
        {"mutate2, a parent", parentMarked(colour::kMutated2), "changed by \"Mutate2\"", true},
        {"elite", colour::kElite, "the elite copy", false},
        {"elite, a parent", parentMarked(colour::kElite), "the elite copy", true},
        {"no operation's colour", 0x123456, nullptr, false},
    };
    for (const ColourCase& c : cases) {
        const ColourMeaning* meaning = howMade(c.colour);
        if (c.made == nullptr) {
            EXPECT_EQ(meaning, nullptr) << c.name;
        } else {
            ASSERT_NE(meaning, nullptr) << c.name;
            EXPECT_EQ(meaning->made, c.made) << c.name;
        }
        EXPECT_EQ(usedAsParent(c.colour), c.parent) << c.name;
    }
}

// The first two hex digits are the red component, and a grey such as 0x333333 reads the same in
// any byte order.
TEST(StripDescription, CssColoursPutRedFirst) {
    EXPECT_EQ(cssColour(colour::kCreated), "#0000d7");
    EXPECT_EQ(cssColour(colour::kMutated1), "#7c3f3f");
    EXPECT_EQ(cssColour(0x333333), "#333333");
}

class StripText : public FormTest {};

// The view is still empty because ZOBRAZ_VSE has not run yet.
TEST_F(StripText, EmptyBeforeTheFirstRedraw) { EXPECT_EQ(describeStrip(form.view), ""); }

// With ELITISM set the elite slot comes first, and a parent-marked colour adds the parent clause
// to the sentence.
TEST_F(StripText, OneSentencePerShownColumnInTheStripsOrder) {
    test::setGenes(*store().A[1], {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    store().A[1]->E = 0;
    store().A[1]->C = parentMarked(colour::kChild);
    test::setGenes(*store().A[2], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    store().A[2]->E = 126;
    store().A[2]->C = colour::kMutated2;
    *store().A[kEliteSlot] = *store().A[1];
    store().A[kEliteSlot]->C = colour::kElite;
    store().POCET = 2;
    store().ELITISM = true;
    form.ZOBRAZ_VSE();
    EXPECT_EQ(describeStrip(form.view),
              "Elite slot: genes 9 8 7 6 5 4 3 2 1 0, penalty 0, the elite copy.\n"
              "Individual 1: genes 9 8 7 6 5 4 3 2 1 0, penalty 0, a crossover child, used as "
              "a crossover parent.\n"
              "Individual 2: genes 0 1 2 3 4 5 6 7 8 9, penalty 126, changed by \"Mutate2\".\n");
}

// Thirty individuals without elitism give 24 lines, and the search for "\nIndividual 24: " shows
// that individual 24 is not the first line.
TEST_F(StripText, ShowsTheFirst24IndividualsAsTheStripDoes) {
    makeNew(30);
    const std::string text = describeStrip(form.view);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    EXPECT_NE(text.find("\nIndividual 24: "), std::string::npos);
    EXPECT_EQ(text.find("Individual 25"), std::string::npos);
}

}  // namespace
}  // namespace gasort
