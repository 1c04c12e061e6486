#include "evolution/tournament.h"

#include <cassert>
#include <initializer_list>

#include "operators/crossover.h"

namespace gasort {

namespace {

std::int32_t drawPlace(Store& store, Generator& random) { return random.Random(store.POCET) + 1; }

// Draws again until the place differs from all of `taken`.
std::int32_t drawNewPlace(Store& store, Generator& random,
                          std::initializer_list<std::int32_t> taken) {
    // With no place left the loop would never end.
    assert(store.POCET > static_cast<std::int32_t>(taken.size()));
    for (;;) {
        const std::int32_t place = drawPlace(store, random);
        bool isNew = true;
        for (std::int32_t t : taken) isNew = isNew && place != t;
        if (isNew) return place;
    }
}

// Removes the individual in place N and keeps `followers` naming the same individuals: a
// follower that named the last place is found in place N after the move.
void removeTracking(Store& store, std::int32_t N, std::initializer_list<std::int32_t*> followers) {
    const std::int32_t last = store.POCET;
    ODSTRAN(store, N);
    if (N >= last) return;
    for (std::int32_t* follower : followers) {
        if (*follower == last) *follower = N;
    }
}

}  // namespace

void eliminateWorse(Store& store, std::int32_t X, std::int32_t Y) {
    assert(X >= 0 && X <= store.POCET && Y >= 0 && Y <= store.POCET);
    ODSTRAN(store, store.A[X]->E > store.A[Y]->E ? X : Y);
}

void tournament4Crossover(Store& store, Generator& random) {
    assert(store.POCET >= kTournament4MinPopulation);
    const std::int32_t EA = drawPlace(store, random);
    const std::int32_t EB = drawNewPlace(store, random, {EA});
    const std::int32_t EC = drawNewPlace(store, random, {EA, EB});
    const std::int32_t ED = drawNewPlace(store, random, {EA, EB, EC});
    const bool firstLost = store.A[EA]->E > store.A[EB]->E;
    const std::int32_t E1 = firstLost ? EA : EB;
    std::int32_t P1 = firstLost ? EB : EA;
    const bool thirdLost = store.A[EC]->E > store.A[ED]->E;
    std::int32_t E2 = thirdLost ? EC : ED;
    std::int32_t P2 = thirdLost ? ED : EC;
    removeTracking(store, E1, {&E2, &P1, &P2});
    removeTracking(store, E2, {&P1, &P2});
    CROSSOVER2(store, random, *store.A[P1], *store.A[P2]);
}

std::int32_t tournament2Loser(Store& store, Generator& random) {
    assert(store.POCET >= kTournament2MinPopulation);
    const std::int32_t EA = drawPlace(store, random);
    const std::int32_t EB = drawNewPlace(store, random, {EA});
    return store.A[EA]->E > store.A[EB]->E ? EA : EB;
}

}  // namespace gasort
