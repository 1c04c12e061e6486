#include "operators/crossover.h"

#include "population/colours.h"

namespace gasort {

namespace {

bool isGene(std::int32_t value) {
    return static_cast<std::uint32_t>(value) < static_cast<std::uint32_t>(kGenes);
}

// VZOR ("pattern") marks the numbers the child holds, one bit per number.
std::uint32_t mark(std::int32_t J) { return std::uint32_t{1} << (J & 31); }

// The child's genes from position N on: the numbers of `rest` in its order that VZOR does not
// mark yet, each marked as it is taken, then the numbers still missing. A gene outside 0..9 (a
// parent that is not a permutation) is never used as a mark and never copied into the tail.
void fillTail(std::int32_t* genes, std::int32_t N, std::uint32_t VZOR, const T_SET& rest) {
    for (int I = 0; I < kGenes && N < kGenes; ++I) {
        const std::int32_t J = rest.D[I];
        if (isGene(J) && (VZOR & mark(J)) == 0) {
            VZOR |= mark(J);
            genes[N++] = J;
        }
    }
    // Only reached with a parent that is not a permutation: no tail position keeps a stale
    // value.
    for (std::int32_t J = 0; J < kGenes && N < kGenes; ++J) {
        if ((VZOR & mark(J)) == 0) {
            VZOR |= mark(J);
            genes[N++] = J;
        }
    }
}

// Builds the child in A[POCET+1] and makes it the new last individual. The genes are put
// together aside and written at once with their penalty, so the child record is only written
// within D[0]..D[9].
void appendChild(Store& store, const T_SET& head, const T_SET& rest, std::int32_t K) {
    store.POCET += 1;
    T_SET& child = *store.A[store.POCET];
    std::int32_t genes[kGenes];
    std::uint32_t VZOR = 0;
    for (std::int32_t I = 0; I <= K; ++I) {
        genes[I] = head.D[I];
        if (isGene(genes[I])) VZOR |= mark(genes[I]);
    }
    fillTail(genes, K + 1, VZOR, rest);
    setGenes(child, genes);
    child.C = colour::kChild;
}

// Marks the parents and draws the cut point, or returns -1 while the store is full.
std::int32_t startCrossover(Store& store, Generator& random, T_SET& F, T_SET& M) {
    if (store.POCET > kMaxParentsPopulation) return -1;
    F.C = parentMarked(F.C);
    M.C = parentMarked(M.C);
    return random.Random(8);
}

}  // namespace

std::int32_t CROSSOVER(Store& store, Generator& random, T_SET& F, T_SET& M) {
    const std::int32_t K = startCrossover(store, random, F, M);
    if (K >= 0) appendChild(store, F, M, K);
    return K;
}

bool CROSSOVER2(Store& store, Generator& random, T_SET& F, T_SET& M) {
    const std::int32_t K = startCrossover(store, random, F, M);
    if (K < 0) return false;
    appendChild(store, F, M, K);
    appendChild(store, M, F, K);
    return true;
}

}  // namespace gasort
