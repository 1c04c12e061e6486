/*
 * Writes and flushes the standard output, turning a failed stream into LabError with the system's
 * reason when errno holds one. isStandardOutput compares the device and inode numbers of the
 * standard output with those of a path.
 */
#include "lab/files/standard_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "lab/text/lab_error.h"

namespace gasort {

namespace {

[[noreturn]] void failed(int error) {
    throw LabError(std::string("cannot write the standard output: ") +
                   (error != 0 ? std::strerror(error) : "the stream refused the text"));
}

}  // namespace

void writeOut(const std::string& text) {
    // errno is cleared first so a value left from an earlier call is not reported; if it stays 0,
    // the message says the stream refused the text.
    errno = 0;
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!std::cout) failed(errno);
}

void finishOut() {
    errno = 0;
    std::cout.flush();
    if (!std::cout) failed(errno);
}

bool isStandardOutput(const std::string& path) {
    struct stat out {
    }, file{};
    // A failing fstat or stat, as for a missing path, answers false.
    return ::fstat(STDOUT_FILENO, &out) == 0 && ::stat(path.c_str(), &file) == 0 &&
           out.st_dev == file.st_dev && out.st_ino == file.st_ino;
}

}  // namespace gasort
