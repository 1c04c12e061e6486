#pragma once

#include <string>

namespace gasort {

// The save dialog's rule for the record file: a name typed without an extension gets ".csv".
// Only the name after the last folder separator ("/" or "\") counts, and any dot in it, even a
// leading one, is an extension. The lab's record action and the page's dialog follow it too.
std::string withCsvExtension(const std::string& typed);

// The part of a path after its last folder separator: the name a download offers.
std::string fileNameOf(const std::string& path);

}  // namespace gasort
