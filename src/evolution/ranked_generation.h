#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "evolution/rank_table_format.h"
#include "evolution/threshold_index.h"
#include "population/store.h"
#include "runtime/exact_remainder.h"
#include "runtime/random.h"

namespace gasort {

// The range of the evolutionary force, the ratio between the weights of neighbouring places.
bool forceInRange(double Q);
constexpr double kLeastForce = 1.01;

// Rank selection over the places 0..POCET with weights Q^0 (last place) .. growing towards
// the better places. Built for one repetition: the population size it ranks is fixed.
class RankDraw {
public:
    // Takes the weight sum S rounded to the 64-bit integer n; fails with the floating-point
    // error when S does not fit. Q must be one of the forces the force box can hold, 1.01 to
    // 10.00 in hundredths (a value that passed forceInRange always is); any other is refused
    // with std::logic_error, as no table holds it.
    RankDraw(double Q, std::int32_t POCET);

    std::int64_t bound() const { return n_; }

    // The place that the draw value Y (1..n) maps to.
    std::int32_t placeOf(std::int64_t Y) const;

    // One draw from the generator (two outputs): the place of Random(n) + 1.
    std::int32_t draw(Generator& random) const {
        const std::int64_t value = random.longValue();
        return placeOf((n_ > 0 ? remainder_.of(value) : 0) + 1);
    }

    // True when every draw names the same place, so no second parent can be found.
    bool singlePlace() const { return singlePlace_; }

private:
    std::int32_t search(std::int64_t Y) const;

    std::span<const std::int64_t> thresholds_;  // of the force, see ForceTable
    const ThresholdIndex* index_;               // the same thresholds, for Y >= 1
    std::int32_t POCET_;
    std::int64_t n_;
    ExactRemainder remainder_;  // Random(n_) from its value
    bool singlePlace_;
};

// The rank draws of one force by population count. The repetitions of a crossover generation
// rank POCET, POCET + 2, ... and a roulette run goes through the same counts in every cycle,
// so each draw is looked up once per force instead of once per repetition. A draw whose weight
// sum does not fit is not kept, so asking again fails again.
class RankDraws {
public:
    const RankDraw& of(double Q, std::int32_t POCET);

private:
    std::uint64_t force_ = 0;  // the bits of the force the kept draws belong to
    std::array<std::optional<RankDraw>, rank_table_format::kCounts> byCount_;
};

// Draws the two parents of one repetition: the first anew while it names the elite slot
// without elitism, the second anew while it names the first's place or, without elitism,
// the elite slot. Needs two eligible places (see RankDraw::singlePlace).
struct ParentPlaces {
    std::int32_t N;
    std::int32_t M;
};
ParentPlaces drawParents(const RankDraw& rank, Generator& random, bool ELITISM);

// How many of the old generation the erase step removes: everything in front of the
// children, but never fewer than six survivors. Below 2 nothing is removed.
std::int32_t eraseCount(std::int32_t POCET, std::int32_t repetitions);

// Removes places 1..M; each removal fills its place with the last individual of the moment.
void eraseFront(Store& store, std::int32_t M);

}  // namespace gasort
