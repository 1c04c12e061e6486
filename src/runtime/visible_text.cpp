/*
 * Escapes, one byte at a time, the bytes that a message would hide; bytes from 0x80 up pass
 * through unchanged, so UTF-8 text stays readable.
 */
#include "runtime/visible_text.h"

#include <cstdio>

namespace gasort {

std::string visible(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\t': shown += "\\t"; break;
            case '\r': shown += "\\r"; break;
            case '\n': shown += "\\n"; break;
            case '\0': shown += "\\0"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char escape[5];
                    // Two uppercase hex digits, so byte 0x1B gives \x1B; the five bytes hold four
                    // characters and the terminator.
                    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
                    shown += escape;
                } else {
                    shown += c;
                }
        }
    }
    return shown;
}

}  // namespace gasort
