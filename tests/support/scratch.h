#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gasort::test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of the running test's own, removed with it.
class ScratchDir {
public:
    ScratchDir() : path(pathOf(::getpid())) { std::filesystem::create_directories(path); }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The folder of the running test in the test program `process`: a death test's child,
    // started anew, finds its parent's folder by it.
    static std::filesystem::path pathOf(pid_t process) {
        // A case of a table is named "Name/3": one folder, not a folder in another.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        return std::filesystem::temp_directory_path() /
               ("gasort-" + std::to_string(process) + "-" + test);
    }

    const std::filesystem::path path;
};

// A test that runs in a scratch folder of its own, as the files a script, a batch or a chart
// writes are named relative to the current folder; the folder before it is restored after.
class InScratch : public testing::Test {
protected:
    InScratch() { std::filesystem::current_path(scratch.path); }
    ~InScratch() override { std::filesystem::current_path(previous_); }

    ScratchDir scratch;

private:
    const std::filesystem::path previous_ = std::filesystem::current_path();
};

// The same for a test of a table of cases.
template <typename Case>
class InScratchWithParam : public InScratch, public testing::WithParamInterface<Case> {};

}  // namespace gasort::test
