#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/number_text.h"

namespace gasort {

// Lengths and places on a chart in tenths of a pixel. Every number a chart writes is one of
// these, written as decimal text from the integer: the same bytes on every processor and
// library, where the text of a floating-point number may differ in its last digit.
using Tenths = std::int64_t;

constexpr Tenths pixels(std::int64_t whole) { return whole * 10; }

// Appends "12", "12.5" or "-0.5": the value in pixels, without a trailing ".0".
void appendTenths(std::string& out, Tenths value);

// Appends "0.235": a share of 255 (an alpha) with three decimals, trailing zeros removed.
void appendAlpha(std::string& out, int alpha);

// Appends text as XML character data or an attribute's value: "&", "<", ">" and '"' as
// entities; bytes that are not UTF-8, and control characters, as U+FFFD, so that any name
// (a file's, a value's) leaves the document well formed.
void appendEscaped(std::string& out, std::string_view text);

// The number of characters (code points) of UTF-8 text; a byte that is not part of valid
// UTF-8 counts as one.
std::size_t characterCount(std::string_view text);

}  // namespace gasort
