/*
 * Turns the strip's colours and columns into words for readers who cannot see them. A table pairs
 * each colour an operation gives with a phrase. howMade matches a colour against that table by its
 * red and blue bytes only, and usedAsParent flags a colour whose green byte differs from the
 * matched entry. describeStrip builds one sentence per column from the view's columns.
 */
#include "window/strip_description.h"

#include <array>
#include <cstdio>

#include "population/colours.h"

namespace gasort {

namespace {

// Order matters to howMade, which returns the first entry whose red and blue bytes match; of two
// entries sharing those bytes, the later one could never be found.
constexpr std::array kMeanings{
    ColourMeaning{colour::kCreated, "made by \"New\""},
    ColourMeaning{colour::kChild, "a crossover child"},
    ColourMeaning{colour::kMutated1, "changed by \"Mutate1\""},
    ColourMeaning{colour::kMutated2, "changed by \"Mutate2\""},
    ColourMeaning{colour::kElite, "the elite copy"},
};

// Keeps the red (low) and blue (high) bytes of a 0x00BBGGRR colour and drops green, the byte a use
// as a parent changes.
constexpr std::int32_t kRedAndBlue = 0xFF00FF;

std::string describeColumn(const PopulationView::Column& column) {
    const T_SET& CO = column.CO;
    // The elite slot gets no number; any other slot prints its KAM index, giving for example
    // "Individual 3: genes ..., penalty 12, a crossover child.".
    std::string text = column.KAM == kEliteSlot ? "Elite slot" : "Individual ";
    if (column.KAM != kEliteSlot) text += std::to_string(column.KAM);
    text += ": genes";
    for (int I = 0; I < kGenes; ++I) {
        text += ' ';
        text += std::to_string(CO.D[I]);
    }
    text += ", penalty ";
    text += std::to_string(CO.E);
    // A colour the table does not know ends the sentence after the penalty, without any phrase or
    // parent note.
    if (const ColourMeaning* meaning = howMade(CO.C)) {
        text += ", ";
        text += meaning->made;
        if (usedAsParent(CO.C)) text += ", used as a crossover parent";
    }
    text += '.';
    return text;
}

}  // namespace

std::span<const ColourMeaning> colourMeanings() { return kMeanings; }

const ColourMeaning* howMade(std::int32_t colour) {
    for (const ColourMeaning& meaning : kMeanings) {
        if ((meaning.colour & kRedAndBlue) == (colour & kRedAndBlue)) return &meaning;
    }
    return nullptr;
}

bool usedAsParent(std::int32_t colour) {
    const ColourMeaning* meaning = howMade(colour);
    // Example: kChild with a changed green byte still matches kChild by red and blue but differs
    // from it, so it counts as used; the exact table colour does not.
    return meaning != nullptr && colour != meaning->colour;
}

std::string describeStrip(const PopulationView& view) {
    std::string text;
    for (const PopulationView::Column& column : view.columns()) {
        text += describeColumn(column);
        text += '\n';
    }
    return text;
}

std::string cssColour(std::int32_t colour) {
    char text[8];
    // Prints red, green and blue from the low byte up, the reverse of the 0x00BBGGRR storage; the
    // buffer holds '#', six hex digits and the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

}  // namespace gasort
