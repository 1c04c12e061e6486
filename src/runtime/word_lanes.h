#pragma once

#include <cstdint>
#include <cstring>

// Several 32-bit words handled by one instruction, as wide as the target's vector unit allows
// without asking for more than the target guarantees: SSE2 on every x86-64 (AVX2 when the build
// enables it), NEON on arm64, SIMD128 in WebAssembly built with it. Written with the vector
// types that GCC and Clang share, so one source serves all three; any other processor, or a
// build with GASORT_SCALAR_LANES, gets plain words, and the same code runs one word at a time.
namespace gasort::lanes {

#if defined(__AVX2__)
#define GASORT_LANE_BYTES 32
#elif defined(__SSE2__) || defined(__ARM_NEON) || defined(__wasm_simd128__)
#define GASORT_LANE_BYTES 16
#else
#define GASORT_LANE_BYTES 4
#endif

#if GASORT_LANE_BYTES > 4 && defined(__GNUC__) && !defined(GASORT_SCALAR_LANES)
// Operators act lane by lane, and a scalar operand stands for the same value in every lane.
typedef std::uint32_t Words __attribute__((vector_size(GASORT_LANE_BYTES)));
#else
using Words = std::uint32_t;
#endif
#undef GASORT_LANE_BYTES

template <class W>
constexpr int kLanesOf = static_cast<int>(sizeof(W) / sizeof(std::uint32_t));

// Unaligned loads and stores: every target here has them at full speed, and the twister reads
// its neighbours one word off the vector grid.
template <class W>
W load(const std::uint32_t* from) {
    W words;
    std::memcpy(&words, from, sizeof words);
    return words;
}

template <class W>
void store(std::uint32_t* to, W words) {
    std::memcpy(to, &words, sizeof words);
}

}  // namespace gasort::lanes
