/*
 * Both functions cut the path after its last slash or backslash: "runs.v2/log" becomes
 * "runs.v2/log.csv", since the dot before the slash does not count.
 */
#include "window/record_file_name.h"

namespace gasort {

namespace {

std::size_t nameStart(const std::string& path) {
    const std::size_t folder = path.find_last_of("/\\");
    return folder == std::string::npos ? 0 : folder + 1;
}

}  // namespace

std::string withCsvExtension(const std::string& typed) {
    return typed.find('.', nameStart(typed)) == std::string::npos ? typed + ".csv" : typed;
}

std::string fileNameOf(const std::string& path) { return path.substr(nameStart(path)); }

}  // namespace gasort
