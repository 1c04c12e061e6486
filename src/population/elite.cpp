/*
 * Scans the population for the lowest penalty and copies that individual's genes and penalty into
 * the elite slot, recolouring it as the elite.
 */
#include "population/elite.h"

#include "population/colours.h"

namespace gasort {

void copyBestToElite(Store& store) {
    std::int32_t EE = store.A[1]->E;
    std::int32_t EI = 1;
    for (std::int32_t I = 1; I <= store.POCET; ++I) {
        if (store.A[I]->E < EE) {
            EE = store.A[I]->E;
            EI = I;
        }
    }
    T_SET& elite = *store.A[kEliteSlot];
    for (int I = 0; I < kGenes; ++I) elite.D[I] = store.A[EI]->D[I];
    elite.E = store.A[EI]->E;
    elite.C = colour::kElite;
}

}  // namespace gasort
