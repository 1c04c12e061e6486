#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/files.h"

namespace gasort::test {

// A test of the chart command stops here in a build of the lab without charts (no Qt).
#ifdef GASORT_LAB_CHARTS
#define GASORT_NEEDS_CHARTS() static_cast<void>(0)
#else
#define GASORT_NEEDS_CHARTS() GTEST_SKIP() << "charts are not part of this build"
#endif

#ifdef GASORT_LAB
// Runs gasort-lab with `arguments` through sh in the current folder, under a time limit (a
// hang fails instead of stalling the tests); returns its exit code, with what it wrote to
// stderr in `errors`. `before` runs first in the same shell (ulimit, trap); `output` takes
// stdout.
inline int lab(const std::string& arguments, std::string* errors = nullptr,
               const std::string& before = "", const std::string& output = "/dev/null") {
    const std::string command = before + "timeout 60 " + std::string(GASORT_LAB) + " " + arguments +
                                " >" + output + " 2>lab-errors.txt";
    const int status = std::system(("sh -c '" + command + "'").c_str());
    if (errors != nullptr) *errors = readFile("lab-errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace gasort::test
