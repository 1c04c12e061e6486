// The three tournaments and the ranked crossover generation.
#include "evolution/ranked_generation.h"
#include "evolution/tournament.h"
#include "operators/crossover.h"
#include "population/ordering.h"
#include "window/ga_unit1.h"

namespace gasort {

void TForm1::Button9Click() {
    const std::int32_t X = SpinEdit4.Value();
    if (X > store.POCET) return;
    const std::int32_t Y = SpinEdit5.Value();
    if (Y > store.POCET) return;
    if (X == Y) return;
    // A selector whose bounds are equal keeps any value, also one below the store.
    if (X < 0 || Y < 0) return;
    eliminateWorse(store, X, Y);
    ZOBRAZ_VSE();
}

void TForm1::Button10Click() {
    if (store.POCET < kTournament4MinPopulation) return;
    tournament4Crossover(store, random);
    ZOBRAZ_VSE();
}

void TForm1::Button12Click() {
    if (store.POCET < kTournament2MinPopulation) return;
    SpinEdit4.setValue(tournament2Loser(store, random));
    mutateChosen(TrackBar2.Position());
    ZOBRAZ_VSE();
}

void TForm1::Button4Click() {
    if (store.POCET < 4) return;
    sortByPenalty(store, store.ELITISM ? kEliteSlot : 1, store.POCET);
    const std::int32_t R = SpinEdit2.Value();
    for (std::int32_t I = 1; I <= R; ++I) {
        const double Q = FloatSpinEdit1.Value();
        if (!forceInRange(Q)) return;
        const RankDraw& rank = rankDraws_.of(Q, store.POCET);
        if (rank.singlePlace()) {
            // No second parent can differ from the first: show the sorted population and stop.
            ZOBRAZ_VSE();
            return;
        }
        const ParentPlaces parents = drawParents(rank, random, store.ELITISM);
        CROSSOVER2(store, random, *store.A[parents.M], *store.A[parents.N]);
    }
    if (CheckBox2.Checked()) {
        const std::int32_t M = eraseCount(store.POCET, SpinEdit2.Value());
        if (M < 2) return;
        eraseFront(store, M);
    }
    ZOBRAZ_VSE();
}

}  // namespace gasort
