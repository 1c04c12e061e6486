#pragma once

#include <cstdint>

#include "runtime/word_lanes.h"

// The renewal of MT19937's 624 state words, several at a time. Word i becomes
// twist(word i, word i + 1, word i + 397), indices modulo 624, where a word below i already
// holds its new value. The nearest such dependence is 227 words back (word i + 397 for i from
// 227 on), so any group of up to 227 consecutive words can be computed together from loads of
// the state as it stands, and the result is word for word the one-at-a-time renewal.
namespace gasort::mt19937 {

constexpr int kWords = 624;
constexpr int kShift = 397;
constexpr int kReach = kWords - kShift;  // 227: how far back a new word's source lies

template <class W>
W twist(W current, W next, W far) {
    const W joined = (current & 0x80000000u) | (next & 0x7FFFFFFFu);
    return far ^ (joined >> 1) ^ ((0u - (joined & 1u)) & 0x9908B0DFu);
}

template <class W>
W temper(W y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
}

// Words first .. last - 1 from the word `far` places on (words not yet renewed, or renewed
// ones when far is negative); the tempered outputs beside them.
template <class W>
int renewRange(std::uint32_t* state, std::uint32_t* tempered, int first, int last, int far) {
    constexpr int kLanes = lanes::kLanesOf<W>;
    int i = first;
    for (; i + kLanes <= last; i += kLanes) {
        const W word = twist(lanes::load<W>(state + i), lanes::load<W>(state + i + 1),
                             lanes::load<W>(state + i + far));
        lanes::store(state + i, word);
        lanes::store(tempered + i, temper(word));
    }
    for (; i < last; ++i) {
        state[i] = twist(state[i], state[i + 1], state[i + far]);
        tempered[i] = temper(state[i]);
    }
    return i;
}

// Renews all 624 words and writes their 624 outputs to `tempered`, in the order they are
// drawn.
template <class W>
void renew(std::uint32_t* state, std::uint32_t* tempered) {
    static_assert(lanes::kLanesOf<W> <= kReach);
    renewRange<W>(state, tempered, 0, kReach, kShift);
    renewRange<W>(state, tempered, kReach, kWords - 1, -kReach);
    // The last word's neighbour is the first word, already renewed.
    state[kWords - 1] = twist(state[kWords - 1], state[0], state[kShift - 1]);
    tempered[kWords - 1] = temper(state[kWords - 1]);
}

}  // namespace gasort::mt19937
