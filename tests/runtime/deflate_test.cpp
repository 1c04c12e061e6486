// Raw DEFLATE both ways, as a link carries a session's script: what is written reads back the
// same, streams of every block kind written elsewhere are read, and no damaged stream is taken
// or read beyond its bounds.
#include "runtime/deflate.h"

#include <gtest/gtest.h>

#include <random>

#include "runtime/base64url.h"
#include "support/scratch.h"

namespace gasort {
namespace {

// Reads hex digits in pairs; a lone trailing digit is ignored because each pair needs i + 1 <
// size.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Expects a successful read of at most maxSize bytes, 1 MiB unless given, and returns the output.
std::string inflated(std::string_view stream, std::size_t maxSize = 1 << 20) {
    std::string out;
    std::string error;
    EXPECT_TRUE(inflateRaw(stream, maxSize, out, error)) << error;
    return out;
}

// Expects a refusal that leaves the output empty, and returns the reason.
std::string refusal(std::string_view stream, std::size_t maxSize = 1 << 20) {
    std::string out;
    std::string error;
    EXPECT_FALSE(inflateRaw(stream, maxSize, out, error));
    EXPECT_TRUE(out.empty());
    return error;
}

TEST(Deflate, WhatIsWrittenReadsBackTheSame) {
    const std::string script = test::readFile(std::string(GASORT_EXAMPLES) + "/manual.script");
    std::mt19937 random(7);
    std::string noise(5000, '\0');
    // Random bytes barely compress, so this case exercises literal-heavy output.
    for (char& c : noise) c = static_cast<char>(random());
    const std::string cases[] = {"",     "a",   std::string(100000, 'x'),
                                 script, noise, script + noise + script};
    for (const std::string& data : cases) EXPECT_EQ(inflated(deflateRaw(data)), data);
    // A script shrinks: its lines repeat words.
    EXPECT_LT(deflateRaw(script).size() * 5, script.size() * 3);
}

TEST(Deflate, ReadsStreamsOfEveryBlockKind) {
    // A dynamic-code block written by zlib at level 9.
    EXPECT_EQ(inflated(test::readFile(std::string(GASORT_TEST_DATA) + "/manual.script.deflate")),
              test::readFile(std::string(GASORT_EXAMPLES) + "/manual.script"));
    // A stored block, and a fixed-code block with matches, both from zlib.
    EXPECT_EQ(inflated(fromHex("011b00e4ff7265636f72642072756e2e6373760a636c69636b20224e6577220a")),
              "record run.csv\nclick \"New\"\n");
    // The expected text repeats the same lines three times, so the stream must carry matches
    // copying earlier output.
    EXPECT_EQ(inflated(fromHex("4bcec94cce5650f24b2d57e24ac66407e71795c467962871955416a42a04176"
                               "4e6b9a66496182a189962534d739d00")),
              [] {
                  std::string three;
                  for (int i = 0; i < 3; ++i) {
                      three +=
                          "click \"New\"\nclick \"New\"\nclick \"Sort_it\"\ntype SpinEdit1 25\n";
                  }
                  return three;
              }());
}

TEST(Deflate, RefusesDamagedStreams) {
    const std::string good = deflateRaw("click \"New\"\nclick \"New\"\n");
    // Both an empty stream and half of a good stream run out before the final block ends.
    EXPECT_EQ(refusal(""), "the stream is cut short");
    EXPECT_EQ(refusal(good.substr(0, good.size() / 2)), "the stream is cut short");
    // Any byte after the final block is refused rather than ignored.
    EXPECT_EQ(refusal(good + "x"), "bytes follow the last block");
    // A lone byte whose block header names a kind DEFLATE does not define.
    EXPECT_EQ(refusal("\x07"), "a block of an unknown kind");
    // A stored block carries its length twice, the second time as its ones' complement, and a
    // mismatch is refused.
    EXPECT_EQ(refusal(fromHex("0105000000")), "a stored block's length is damaged");
    // A match before the first byte: the fixed code's length 3 at distance 1, first thing.
    EXPECT_EQ(refusal(fromHex("0302")), "a match reaches before the start");
    // 5000 bytes exceed the 4096-byte limit, so the stream is refused, not cut to the limit.
    EXPECT_EQ(refusal(deflateRaw(std::string(5000, 'a')), 4096),
              "it would hold more than 4096 bytes");
}

// 3000 copies of a good stream each get random byte damage. Each must either read within the
// 4096-byte bound or be refused with a message.
TEST(Deflate, RandomDamageIsRefusedOrReadWithinItsBounds) {
    const std::string good =
        deflateRaw(test::readFile(std::string(GASORT_EXAMPLES) + "/manual.script"));
    std::mt19937 random(11);
    for (int i = 0; i < 3000; ++i) {
        std::string damaged = good;
        // 1 + random() % 4 gives between one and four edits per copy.
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        std::string out;
        std::string error;
        if (inflateRaw(damaged, 4096, out, error)) {
            EXPECT_LE(out.size(), 4096u);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// Base64url uses '-' and '_' and writes no padding, though "Zm8=" shows padding is accepted when
// reading.
TEST(Base64Url, BothWaysAndRefusals) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"\xfb\xff", "-_8"}};
    for (const auto& c : cases) {
        EXPECT_EQ(toBase64Url(c.bytes), c.text);
        std::string bytes;
        EXPECT_TRUE(fromBase64Url(c.text, bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
    std::string bytes;
    EXPECT_TRUE(fromBase64Url("Zm8=", bytes));
    EXPECT_EQ(bytes, "fo");
    // The refusals are the standard alphabet's '+' and '/', lengths of 1 or 5 that cannot end a
    // group, and a space.
    for (const char* bad : {"Zm9v+", "Zm/v", "Z", "Zm9vZ", "Zm 9v"}) {
        EXPECT_FALSE(fromBase64Url(bad, bytes)) << bad;
    }
}

}  // namespace
}  // namespace gasort
