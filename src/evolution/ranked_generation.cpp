#include "evolution/ranked_generation.h"

#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "evolution/rank_table_format.h"
#include "evolution/rank_tables.h"
#include "runtime/errors.h"

namespace gasort {

bool forceInRange(double Q) {
    // The least force is 1.01 held in extended precision. It lies between the double nearest to
    // 1.01 and the double below that, so a double is below it exactly when it is below the
    // double 1.01, which therefore passes.
    return !(Q < kLeastForce || Q > 10.0);
}

RankDraw::RankDraw(double Q, std::int32_t POCET) : POCET_(POCET), n_(0), remainder_(1) {
    assert(POCET >= 0 && POCET < rank_table_format::kCounts);
    const std::optional<int> force = forceHundredths(Q);
    if (!force) throw std::logic_error("the force is not one of 1.01, 1.02, ..., 10.00");
    const ForceTable& table = rankTable(*force);
    if (static_cast<std::size_t>(POCET) >= table.bounds.size()) throw InvalidOperationError();
    thresholds_ = table.thresholds;
    index_ = &thresholdIndex(*force);
    n_ = table.bounds[static_cast<std::size_t>(POCET)];
    if (n_ > 0) remainder_ = ExactRemainder(n_);
    singlePlace_ = placeOf(1) == placeOf(n_);
}

std::int32_t RankDraw::placeOf(std::int64_t Y) const {
    // Every draw value lies in 1 .. n, where the index answers at once.
    if (Y >= 1 && Y < std::numeric_limits<std::int64_t>::max()) {
        return POCET_ - static_cast<std::int32_t>(index_->countAtOrBelow(Y));
    }
    return search(Y);
}

std::int32_t RankDraw::search(std::int64_t Y) const {
    // The number of thresholds at or below Y, by halving without branches.
    const std::int64_t* first = thresholds_.data();
    std::size_t count = thresholds_.size();
    while (count > 1) {
        const std::size_t half = count / 2;
        first = first[half] <= Y ? first + half : first;
        count -= half;
    }
    const auto offset = (first - thresholds_.data()) + (count == 1 && *first <= Y ? 1 : 0);
    return POCET_ - static_cast<std::int32_t>(offset);
}

const RankDraw& RankDraws::of(double Q, std::int32_t POCET) {
    assert(POCET >= 0 && POCET < rank_table_format::kCounts);
    std::uint64_t force = 0;  // std::bit_cast is missing from some standard libraries
    std::memcpy(&force, &Q, sizeof force);
    if (force != force_) {
        for (auto& draw : byCount_) draw.reset();
        force_ = force;
    }
    auto& draw = byCount_[static_cast<std::size_t>(POCET)];
    if (!draw) draw.emplace(Q, POCET);
    return *draw;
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
