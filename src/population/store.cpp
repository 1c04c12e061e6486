#include "population/store.h"

namespace gasort {

Store::Store() : records_{} {
    for (int II = 0; II < kStoreSize; ++II) A[II] = &records_[II];
}

// Scalar on purpose: EVAL_E runs right after the genes were written one by one, and the wide
// loads of a vectorised loop cannot take their values from those pending narrow writes (each
// such load waits for the writes to reach the cache), which made it three times slower there.
// (clang, which builds the WebAssembly core, has no such attribute and there no vector unit.)
#if defined(__clang__)
#define SCALAR_LOOPS
#else
#define SCALAR_LOOPS [[gnu::optimize("no-tree-vectorize")]]
#endif
SCALAR_LOOPS void EVAL_E(T_SET& CO) {
    std::int32_t X = 0;
    for (int I = 0; I <= 8; ++I) {
        if (CO.D[I + 1] > CO.D[I]) X += 10 + I;
    }
    CO.E = X;
}

void ODSTRAN(Store& store, std::int32_t N) {
    if (N < store.POCET) *store.A[N] = *store.A[store.POCET];
    store.POCET -= 1;
}

}  // namespace gasort
