#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gasort {

// Raw DEFLATE streams (RFC 1951), as a browser's CompressionStream("deflate-raw") reads and
// writes them: a session's script is carried in a link this way.

// Compresses `data` into one block of the fixed codes, with matches found by hash chains over
// the whole 32 KiB window. The same bytes on every processor.
std::string deflateRaw(std::string_view data);

// Decompresses a raw DEFLATE stream of any block kind. Fails, with `error` saying why, on a
// stream that is cut short, malformed or that would grow beyond `maxSize` bytes; bytes after
// the final block are refused too. Never reads or writes outside its buffers, whatever the
// input.
bool inflateRaw(std::string_view stream, std::size_t maxSize, std::string& out, std::string& error);

}  // namespace gasort
