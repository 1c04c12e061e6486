#include "evolution/ranked_generation.h"

#include <bit>
#include <cassert>
#include <cmath>

#include "runtime/extended.h"

namespace gasort {

bool forceInRange(double Q) {
    // 1.01 in extended precision lies below the double nearest to 1.01, so that one passes.
    return !(static_cast<Extended>(Q) < 1.01L || Q > 10.0);
}

RankDraw::RankDraw(double Q, std::int32_t POCET)
    : QMinusOne_(static_cast<Extended>(Q) - 1),
      lnQ_(std::log(static_cast<Extended>(Q))),
      POCET_(POCET) {
    const double S = static_cast<double>((std::exp(POCET * lnQ_) - 1) / QMinusOne_);
    n_ = roundHalfEven(S);
    singlePlace_ = placeOf(1) == placeOf(n_);
}

const RankDraw& RankDraws::of(double Q, std::int32_t POCET) {
    const auto force = std::bit_cast<std::uint64_t>(Q);
    if (force != force_) {
        for (auto& draw : byCount_) draw.reset();
        force_ = force;
    }
    if (POCET < 0 || static_cast<std::size_t>(POCET) >= byCount_.size()) {
        return other_.emplace(Q, POCET);
    }
    auto& draw = byCount_[static_cast<std::size_t>(POCET)];
    if (!draw) draw.emplace(Q, POCET);
    return *draw;
}

std::int32_t RankDraw::placeOf(std::int64_t Y) const {
    const auto y = static_cast<Extended>(static_cast<double>(Y));
    double X = static_cast<double>(std::log(QMinusOne_ * y) / lnQ_);
    if (X < 0) X = 0;
    return POCET_ - static_cast<std::int32_t>(roundHalfEven(X));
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
