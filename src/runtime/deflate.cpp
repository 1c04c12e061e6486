/*
 * Writes and reads raw DEFLATE streams. deflateRaw sends every byte through MatchFinder, which
 * looks back along hash chains for the longest earlier repeat. It writes each literal or match as
 * fixed-code symbols through BitWriter, all in one final block. inflateRaw runs an Inflater over a
 * BitReader block by block: stored blocks are copied, and fixed or dynamic blocks get canonical
 * Huffman tables that decodeSymbol walks one bit at a time. Output grows in the caller's string
 * under a size cap, and any failure clears it.
 */
#include "runtime/deflate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gasort {

namespace {

// Huffman tables count codes for lengths 0 to kMaxBits, so every code length must stay within 15.
constexpr int kMaxBits = 15;  // the longest code of any table
// The farthest distance code, 24577 plus 13 extra bits, reaches exactly this far, so a match may
// be up to kWindow bytes back.
constexpr std::size_t kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;

// Where each length and distance code starts, and how many extra bits follow it.
constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                    15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
// The last length code stands for 258 alone, so it takes no extra bits.
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                      4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                      9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// ---- Writing -----------------------------------------------------------------------------

class BitWriter {
public:
    // `count` bits of `value`, lowest first.
    void bits(std::uint32_t value, int count) {
        // buffer_ holds fewer than 8 bits between calls, so up to 32 new bits always fit. `value`
        // must have no bits at or above `count`, or they would be ORed into the bits that follow.
        buffer_ |= static_cast<std::uint64_t>(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    // A Huffman code, whose first bit is its highest.
    void code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        // DEFLATE sends a Huffman code from its highest bit and every other field from its lowest,
        // so the code is reversed first: 110 of length 3 becomes 011.
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        bits(reversed, length);
    }
    std::string finish() {
        // The last partial byte is padded with zero bits.
        if (filled_ > 0) out_.push_back(static_cast<char>(buffer_ & 0xFF));
        return std::move(out_);
    }

private:
    std::string out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// A literal or length symbol in the fixed code.
void fixedSymbol(BitWriter& out, int symbol) {
    // The fixed literal and length code: symbols 0 to 143 take 8 bits from 0x30, 144 to 255 take 9
    // bits from 0x190, 256 to 279 take 7 bits from 0, and 280 to 287 take 8 bits from 0xC0.
    if (symbol < 144) {
        out.code(0x30 + static_cast<std::uint32_t>(symbol), 8);
    } else if (symbol < 256) {
        out.code(0x190 + static_cast<std::uint32_t>(symbol - 144), 9);
    } else if (symbol < 280) {
        out.code(static_cast<std::uint32_t>(symbol - 256), 7);
    } else {
        out.code(0xC0 + static_cast<std::uint32_t>(symbol - 280), 8);
    }
}

template <typename Bases>
int codeOf(const Bases& bases, int value) {
    // Finds the last base not above `value`. Length 12 lies between bases 11 and 13, so it is code
    // 8 with one extra bit of value 1. Distance 100 is code 13, base 97, with 6 extra bits holding
    // 3.
    int code = 0;
    while (code + 1 < static_cast<int>(bases.size()) &&
           bases[static_cast<std::size_t>(code + 1)] <= value) {
        ++code;
    }
    return code;
}

void writeMatch(BitWriter& out, int length, int distance) {
    const int lengthCode = codeOf(kLengthBase, length);
    fixedSymbol(out, 257 + lengthCode);
    out.bits(static_cast<std::uint32_t>(length - kLengthBase[static_cast<std::size_t>(lengthCode)]),
             kLengthExtra[static_cast<std::size_t>(lengthCode)]);
    const int distanceCode = codeOf(kDistanceBase, distance);
    // In a fixed block each distance code is sent as itself in 5 bits.
    out.code(static_cast<std::uint32_t>(distanceCode), 5);
    out.bits(static_cast<std::uint32_t>(distance -
                                        kDistanceBase[static_cast<std::size_t>(distanceCode)]),
             kDistanceExtra[static_cast<std::size_t>(distanceCode)]);
}

// The longest earlier match of the bytes at `at`, through the chain of earlier places with the
// same three bytes; 0 when none of kMinMatch bytes.
struct Match {
    int length = 0;
    int distance = 0;
};

class MatchFinder {
public:
    // head_ holds the newest position of each hash and previous_ the one before it with the same
    // hash; -1 ends a chain.
    explicit MatchFinder(std::string_view data)
        : data_(data), head_(kHashSize, -1), previous_(data.size(), -1) {}

    Match find(std::size_t at) const {
        Match best;
        // Fewer than three bytes left cannot form a match, and hashAt reads three bytes.
        if (at + kMinMatch > data_.size()) return best;
        const std::size_t limit = std::min<std::size_t>(kMaxMatch, data_.size() - at);
        // Only positions already inserted are on the chains, so each candidate lies before `at`. A
        // hash collision just measures a short length, which is then dropped below.
        int candidate = head_[hashAt(at)];
        for (int tries = 0; candidate >= 0 && tries < kMaxChain; ++tries) {
            const auto from = static_cast<std::size_t>(candidate);
            // Chains run from newest to oldest, so once one candidate is too far, every later one
            // is farther still.
            if (at - from > kWindow) break;
            std::size_t length = 0;
            while (length < limit && data_[from + length] == data_[at + length]) ++length;
            // Strictly longer only: among equal lengths the first found, which is the nearest, is
            // kept.
            if (static_cast<int>(length) > best.length) {
                best = {static_cast<int>(length), static_cast<int>(at - from)};
                if (length == limit) break;
            }
            candidate = previous_[from];
        }
        // Collisions and short repeats can give lengths of 1 or 2, which no length code can hold.
        if (best.length < kMinMatch) best = {};
        return best;
    }

    void insert(std::size_t at) {
        if (at + kMinMatch > data_.size()) return;
        const std::size_t hash = hashAt(at);
        previous_[at] = head_[hash];
        head_[hash] = static_cast<int>(at);
    }

private:
    static constexpr std::size_t kHashBits = 15;
    static constexpr std::size_t kHashSize = std::size_t{1} << kHashBits;
    // At most 256 candidates per position bound the work, at the cost of sometimes missing a
    // longer match further back.
    static constexpr int kMaxChain = 256;

    std::size_t hashAt(std::size_t at) const {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at + i]));
        };
        const std::uint32_t three = byte(0) | byte(1) << 8 | byte(2) << 16;
        // Multiplies the three bytes and keeps the top kHashBits bits of the 32-bit product as the
        // bucket.
        return (three * 2654435761u) >> (32 - kHashBits);
    }

    std::string_view data_;
    std::vector<int> head_;
    std::vector<int> previous_;
};

