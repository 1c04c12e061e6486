/*
 * Tests RecordFile, with each test in a fresh scratch folder from the fixture. Opening empties an
 * existing file and reports failure as a result code instead of throwing. Written text stays in a
 * buffer and reaches the disk in whole buffers as it fills, and flush and close hand over the
 * rest. A failed disk write raises InOutError. A second writer on a file that is already open is
 * refused.
 */
#include "record/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/errors.h"
#include "support/file_size_limit.h"
#include "support/platform.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// dir is initialised from scratch.path, so it must stay declared after scratch; members are built
// in declaration order.
class RecordFileTest : public testing::Test {
protected:
    test::ScratchDir scratch;
    const fs::path& dir = scratch.path;
};

TEST_F(RecordFileTest, EmptiesAnExistingFileAndWritesOnClose) {
    const fs::path path = dir / "run.csv";
    // Old contents let the test show that open truncates rather than appends.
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
    // Ten chunks of 1000 bytes make 10000 bytes, yet the disk holds only two whole buffers; the
    // rest waits in the buffer until close writes it.
    EXPECT_EQ(fs::file_size(path), 2 * RecordFile::kBufferSize);
    file.close();
    EXPECT_EQ(fs::file_size(path), 10000u);
}

TEST_F(RecordFileTest, OpenFailureIsAResultCode) {
    RecordFile file;
    // Neither a missing parent folder nor a folder itself opens, and a failed open leaves the file
    // closed.
    EXPECT_NE(file.open(dir / "missing" / "run.csv"), 0);
    EXPECT_FALSE(file.isOpen());
    EXPECT_NE(file.open(dir), 0);  // a folder
}

TEST_F(RecordFileTest, WriteFailureRaisesAndCloseReleases) {
    GASORT_SKIP_UNDER_WASM("no file size limit");
    const fs::path path = dir / "full.csv";
    RecordFile file;
    ASSERT_EQ(file.open(path), 0);
    // From here any write that grows the file fails, as the "File too large" message below shows.
    const test::FileSizeLimit fullDisk(0);
    // This fits in the buffer, so nothing reaches the disk and no error arises yet.
    file.write("short");
    // A full buffer's worth forces a disk write, which throws, but the file stays open.
    EXPECT_THROW(file.write(std::string(RecordFile::kBufferSize, 'x')), InOutError);
    EXPECT_TRUE(file.isOpen());
    file.write("more");
    // Close still has buffered text to write and throws, yet it releases the file either way.
    try {
        file.close();
        FAIL() << "the close should fail";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error: File too large");
    }
    EXPECT_FALSE(file.isOpen());
}

TEST_F(RecordFileTest, FlushHandsTheBufferOverAndKeepsWriting) {
    const fs::path path = dir / "run.csv";
    RecordFile file;
    file.flush();  // nothing open: nothing to do
    ASSERT_EQ(file.open(path), 0);
    file.write("1;0\r\n");
    // After flush the text is on disk while the file is still open.
    file.flush();
    EXPECT_EQ(test::readFile(path), "1;0\r\n");
    file.write("2;0\r\n");
    file.close();
    EXPECT_EQ(test::readFile(path), "1;0\r\n2;0\r\n");
}

TEST_F(RecordFileTest, OneWriterPerFileAndNoNulInNames) {
    GASORT_SKIP_UNDER_WASM("no file locks");
    const fs::path path = dir / "run.csv";
    RecordFile first;
    ASSERT_EQ(first.open(path), 0);
    first.write("kept\r\n");
    first.flush();
    RecordFile second;
    // The refused open must not truncate, or the first writer's flushed line would be lost.
    EXPECT_NE(second.open(path), 0);
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(test::readFile(path), "kept\r\n");  // not emptied
    first.close();
    // Once the first writer closes, the file opens again and is emptied as usual.
    EXPECT_EQ(second.open(path), 0);
    second.close();
    EXPECT_EQ(test::readFile(path), "");

    RecordFile named;
    // A name holding a NUL byte is refused whole instead of being cut at the NUL, which would
    // create "a".
    EXPECT_NE(named.open((dir / "a").string() + std::string(1, '\0') + "b.csv"), 0);
    EXPECT_FALSE(fs::exists(dir / "a"));
}

}  // namespace
}  // namespace gasort
