/*
 * Maps component names to a one-line description of what each control does, for the controls
 * listing. Lookup is a linear search of a fixed table of literal pairs.
 */
#include "lab/replay/control_purposes.h"

#include <utility>

namespace gasort {

namespace {

// Pairs of component name and purpose. The views refer to string literals, so they stay valid for
// the whole program and controlPurpose can return them without copying. A name must match a
// control's component name exactly for its line to show. If a name were listed twice, only its
// first entry would ever be returned.
constexpr std::pair<std::string_view, std::string_view> kPurposes[] = {
    {"Button1", "a fresh random population of the creation size; elitism off, a random pair"},
    {"Button2",
     "tournament run: per cycle SpinEdit3 x Tournament4 + Crossover, SpinEdit7 x "
     "Tournament 2 & M, a record line; SpinEdit8 cycles"},
    {"Button3", "orders the population by penalty E (best first)"},
    {"Button4", "breeds \"repeat:\" pairs by rank selection with the force (FloatSpinEdit1)"},
    {"Button5", "Mutate1: exchanges two genes of individual A (\"No:\")"},
    {"Button6", "Mutate2: reverses A (\"No:\") read as a ring from a random point"},
    {"Button7", "sorts and keeps the best (creation size) individuals"},
    {"Button8",
     "roulette run of SpinEdit6 cycles: sort, record, mutate if \"Mut.,\", breed by "
     "rank"},
    {"Button9", "removes the worse of A (\"No:\") and B (\"No B:\")"},
    {"Button10", "four random individuals, two duels; losers removed, winners crossed"},
    {"Button11", "a random pair of different individuals into \"No:\" and \"No B:\""},
    {"Button12", "two random individuals; the worse is mutated"},
    {"Button13", "order crossover of A and B into one child; the cut point shows below the count"},
    {"Button14", "shuffles the population (stops showing the elite)"},
    {"Button15", "order crossover of A and B into two children"},
    {"BitBtn1",
     "opens a record file (one line per cycle of do_Roulette and do_T), or closes the "
     "open one"},
    {"SpinEdit1", "creation size: how many \"New\" makes and \"Best10\" keeps"},
    {"SpinEdit2", "crossovers of \"Crossover\" (do_Roulette sets it)"},
    {"SpinEdit3", "Tournament4 + Crossover steps per cycle of do_T"},
    {"SpinEdit4", "individual A, by slot (0 is the elite slot while elitism is on)"},
    {"SpinEdit5", "individual B, by slot"},
    {"SpinEdit6", "cycles of do_Roulette (\"repeat ... x\")"},
    {"SpinEdit7", "Tournament 2 & M steps per cycle of do_T"},
    {"SpinEdit8", "cycles of do_T"},
    {"FloatSpinEdit1",
     "force (\"priority\"): how strongly rank selection favours the better "
     "individuals, 1.01 to 10"},
    {"CheckBox1", "whether do_Roulette mutates in each cycle"},
    {"CheckBox2", "whether \"Crossover\" removes the old generation (do_Roulette ticks it)"},
    {"CheckBox3", "elitism: keeps a copy of the best individual in slot 0"},
    {"TrackBar1", "M1 : M2 ratio; read by no operation, moving it ticks \"Mut.,\""},
    {"TrackBar2",
     "intensity: mutations per do_Roulette cycle and the chance of Mutate2 over "
     "Mutate1; from 20 up it ticks \"Mut.,\""},
};

}  // namespace

// Compares the name with each entry in order and returns the first match. An unknown name returns
// an empty view, which controlsListing takes as having no purpose line.
std::string_view controlPurpose(std::string_view component) {
    for (const auto& [name, purpose] : kPurposes) {
        if (name == component) return purpose;
    }
    return {};
}

}  // namespace gasort
