#include "population/store.h"

namespace gasort {

Store::Store() : records_{} {
    for (int II = 0; II < kStoreSize; ++II) A[II] = &records_[II];
}

void EVAL_E(T_SET& CO) {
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
