#pragma once

#include <string>
#include <string_view>

namespace gasort {

// Base64 with the alphabet of addresses ("-" and "_" for "+" and "/", RFC 4648) and no
// padding, so that any bytes can stand in a link's fragment as they are.
std::string toBase64Url(std::string_view bytes);

// The bytes of a base64url text; false for a character outside the alphabet or a length no
// base64 text has. Trailing "=" padding is taken.
bool fromBase64Url(std::string_view text, std::string& bytes);

}  // namespace gasort