// ---- Reading -----------------------------------------------------------------------------

class BitReader {
public:
    explicit BitReader(std::string_view in) : in_(in) {}

    // `count` bits, lowest first; false when the stream ends first.
    bool bits(int count, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            // Bits come from each byte lowest first. byte_ only moves forward past a byte already
            // read, so it never passes the end.
            if (byte_ >= in_.size()) return false;
            const auto bit = (static_cast<unsigned char>(in_[byte_]) >> bit_) & 1u;
            value |= static_cast<std::uint32_t>(bit) << i;
            if (++bit_ == 8) {
                bit_ = 0;
                ++byte_;
            }
        }
        return true;
    }
    // A stored block's length starts on a byte boundary, so the unread bits of the current byte
    // are skipped.
    void alignToByte() {
        if (bit_ != 0) {
            bit_ = 0;
            ++byte_;
        }
    }
    bool bytes(std::size_t count, std::string& out) {
        // byte_ never exceeds the input size, so this subtraction cannot wrap.
        if (in_.size() - byte_ < count) return false;
        out.append(in_.substr(byte_, count));
        byte_ += count;
        return true;
    }
    // Whether only the padding bits of the last byte are left.
    bool atEnd() const { return byte_ == in_.size() || (byte_ + 1 == in_.size() && bit_ != 0); }

