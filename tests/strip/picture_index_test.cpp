// The pictures' index: short texts in an open-addressing table, longer ones in a map; a key is
// the text with both colours.
#include "strip/picture_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gasort {
namespace {

TEST(PictureIndex, TellsApartTextsThatPackAlike) {
    struct Key {
        std::string text;
        std::uint64_t colours;
    };
    const std::vector<Key> keys = {
        {"", 0},
        {std::string(1, '\0'), 0},
        {"a", 0},
        {std::string("\0a", 2), 0},
        {std::string("a\0", 2), 0},
        {"a", 1},
        {"a", std::uint64_t{1} << 32},
        {"1234567", 0},   // the longest short text
        {"12345678", 0},  // the shortest long one
        {"012345678", 0},
        {"12345678", 7},
    };
    PictureIndex index;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(index.find(keys[i].text, keys[i].colours), PictureIndex::kNone) << i;
        index.add(keys[i].text, keys[i].colours, static_cast<int>(i));
    }
    EXPECT_EQ(index.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(index.find(keys[i].text, keys[i].colours), static_cast<int>(i)) << i;
    }
    index.clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.find("a", 0), PictureIndex::kNone);
    EXPECT_EQ(index.find("12345678", 0), PictureIndex::kNone);
}

// The table grows as it fills: every key stays where it can be found, and a lookup of a key
// not kept ends at an empty slot.
TEST(PictureIndex, KeepsEveryKeyAcrossGrowth) {
    PictureIndex index;
    constexpr int kKeys = 20000;
    for (int i = 0; i < kKeys; ++i) index.add(std::to_string(i % 100), i / 100u, i);
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(index.find(std::to_string(i % 100), i / 100u), i) << i;
    }
    EXPECT_EQ(index.find("100", 0), PictureIndex::kNone);
    EXPECT_EQ(index.find("0", kKeys / 100), PictureIndex::kNone);
}

}  // namespace
}  // namespace gasort
