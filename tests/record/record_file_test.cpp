#include "record/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/errors.h"
#include "support/files.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

class RecordFileTest : public testing::Test {
protected:
    test::ScratchDir scratch;
    const fs::path& dir = scratch.path;
};

TEST_F(RecordFileTest, EmptiesAnExistingFileAndWritesOnClose) {
    const fs::path path = dir / "run.csv";
    std::ofstream(path) << "old contents";
    RecordFile file;
    ASSERT_EQ(file.open(path), 0);
    EXPECT_EQ(fs::file_size(path), 0u);
    file.write("1;0\r\n");
    EXPECT_EQ(fs::file_size(path), 0u);  // still buffered
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(test::readFile(path), "1;0\r\n");
}

TEST_F(RecordFileTest, LargeTextReachesTheDiskAsTheBufferFills) {
    const fs::path path = dir / "big.csv";
    RecordFile file;
    ASSERT_EQ(file.open(path), 0);
    const std::string chunk(1000, 'x');
    for (int i = 0; i < 10; ++i) file.write(chunk);
    EXPECT_EQ(fs::file_size(path), 2 * RecordFile::kBufferSize);
    file.close();
    EXPECT_EQ(fs::file_size(path), 10000u);
}

TEST_F(RecordFileTest, OpenFailureIsAResultCode) {
    RecordFile file;
    EXPECT_NE(file.open(dir / "missing" / "run.csv"), 0);
    EXPECT_FALSE(file.isOpen());
    EXPECT_NE(file.open(dir), 0);  // a folder
}

TEST_F(RecordFileTest, WriteFailureRaisesAndCloseReleases) {
    RecordFile file;
    ASSERT_EQ(file.open("/dev/full"), 0);
    file.write("short");
    EXPECT_THROW(file.write(std::string(RecordFile::kBufferSize, 'x')), InOutError);
    EXPECT_TRUE(file.isOpen());
    file.write("more");
    try {
        file.close();
        FAIL() << "the close should fail";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_FALSE(file.isOpen());
}

}  // namespace
}  // namespace gasort
