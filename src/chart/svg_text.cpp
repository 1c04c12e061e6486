/*
 * Writes numbers and text for SVG output. Tenths are written as a decimal with at most one digit
 * after the point, and an opacity with at most three. Text is escaped for XML, and invalid UTF-8
 * and control characters are replaced by U+FFFD. sequenceLength checks one UTF-8 sequence, and
 * both the escaping and the character count step through text with it.
 */
#include "chart/svg_text.h"

namespace gasort {

void appendTenths(std::string& out, Tenths value) {
    // The sign is written once and the magnitude follows: -15 is written "-1.5", 30 is written
    // "3".
    if (value < 0) {
        out += '-';
        value = -value;
    }
    appendInteger(out, value / 10);
    if (value % 10 != 0) {
        out += '.';
        out += static_cast<char>('0' + value % 10);
    }
}

void appendAlpha(std::string& out, int alpha) {
    if (alpha <= 0) {
        out += '0';
        return;
    }
    if (alpha >= 255) {
        out += '1';
        return;
    }
    // alpha / 255 rounded to thousandths: 60 gives 60127 / 255 = 235, written "0.235".
    int thousandths = (alpha * 1000 + 127) / 255;
    out += "0.";
    char digits[3] = {char('0' + thousandths / 100), char('0' + thousandths / 10 % 10),
                      char('0' + thousandths % 10)};
    int used = 3;
    while (used > 1 && digits[used - 1] == '0') --used;
    out.append(digits, static_cast<std::size_t>(used));
}

namespace {

// The length of the valid UTF-8 sequence at the start of `text` (1 to 4), or 0.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    // E0, ED, F0 and F4 narrow this range to rule out overlong forms, surrogates and code points
    // past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;   // no overlong forms
        if (first == 0xED) high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid as well.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const char c = text[0];
        // Control characters and DEL are replaced as well as invalid bytes.
        if (length == 0 || (length == 1 && static_cast<unsigned char>(c) < 0x20) || c == 0x7F) {
            out += kReplacement;
            // After an invalid byte only that one byte is skipped, so the next byte is read afresh
            // as a possible start.
            text.remove_prefix(length == 0 ? 1 : length);
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.append(text.data(), length);
        }
        text.remove_prefix(length);
    }
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        // An invalid byte counts as one character, just as appendEscaped writes one replacement
        // for it.
        text.remove_prefix(length == 0 ? 1 : length);
        ++count;
    }
    return count;
}

}  // namespace gasort
