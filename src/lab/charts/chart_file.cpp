/*
 * Picks a chart's format from its file name's extension, and writes finished chart bytes so that
 * the target is replaced whole or not at all. writeChartFile resolves a symbolic link to the file
 * it leads to and writes the bytes to a mkstemp file beside that target. It then gives that file
 * the target's permissions, syncs it and renames it over the target. A failure before the rename
 * removes the temporary file and reports the system's reason.
 */
#include "lab/charts/chart_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace gasort {

namespace {

// Only ASCII capitals in the name are folded to lower case, so `extension` must be given in lower
// case: "chart.SVG" matches ".svg".
bool endsWithIgnoringCase(const std::string& name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = name[name.size() - extension.size() + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != extension[i]) return false;
    }
    return true;
}

// The permissions the chart takes: those of the file it replaces, or those of a new file.
mode_t permissionsFor(const std::string& target) {
    struct stat status {};
    // Only the permission bits of an existing file are kept; its file-type bits are dropped.
    if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once; under a
    // mask of 022 a new chart gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string chartFormatProblem(const std::string& file, ChartFormat& format) {
    if (endsWithIgnoringCase(file, ".svg")) {
        format = ChartFormat::Svg;
    } else if (endsWithIgnoringCase(file, ".png")) {
        format = ChartFormat::Png;
    } else {
        return "the chart file must end in .svg or .png: " + file;
    }
    return {};
}

std::string writeChartFile(const std::string& file, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const std::string target =
        fs::is_symlink(file, ignored) ? fs::canonical(file, ignored).string() : file;
    const auto failed = [&](int error) {
        return "cannot write " + file + ": " + std::strerror(error);
    };
    // The temporary name sits in the target's directory, so the final rename stays within one
    // directory; mkstemp replaces the six X's.
    std::string pattern = (target.empty() ? file : target) + ".XXXXXX";
    // mkstemp needs a writable, NUL-terminated buffer that it changes in place.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return failed(errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.data());
        return failed(error);
    };
    // A short write is retried, so that the failing one tells why.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so it is reported as EIO.
        if (n <= 0) return abandon(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    // Mode and fsync come before the rename, so the file that appears under the target's name
    // already has its final permissions and data on disk.
    if (::fchmod(fd, permissionsFor(target)) != 0 || ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0 || ::rename(temporary.data(), target.c_str()) != 0) {
        // errno is saved first, because unlink may overwrite it.
        const int error = errno;
        ::unlink(temporary.data());
        return failed(error);
    }
    return {};
}

}  // namespace gasort
