#include "evolution/ranked_generation.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "evolution/rank_table_format.h"
#include "evolution/rank_tables.h"
#include "runtime/errors.h"
#include "runtime/extended.h"

namespace gasort {

bool forceInRange(double Q) {
    // 1.01 in extended precision lies below the double nearest to 1.01, so that one passes.
    static const Extended kLeast = Extended(101) / Extended(100);
    return !(Extended(Q) < kLeast || Q > 10.0);
}

RankDraw::RankDraw(double Q, std::int32_t POCET) : POCET_(POCET) {
    assert(POCET >= 0 && POCET < rank_table_format::kCounts);
    const std::optional<int> force = forceHundredths(Q);
    if (!force) throw std::logic_error("the force is not one of 1.01, 1.02, ..., 10.00");
    const ForceTable& table = rankTable(*force);
    if (static_cast<std::size_t>(POCET) >= table.bounds.size()) throw InvalidOperationError();
    thresholds_ = table.thresholds;
    n_ = table.bounds[static_cast<std::size_t>(POCET)];
    singlePlace_ = placeOf(1) == placeOf(n_);
}

std::int32_t RankDraw::placeOf(std::int64_t Y) const {
    const auto offset =
        std::upper_bound(thresholds_.begin(), thresholds_.end(), Y) - thresholds_.begin();
    return POCET_ - static_cast<std::int32_t>(offset);
}

ParentPlaces drawParents(const RankDraw& rank, Generator& random, bool ELITISM) {
    assert(!rank.singlePlace());
    ParentPlaces places{};
    do {
        places.N = rank.draw(random);
    } while (places.N == 0 && !ELITISM);
    do {
        places.M = rank.draw(random);
    } while (places.M == places.N || (places.M == 0 && !ELITISM));
    return places;
}

std::int32_t eraseCount(std::int32_t POCET, std::int32_t repetitions) {
    std::int32_t M = POCET - 2 * repetitions;
    if (POCET - M < 6) M = POCET - 6;
    return M;
}

void eraseFront(Store& store, std::int32_t M) {
    for (std::int32_t I = 1; I <= M; ++I) ODSTRAN(store, I);
}

}  // namespace gasort
