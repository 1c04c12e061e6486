// The selected pair (SpinEdit4, SpinEdit5), its crossovers and the two mutations of the first.
#include <string>

#include "operators/crossover.h"
#include "operators/mutation.h"
#include "window/ga_unit1.h"

namespace gasort {

// Resets the roulette run's cycle count to 1, then, only for more than three individuals, draws
// the pair again until the two boxes differ. The comparison reads Value(), so it sees each number
// after its box clamped it to its bounds.
void TForm1::Button11Click() {
    SpinEdit6.setValue(1);
    if (store.POCET <= 3) return;
    do {
        if (store.ELITISM) {
            // Without the +1 of the other branch, this draw starts one place lower, matching the
            // lower bound of 0 that SET_ELITISM gives both selectors.
            SpinEdit4.setValue(random.Random(store.POCET + 1));
            SpinEdit5.setValue(random.Random(store.POCET + 1));
        } else {
            SpinEdit4.setValue(random.Random(store.POCET) + 1);
            SpinEdit5.setValue(random.Random(store.POCET) + 1);
        }
    } while (SpinEdit4.Value() == SpinEdit5.Value());
}

bool TForm1::selectedPair(std::int32_t& I, std::int32_t& J) const {
    I = SpinEdit4.Value();
    J = SpinEdit5.Value();
    // Index 0 never passes, even while elitism lets the selectors reach it, so the crossovers only
    // use places 1..POCET; with POCET 5, I=2 and J=5 pass, while I=J=3 does not.
    return I != J && I <= store.POCET && J <= store.POCET && I >= 1 && J >= 1;
}

void TForm1::Button13Click() {
    std::int32_t I = 0;
    std::int32_t J = 0;
    if (!selectedPair(I, J)) return;
    const std::int32_t K = CROSSOVER(store, random, *store.A[I], *store.A[J]);
    if (K >= 0) Label7.setCaption(std::to_string(K));
    ZOBRAZ_VSE();
}

void TForm1::Button15Click() {
    std::int32_t I = 0;
    std::int32_t J = 0;
    if (!selectedPair(I, J)) return;
    CROSSOVER2(store, random, *store.A[I], *store.A[J]);
    ZOBRAZ_VSE();
}

T_SET* TForm1::selectedForMutation() {
    const std::int32_t N = SpinEdit4.Value();
    return Store::inStore(N) ? store.A[N] : nullptr;
}

void TForm1::Button5Click() {
    T_SET* individual = selectedForMutation();
    if (individual == nullptr) return;
    mutateExchange(*individual, random);
    redrawAfterMutation(SpinEdit4.Value());
}

void TForm1::Button6Click() {
    T_SET* individual = selectedForMutation();
    if (individual == nullptr) return;
    mutateRingReversal(*individual, random);
    redrawAfterMutation(SpinEdit4.Value());
}

void TForm1::mutateChosen(std::int32_t intensity) {
    if (chooseMutation(random, intensity) == Mutation::RingReversal) {
        Button6Click();
    } else {
        Button5Click();
    }
}

}  // namespace gasort
