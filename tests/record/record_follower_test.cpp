// The cycles of a record file read as it grows.
#include "record/record_follower.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch.h"

namespace gasort {
namespace {

void append(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

TEST(RecordFollower, ReadsEachLineOnceItsEndIsWritten) {
    const test::ScratchDir scratch;
    const auto path = scratch.path / "run.csv";
    const std::string first = "12;2,5;14,5;0,1;3;1;12;15;16;0\r\n";
    const std::string second = "9;0.5;10;0.1;2;2;9;9;0\r\n";
    RecordFollower follower;
    follower.follow(path.string());
    EXPECT_FALSE(follower.read());  // no file yet

    append(path, first + second.substr(0, 7));
    EXPECT_TRUE(follower.read());
    ASSERT_EQ(follower.cycles().size(), 1u);
    EXPECT_EQ(follower.cycles()[0].best, 12);
    EXPECT_EQ(follower.cycles()[0].mean, 14.5);
    EXPECT_EQ(follower.cycles()[0].bestCount, 1);

    EXPECT_FALSE(follower.read());  // nothing new
    append(path, second.substr(7) + "not a record line\n");
    EXPECT_TRUE(follower.read());
    ASSERT_EQ(follower.cycles().size(), 2u);
    EXPECT_EQ(follower.cycles()[1].best, 9);
    EXPECT_EQ(follower.cycles()[1].count, 2);

    // The same name opened again is read from its start.
    std::ofstream(path, std::ios::binary) << second;
    follower.follow(path.string());
    EXPECT_TRUE(follower.read());
    ASSERT_EQ(follower.cycles().size(), 1u);
    EXPECT_EQ(follower.cycles()[0].best, 9);
}

}  // namespace
}  // namespace gasort