private:
    std::string_view in_;
    std::size_t byte_ = 0;
    int bit_ = 0;
};

// A canonical Huffman code as counts of codes per length and symbols in code order.
struct Huffman {
    // count[0] collects unused symbols and is never read while decoding.
    std::array<std::uint16_t, kMaxBits + 1> count{};
    std::vector<std::uint16_t> symbol;
};

// Builds the code of `lengths` (0: unused symbol). False for lengths that give more codes
// than the bits can hold.
bool buildHuffman(const std::uint8_t* lengths, std::size_t symbols, Huffman& h) {
    h.count.fill(0);
    for (std::size_t s = 0; s < symbols; ++s) ++h.count[lengths[s]];
    // `left` counts the codes still free at each length. It doubles per bit and loses that
    // length's codes. For lengths {1, 1, 1}: 2 - 3 = -1, so the code is refused. A code with codes
    // still free is accepted.
    int left = 1;
    for (int length = 1; length <= kMaxBits; ++length) {
        left = left * 2 - h.count[static_cast<std::size_t>(length)];
        if (left < 0) return false;
    }
    // offset[n] is where the codes of length n start in `symbol`, which puts the symbols in
    // canonical order: by length, then by symbol number.
    std::array<std::uint16_t, kMaxBits + 2> offset{};
    for (int length = 1; length <= kMaxBits; ++length) {
        offset[static_cast<std::size_t>(length + 1)] = static_cast<std::uint16_t>(
            offset[static_cast<std::size_t>(length)] + h.count[static_cast<std::size_t>(length)]);
    }
    h.symbol.assign(symbols, 0);
    for (std::size_t s = 0; s < symbols; ++s) {
        if (lengths[s] != 0) h.symbol[offset[lengths[s]]++] = static_cast<std::uint16_t>(s);
    }
    return true;
}

constexpr int kCutShort = -2;
constexpr int kNoSymbol = -1;

