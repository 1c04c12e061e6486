// The one check behind every refusal of a folder or a device: the record file, the lab's
// inputs, its record action and its charts.
#include "runtime/file_kind.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/platform.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// Checks each kind both following links and not: a dangling link is Missing when followed but
// still a Link when it is not.
TEST(FileKind, OfEachKindOfName) {
    test::ScratchDir scratch;
    const fs::path dir = scratch.path;
    std::ofstream(dir / "file") << "x";
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "folder", dir / "to-folder");
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    struct Case {
        fs::path path;
        FileKind kind;      // links followed
        FileKind linkKind;  // links not followed
    };
    for (const Case& c : {
             Case{dir / "file", FileKind::Regular, FileKind::Regular},
             Case{dir / "folder", FileKind::Folder, FileKind::Folder},
             Case{dir / "to-folder", FileKind::Folder, FileKind::Link},
             Case{dir / "dangling", FileKind::Missing, FileKind::Link},
             Case{"/dev/null", FileKind::Device, FileKind::Device},
         }) {
        EXPECT_EQ(fileKind(c.path), c.kind) << c.path;
        EXPECT_EQ(linkKind(c.path), c.linkKind) << c.path;
    }
    int error = 0;
    // The optional error argument receives the errno behind a Missing result.
    EXPECT_EQ(fileKind((dir / "missing").string(), &error), FileKind::Missing);
    EXPECT_EQ(error, ENOENT);
    // openFileKind answers for an open descriptor, here a folder.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(openFileKind(fd), FileKind::Folder);
    ::close(fd);
    // An invalid descriptor gives Missing and reports EBADF.
    EXPECT_EQ(openFileKind(-1, &error), FileKind::Missing);
    EXPECT_EQ(error, EBADF);
}

TEST(FileKind, OfAFifo) {
    GASORT_SKIP_UNDER_WASM("node's file system has no FIFOs");
    test::ScratchDir scratch;
    const fs::path fifo = scratch.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO counts as Other: it is neither a regular file, a folder nor a device.
    EXPECT_EQ(fileKind(fifo), FileKind::Other);
}

}  // namespace
}  // namespace gasort
