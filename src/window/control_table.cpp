/*
 * Holds one constant array with a row for each component of the window: its caption, kind, the
 * form member that models it, the form method a click or change calls, and the name and sentence
 * used by screen readers and the help. A second array pairs three spin boxes with the fixed-text
 * labels that name them. The lookups walk these arrays linearly. shownCaption falls back from a
 * row's caption to its naming label's caption, and accessibleName falls back from the row's name
 * to that shown caption. rowOf turns a row's address back into its index, so it needs a reference
 * into this array, not a copy.
 */
#include "window/control_table.h"

#include <array>
#include <cassert>

namespace gasort {

namespace {

using K = ControlKind;
using F = TForm1;

// Adding a control: a row here and its widget, of the same name, in resources/ga_unit1.ui.
constexpr std::array kControls{
    Control{.component = "Button1",
            .caption = "New",
            .kind = K::Button,
            .handler = &F::Button1Click,
            .purpose = "a fresh random population of the creation size; switches elitism off "
                       "and picks a random pair"},
    Control{.component = "Button2",
            .caption = "do_T",
            .kind = K::Button,
            .handler = &F::Button2Click,
            .purpose = "tournament run: per cycle the steps of \"Tournament4 + Crossover\" and "
                       "\"Tournament 2 & M\" set in the boxes to its left, then a record line; "
                       "switches elitism off"},
    Control{.component = "Button3",
            .caption = "Sort_it",
            .kind = K::Button,
            .handler = &F::Button3Click,
            .purpose = "orders the population by penalty, best first"},
    Control{.component = "Button4",
            .caption = "Crossover",
            .kind = K::Button,
            .handler = &F::Button4Click,
            .purpose = "breeds \"repeat:\" pairs by rank selection with the force (\"priority\"), "
                       "removing the old generation when \"Erase old generation\" is ticked"},
    Control{.component = "Button5",
            .caption = "Mutate1",
            .kind = K::Button,
            .handler = &F::Button5Click,
            .purpose = "exchanges two genes of individual A (\"No:\")"},
    Control{.component = "Button6",
            .caption = "Mutate2",
            .kind = K::Button,
            .handler = &F::Button6Click,
            .purpose = "reverses individual A (\"No:\") read as a ring from a random point"},
    Control{.component = "Button7",
            .caption = "Best10",
            .kind = K::Button,
            .handler = &F::Button7Click,
            .purpose = "sorts the population and keeps the best (creation size) individuals"},
    Control{.component = "Button8",
            .caption = "do_Roulette",
            .kind = K::Button,
            .handler = &F::Button8Click,
            .purpose = "roulette run of \"repeat ... x\" cycles: sort, record, mutate if "
                       "\"Mut.,\" is ticked, breed by rank"},
    Control{.component = "Button9",
            .caption = "A vs. B  tour. elimination",
            .kind = K::Button,
            .handler = &F::Button9Click,
            .purpose = "removes the worse of A (\"No:\") and B (\"No B:\")"},
    Control{.component = "Button10",
            .caption = "Tournament4 + Crossover",
            .kind = K::Button,
            .handler = &F::Button10Click,
            .purpose = "four random individuals, two duels; the losers are removed, the winners "
                       "crossed"},
    Control{.component = "Button11",
            .caption = "Random ...",
            .kind = K::Button,
            .handler = &F::Button11Click,
            .purpose = "a random pair of different individuals into \"No:\" and \"No B:\""},
    Control{.component = "Button12",
            .caption = "Tournament 2 & M",
            .kind = K::Button,
            .handler = &F::Button12Click,
            .purpose = "two random individuals; the worse is mutated"},
    Control{.component = "Button13",
            .caption = "A & B  crossover",
            .kind = K::Button,
            .handler = &F::Button13Click,
            .purpose = "order crossover of A and B into one child; the cut point shows below "
                       "the count"},
    Control{.component = "Button14",
            .caption = "Mix_it",
            .kind = K::Button,
            .handler = &F::Button14Click,
            .purpose = "shuffles the population and stops showing the elite"},
    Control{.component = "Button15",
            .caption = "A & B 2x cross.",
            .kind = K::Button,
            .handler = &F::Button15Click,
            .purpose = "order crossover of A and B into two children"},
    Control{.component = "BitBtn1",
            .caption = "",
            .kind = K::Button,
            .handler = &F::BitBtn1Click,
            .name = "Record file",
            .purpose = "opens a record file (one line per cycle of \"do_Roulette\" and "
                       "\"do_T\"), or closes the open one"},
    Control{.component = "SpinEdit1",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit1,
            .name = "Creation size",
            .purpose = "how many individuals \"New\" makes and \"Best10\" keeps"},
    Control{.component = "SpinEdit2",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit2,
            .purpose = "pairs that \"Crossover\" breeds (\"do_Roulette\" sets it)"},
    Control{.component = "SpinEdit3",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit3,
            .name = "Tournament4 + Crossover steps per cycle",
            .purpose = "\"Tournament4 + Crossover\" steps per cycle of \"do_T\""},
    Control{.component = "SpinEdit4",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit4,
            .handler = &F::SpinEdit4Change,
            .purpose = "individual A, by slot (0 is the elite slot while elitism is on)",
            .followsPopulation = true},
    Control{.component = "SpinEdit5",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit5,
            .purpose = "individual B, by slot",
            .followsPopulation = true},
    Control{.component = "SpinEdit6",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit6,
            .name = "repeat x",
            .purpose = "cycles of \"do_Roulette\""},
    Control{.component = "SpinEdit7",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit7,
            .name = "Tournament 2 & M steps per cycle",
            .purpose = "\"Tournament 2 & M\" steps per cycle of \"do_T\""},
    Control{.component = "SpinEdit8",
            .caption = "",
            .kind = K::SpinBox,
            .model = &F::SpinEdit8,
            .name = "Tournament run cycles",
            .purpose = "cycles of \"do_T\""},
    Control{.component = "FloatSpinEdit1",
            .caption = "",
            .kind = K::DecimalSpinBox,
            .model = &F::FloatSpinEdit1,
            .name = "priority",
            .purpose = "the force of rank selection, 1.01 to 10: how strongly \"Crossover\" "
                       "favours the better individuals"},
    Control{.component = "CheckBox1",
            .caption = "Mut.,",
            .kind = K::CheckBox,
            .model = &F::CheckBox1,
            .purpose = "whether \"do_Roulette\" mutates in each cycle"},
    Control{.component = "CheckBox2",
            .caption = "Erase old generation",
            .kind = K::CheckBox,
            .model = &F::CheckBox2,
            .purpose = "whether \"Crossover\" removes the old generation (\"do_Roulette\" "
                       "ticks it)"},
    Control{.component = "CheckBox3",
            .caption = "Elitismus",
            .kind = K::CheckBox,
            .model = &F::CheckBox3,
            .handler = &F::CheckBox3Change,
            .purpose = "keeps a copy of the best individual in the elite slot (column 0)"},
    Control{.component = "TrackBar1",
            .caption = "",
            .kind = K::TrackBar,
            .model = &F::TrackBar1,
            .handler = &F::TrackBar1Change,
            .name = "M1 : M2 ratio",
            .purpose = "M1 : M2 ratio, read by no operation; moving it ticks \"Mut.,\" and "
                       "shows its position"},
    Control{.component = "TrackBar2",
            .caption = "",
            .kind = K::TrackBar,
            .model = &F::TrackBar2,
            .handler = &F::TrackBar2Change,
            .name = "Intensity of mutation",
            .purpose = "intensity, 0 to 200: how many mutations a roulette cycle makes and how "
                       "often \"Mutate2\" is chosen; from 20 up moving it ticks \"Mut.,\""},
    Control{.component = "Label1", .caption = "priority", .kind = K::Text},
    Control{.component = "Label2", .caption = "repeat                x", .kind = K::Text},
    Control{.component = "Label3", .caption = "No:", .kind = K::Text},
    Control{.component = "Label4", .caption = "No B:", .kind = K::Text},
    Control{.component = "Label5", .caption = "repeat:", .kind = K::Text},
    Control{.component = "Label6",
            .caption = "0",
            .kind = K::Label,
            .model = &F::Label6,
            .name = "Population size",
            .purpose = "the number of individuals, shown large beside the strip"},
    Control{.component = "Label7",
            .caption = "Label7",
            .kind = K::Label,
            .model = &F::Label7,
            .name = "Last reported number",
            .purpose = "the last number an operation reported: a crossover's cut point, a "
                       "moved track bar's position, the best penalty of \"do_T\""},
    Control{.component = "Shape1", .caption = "", .kind = K::Shape},
    Control{.component = "Shape2", .caption = "", .kind = K::Shape},
    Control{.component = "Image1",
            .caption = "",
            .kind = K::Image,
            .name = "Population",
            .purpose = "the elite slot and the first 24 individuals: ten genes from top to "
                       "bottom, the penalty underneath, the colour telling how each was made"},
};

// Each pair names a spin box by the caption of a Text row. shownCaption expects that label row to
// exist with kind Text, so a pair added here needs such a row in kControls. For example, SpinEdit4
// is called "No:" through Label3.
constexpr std::array kNamingLabels{
    NamingLabel{"SpinEdit2", "Label5"},
    NamingLabel{"SpinEdit4", "Label3"},
    NamingLabel{"SpinEdit5", "Label4"},
};

}  // namespace

// The span views the static array, so its rows and their addresses stay valid for the whole run;
// rowOf relies on callers holding rows reached through this span or findComponent.
std::span<const Control> controlTable() { return kControls; }

// Only SpinEdit2, SpinEdit4 and SpinEdit5 are named by a label. The other spin boxes in the table
// carry a name of their own instead.
std::span<const NamingLabel> namingLabels() { return kNamingLabels; }

// Worked cases: Button1 returns "New" at once. SpinEdit4 has an empty caption, so the loop finds
// the pair {"SpinEdit4", "Label3"} and returns "No:". SpinEdit3 has neither a caption nor a pair,
// so it gets an empty view.
std::string_view shownCaption(const Control& control) {
    if (!control.caption.empty()) return control.caption;
    // Only rows with an empty caption reach this loop, and the first pair whose spin box matches
    // the component wins.
    for (const NamingLabel& n : kNamingLabels) {
        if (n.spinBox == control.component) {
            const Control* label = findComponent(n.label);
            // The pair's label must be a row of kind Text; this check runs only in builds where
            // assert is active.
            assert(label != nullptr && label->kind == ControlKind::Text);
            return label->caption;
        }
    }
    // Empty for the shapes, the image, the record button and spin boxes without a naming label,
    // such as SpinEdit3. accessibleName then uses their name field where they have one.
    return {};
}

// Linear search over the table's forty rows that returns the first row whose component equals the
// given name exactly. The comparison is case-sensitive, and an unknown name gives null.
const Control* findComponent(std::string_view component) {
    for (const Control& c : kControls) {
        if (c.component == component) return &c;
    }
    return nullptr;
}

// Worked cases: SpinEdit4 has no name, so it falls to shownCaption and gives "No:". SpinEdit3
// gives its name "Tournament4 + Crossover steps per cycle". Label6 gives "Population size" rather
// than its caption "0". Shape1 has neither, so it gives an empty view.
std::string_view accessibleName(const Control& control) {
    return control.name.empty() ? shownCaption(control) : control.name;
}

// The record button is recognised by its click handler rather than its component name. Only
// BitBtn1's row carries BitBtn1Click, so a row that reuses that handler would be treated as the
// record button too.
bool isRecordButton(const Control& control) { return control.handler == &TForm1::BitBtn1Click; }

// Subtracting the array's start from the row's address gives the index: Button1 gives 0 and Image1
// gives the last row. The reference must point into kControls. A copied Control lies outside the
// array, and the assert then fails in builds where asserts are active.
std::size_t rowOf(const Control& control) {
    const std::size_t row = static_cast<std::size_t>(&control - kControls.data());
    assert(row < kControls.size());
    return row;
}

// Buttons, both spin box kinds, check boxes and track bars are the kinds a user acts on. Label,
// Text, Shape and Image fall to the default and give false, as would any kind added to the enum
// without a case here.
bool isActionable(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::SpinBox:
        case ControlKind::DecimalSpinBox:
        case ControlKind::CheckBox:
        case ControlKind::TrackBar: return true;
        default: return false;
    }
}

}  // namespace gasort