// The next symbol of code `h`; kCutShort for a stream that ends first, kNoSymbol for a code no
// symbol has.
int decodeSymbol(BitReader& in, const Huffman& h) {
    int code = 0;
    int first = 0;
    int index = 0;
    // `code` holds the bits read so far, `first` the first code of the current length and `index`
    // where that length's symbols start. With lengths A 2, B 1, C 3, D 3, the codes are B 0, A 10,
    // C 110, D 111. Reading 1 then 0 gives code 2 with first 2, so the result is symbol[1 + 2 -
    // 2], which is A.
    for (int length = 1; length <= kMaxBits; ++length) {
        std::uint32_t bit = 0;
        if (!in.bits(1, bit)) return kCutShort;
        code |= static_cast<int>(bit);
        const int count = h.count[static_cast<std::size_t>(length)];
        if (code - count < first) return h.symbol[static_cast<std::size_t>(index + code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    // Fifteen bits without a match happen only in a code that leaves some bit patterns free.
    return kNoSymbol;
}

std::string symbolProblem(int symbol) {
    return symbol == kCutShort ? "the stream is cut short" : "a damaged code";
}

class Inflater {
public:
    Inflater(std::string_view stream, std::size_t maxSize, std::string& out)
        : in_(stream), maxSize_(maxSize), out_(out) {}

    // Each block starts with 3 bits: bit 0 marks the final block and the other two give its kind.
    // Kind 3 is refused.
    std::string run() {
        for (bool last = false; !last;) {
            std::uint32_t header = 0;
            if (!in_.bits(3, header)) return "the stream is cut short";
            last = (header & 1u) != 0;
            std::string problem;
            switch (header >> 1) {
                case 0: problem = stored(); break;
                case 1: problem = fixed(); break;
                case 2: problem = dynamic(); break;
                default: problem = "a block of an unknown kind"; break;
            }
            if (!problem.empty()) return problem;
        }
        // Only the zero padding of the last byte may follow the final block.
        if (!in_.atEnd()) return "bytes follow the last block";
        return {};
    }

private:
    std::string stored() {
        in_.alignToByte();
        std::uint32_t length = 0;
        std::uint32_t complement = 0;
        if (!in_.bits(16, length) || !in_.bits(16, complement)) return "the stream is cut short";
        // The 16-bit length is followed by its ones' complement, and the two must agree.
        if ((length ^ 0xFFFFu) != complement) return "a stored block's length is damaged";
        // The size limit is checked before any copying, whether or not the bytes are present.
        if (out_.size() + length > maxSize_) return tooLarge();
        if (!in_.bytes(length, out_)) return "the stream is cut short";
        return {};
    }

    std::string fixed() {
        // The fixed code lengths. Literal symbols 286 and 287 get codes but are refused as lengths
        // in copyMatch. Only 30 distance symbols are built, so the two spare 5-bit codes decode to
        // no symbol.
        std::array<std::uint8_t, 288 + 30> lengths{};
        for (std::size_t s = 0; s < 288; ++s) {
            lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        }
        for (std::size_t s = 288; s < lengths.size(); ++s) lengths[s] = 5;
        Huffman literals;
        Huffman distances;
        // These length sets never oversubscribe, so the results of buildHuffman are not checked.
        buildHuffman(lengths.data(), 288, literals);
        buildHuffman(lengths.data() + 288, 30, distances);
        return codes(literals, distances);
    }

    std::string dynamic() {
        std::uint32_t literalCount = 0;
        std::uint32_t distanceCount = 0;
        std::uint32_t lengthCodeCount = 0;
        if (!in_.bits(5, literalCount) || !in_.bits(5, distanceCount) ||
            !in_.bits(4, lengthCodeCount)) {
            return "the stream is cut short";
        }
        // The counts are stored less their minimums. Five bits could reach 288 literals and 32
        // distances, which the next check refuses.
        literalCount += 257;
        distanceCount += 1;
        lengthCodeCount += 4;
        if (literalCount > 286 || distanceCount > 30) return "a block has too many codes";
        // The order in which the format sends the lengths of the code-length code; those not sent
        // stay 0.
        static constexpr std::array<std::uint8_t, 19> kOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                             11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 19> lengthLengths{};
        for (std::uint32_t i = 0; i < lengthCodeCount; ++i) {
            std::uint32_t length = 0;
            if (!in_.bits(3, length)) return "the stream is cut short";
            lengthLengths[kOrder[i]] = static_cast<std::uint8_t>(length);
        }
        Huffman lengthCode;
        if (!buildHuffman(lengthLengths.data(), 19, lengthCode)) return "a damaged code";
        std::array<std::uint8_t, 286 + 30> lengths{};
        // Literal and distance lengths are read as one run, so a repeat may carry over from one
        // table into the other.
        if (std::string problem = codeLengths(lengthCode, literalCount + distanceCount, lengths);
            !problem.empty()) {
            return problem;
        }
        // Without a code for the end symbol 256, the block could never end.
        if (lengths[256] == 0) return "a block without an end";
        Huffman literals;
        Huffman distances;
        if (!buildHuffman(lengths.data(), literalCount, literals) ||
            !buildHuffman(lengths.data() + literalCount, distanceCount, distances)) {
            return "a damaged code";
        }
        return codes(literals, distances);
    }

    std::string codeLengths(const Huffman& lengthCode, std::uint32_t total,
                            std::array<std::uint8_t, 286 + 30>& lengths) {
        for (std::uint32_t i = 0; i < total;) {
            const int symbol = decodeSymbol(in_, lengthCode);
            if (symbol < 0) return symbolProblem(symbol);
            // Symbols 0 to 15 are lengths. 16 repeats the previous length 3 to 6 times, 17 writes
            // 3 to 10 zeros and 18 writes 11 to 138 zeros; for example, 18 with extra bits 127
            // gives 138 zeros.
            if (symbol < 16) {
                lengths[i++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            std::uint32_t times = 0;
            bool read = false;
            if (symbol == 16) {
                if (i == 0) return "a damaged code";
                repeated = lengths[i - 1];
                read = in_.bits(2, times);
                times += 3;
            } else if (symbol == 17) {
                read = in_.bits(3, times);
                times += 3;
            } else {
                read = in_.bits(7, times);
                times += 11;
            }
            if (!read) return "the stream is cut short";
            // A repeat may not run past the lengths the header announced.
            if (i + times > total) return "a damaged code";
            while (times-- > 0) lengths[i++] = repeated;
        }
        return {};
    }

    std::string codes(const Huffman& literals, const Huffman& distances) {
        for (;;) {
            const int symbol = decodeSymbol(in_, literals);
            if (symbol < 0) return symbolProblem(symbol);
            if (symbol < 256) {
                // Checked before each byte, so the output never grows beyond maxSize_.
                if (out_.size() >= maxSize_) return tooLarge();
                out_.push_back(static_cast<char>(symbol));
                continue;
            }
            // Symbol 256 ends the block; run then reads the next block's header.
            if (symbol == 256) return {};
            if (std::string problem = copyMatch(symbol - 257, distances); !problem.empty()) {
                return problem;
            }
        }
    }

    std::string copyMatch(int lengthCode, const Huffman& distances) {
        // Length symbols 286 and 287 give codes 29 and 30, outside the table.
        if (lengthCode >= static_cast<int>(kLengthBase.size())) return "a damaged code";
        std::uint32_t extra = 0;
        if (!in_.bits(kLengthExtra[static_cast<std::size_t>(lengthCode)], extra)) {
            return "the stream is cut short";
        }
        const std::size_t length = kLengthBase[static_cast<std::size_t>(lengthCode)] + extra;
        const int distanceCode = decodeSymbol(in_, distances);
        if (distanceCode < 0) return symbolProblem(distanceCode);
        if (distanceCode >= static_cast<int>(kDistanceBase.size())) return "a damaged code";
        if (!in_.bits(kDistanceExtra[static_cast<std::size_t>(distanceCode)], extra)) {
            return "the stream is cut short";
        }
        const std::size_t distance = kDistanceBase[static_cast<std::size_t>(distanceCode)] + extra;
        // out_ holds the output of every earlier block, so a match may reach back across blocks
        // but never before the first byte.
        if (distance > out_.size()) return "a match reaches before the start";
        if (out_.size() + length > maxSize_) return tooLarge();
        const std::size_t from = out_.size() - distance;
        // Copies by index one byte at a time, because push_back may move the buffer. When the
        // length exceeds the distance, the copy repeats itself: distance 1 and length 5 write the
        // last byte five times.
        for (std::size_t i = 0; i < length; ++i) out_.push_back(out_[from + i]);
        return {};
    }

    std::string tooLarge() const {
        return "it would hold more than " + std::to_string(maxSize_) + " bytes";
    }

    BitReader in_;
    std::size_t maxSize_;
    std::string& out_;
};

}  // namespace

std::string deflateRaw(std::string_view data) {
    BitWriter out;
    out.bits(1, 1);  // the last block
    out.bits(1, 2);  // of the fixed codes
    MatchFinder matches(data);
    for (std::size_t at = 0; at < data.size();) {
        const Match match = matches.find(at);
        if (match.length == 0) {
            // The unsigned char cast keeps bytes above 127 as literal symbols 128 to 255 rather
            // than negative numbers.
            fixedSymbol(out, static_cast<unsigned char>(data[at]));
            matches.insert(at++);
            continue;
        }
        writeMatch(out, match.length, match.distance);
        // Each position the match covers is inserted too, so later bytes can match inside it.
        for (int i = 0; i < match.length; ++i) matches.insert(at++);
    }
    // Symbol 256 ends the only block.
    fixedSymbol(out, 256);
    return out.finish();
}

bool inflateRaw(std::string_view stream, std::size_t maxSize, std::string& out,
                std::string& error) {
    out.clear();
    error = Inflater(stream, maxSize, out).run();
    // On failure the partial output is cleared, so the caller never receives a part of the data.
    if (!error.empty()) out.clear();
    return error.empty();
}

}  // namespace gasort
