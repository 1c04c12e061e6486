/*
 * Converts bytes to unpadded base64url text and back. A shift register takes in 8 bits per byte
 * and gives out 6 bits per character, and decoding runs the other way.
 */
#include "runtime/base64url.h"

#include <cstdint>

namespace gasort {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

}  // namespace

std::string toBase64Url(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : bytes) {
        group = (group << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(kAlphabet[(group >> bits) & 0x3F]);
        }
    }
    // The 2 or 4 bits left over are padded with zeros on the right, so 1 byte gives 2 characters,
    // 2 bytes give 3 and 3 bytes give 4.
    if (bits > 0) text.push_back(kAlphabet[(group << (6 - bits)) & 0x3F]);
    return text;
}

bool fromBase64Url(std::string_view text, std::string& bytes) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    bytes.clear();
    // A length of 4n + 1 leaves one character of 6 bits, too few for a byte. Every other remainder
    // decodes.
    if (text.size() % 4 == 1) return false;
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = valueOf(c);
        if (value < 0) return false;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((group >> bits) & 0xFF));
        }
    }
    // Fewer than 8 bits left at the end are the encoder's zero padding; they are dropped without
    // being checked.
    return true;
}

}  // namespace gasort
