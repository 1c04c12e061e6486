#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gasort {

// A session's script carried in the fragment of a link (the part after "#", which a browser
// never sends to a server): "session=" and the script, compressed as raw DEFLATE and written
// in base64url.
std::string shareFragment(std::string_view script);

// The most a link's script may hold once decompressed.
constexpr std::size_t kMostLinkScriptBytes = std::size_t{1} << 20;

// The script of a fragment (with or without its "#"). False, with `error` saying why, for a
// fragment that does not carry a session or cannot be read: another fragment, a character
// outside base64url, a stream cut short or damaged, a script of more than kMostLinkScriptBytes.
bool scriptOfFragment(std::string_view fragment, std::string& script, std::string& error);

}  // namespace gasort
