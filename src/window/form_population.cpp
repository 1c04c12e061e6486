// "New", "Sort_it", "Mix_it" and "Best10": making and ordering the population.
#include "population/ordering.h"
#include "window/ga_unit1.h"

namespace gasort {

void TForm1::Button1Click() {
    createPopulation(store, random, SpinEdit1.Value());
    STOP_ELITISM();
    ZOBRAZ_VSE();
    Button11Click();
}

void TForm1::Button3Click() {
    sortByPenalty(store, 1, store.POCET);
    ZOBRAZ_VSE();
}

void TForm1::Button14Click() {
    // Only the flag: the check box and the selectors' lower bound stay as they are.
    store.ELITISM = false;
    mixPopulation(store, random);
    ZOBRAZ_VSE();
}

void TForm1::Button7Click() {
    sortByPenalty(store, 1, store.POCET);
    if (SpinEdit1.Value() < store.POCET) store.POCET = SpinEdit1.Value();
    ZOBRAZ_VSE();
}

}  // namespace gasort
