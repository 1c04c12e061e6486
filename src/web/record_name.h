#pragma once

#include <string>

namespace gasort::web {

// The save dialog's rule: a name typed without an extension gets ".csv". Only the name after
// the last folder separator counts, and any dot in it, even a leading one, is an extension.
std::string withCsvExtension(const std::string& typed);

// The name a download offers for a record file: the part after the last folder separator.
std::string downloadName(const std::string& path);

}  // namespace gasort::web
