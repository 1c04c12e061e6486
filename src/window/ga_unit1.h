#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "evolution/ranked_generation.h"
#include "population/store.h"
#include "record/record_file.h"
#include "record/statistics.h"
#include "runtime/random.h"
#include "window/check_box.h"
#include "window/float_spin_edit.h"
#include "window/label.h"
#include "window/population_view.h"
#include "window/spin_edit.h"
#include "window/track_bar.h"
#include "window/user_dialogs.h"

namespace gasort {

// The record file: open for writing exactly while DO_CSV is true.
struct RecordState {
    bool DO_CSV = false;
    RecordFile CSV;
    std::string fileName;  // the name chosen in the save dialog
};

// The main window as the logic sees it: the program's state, a model of every control whose
// value the logic reads or writes, and the event handlers. The handlers double as operations
// that other handlers call. A fresh TForm1 is a freshly started program.
class TForm1 {
public:
    explicit TForm1(std::uint32_t seed = 0);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Which dialogs the record button opens; the form does not own them. Without them every
    // dialog is cancelled.
    void setDialogs(UserDialogs* dialogs) { dialogs_ = dialogs ? dialogs : &silentDialogs_; }
    // The decimal separator of the user's regional settings, for the record file.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    char decimalSeparator() const { return decimalSeparator_; }

    // The models of the controls; control_table.cpp names their components and captions.
    SpinEdit SpinEdit1{0, 120, 20};                     // creation size
    SpinEdit SpinEdit2{0, 100, 5};                      // crossovers of the ranked generation
    SpinEdit SpinEdit3{0, 100, 10};                     // tournament-and-crossover steps per cycle
    SpinEdit SpinEdit4{1, 11, 11};                      // the first of the selected pair
    SpinEdit SpinEdit5{1, 11, 11};                      // the second of the selected pair
    SpinEdit SpinEdit6{1, 99, 11};                      // cycles of the roulette run
    SpinEdit SpinEdit7{0, 100, 10};                     // tournament-and-mutation steps per cycle
    SpinEdit SpinEdit8{0, 100, 10};                     // cycles of the tournament run
    FloatSpinEdit FloatSpinEdit1{1.01, 10, 0.01, 1.1};  // evolutionary force
    CheckBox CheckBox1;                                 // mutate in the roulette run
    CheckBox CheckBox2;                                 // the ranked generation erases the old
    CheckBox CheckBox3;                                 // elitism
    TrackBar TrackBar1{100, 10, 77};                    // read by nothing but its own handler
    TrackBar TrackBar2{200, 50, 100};                   // intensity of mutation
    Label Label6{"0"};                                  // the population count
    Label Label7{"Label7"};                             // the last number an operation reported

    // The population view on Image1, and who wants to know when it was redrawn.
    PopulationView view;
    std::function<void()> onRedraw;

    // Program state.
    Store store;
    Generator random;
    RecordState record;

    // The event handlers, by the file that defines them; control_table.cpp names the control
    // behind each.
    // form_population.cpp: making, ordering and thinning the population.
    void Button1Click();   // a new random population
    void Button3Click();   // sort by penalty
    void Button7Click();   // keep the best
    void Button14Click();  // shuffle
    // form_variation.cpp: the selected pair, its crossovers and the two mutations.
    void Button11Click();  // a random pair
    void Button13Click();  // one child of the pair
    void Button15Click();  // two children of the pair
    void Button5Click();   // exchange two genes
    void Button6Click();   // reverse the ring of genes
    // form_selection.cpp: the tournaments and the ranked crossover generation.
    void Button4Click();   // the ranked crossover generation
    void Button9Click();   // the worse of the pair is removed
    void Button10Click();  // two duels of four, winners crossed
    void Button12Click();  // a duel of two, the loser mutated
    // form_runs.cpp: the roulette and the tournament run.
    void Button8Click();  // the roulette run
    void Button2Click();  // the tournament run
    // form_elitism.cpp: the elite slot and the track bars.
    void CheckBox3Change();
    void TrackBar1Change();
    void TrackBar2Change();
    void SET_ELITISM();
    void STOP_ELITISM();
    // form_record.cpp: the record file.
    void BitBtn1Click();  // open or close the record file
    // Whether BitBtn1Click asks for a file name: it does while no record file is open. A
    // front-end that cannot wait inside a handler asks the user before the click.
    bool BitBtn1AsksFileName() const { return !record.DO_CSV; }
    void FormClose();
    // ga_unit1.cpp and here.
    void ZOBRAZ_VSE();  // "show all": redraws the view, the count label and the selectors' bound
    void Shape1ChangeBounds() {}
    void SpinEdit4Change() {}

private:
    // form_variation.cpp
    // The two crossover buttons: the selected pair when it names two individuals.
    bool selectedPair(std::int32_t& I, std::int32_t& J) const;
    // The record of the individual SpinEdit4 names, or null for an index outside the store.
    T_SET* selectedForMutation();
    // Button5Click or Button6Click, chosen by the intensity of mutation.
    void mutateChosen(std::int32_t intensity);
    // ZOBRAZ_VSE after the record in slot N was mutated: within a mutation phase whose view
    // is in step, only that record is copied again (ga_unit1.cpp).
    void redrawAfterMutation(std::int32_t N);
    // ga_unit1.cpp: what a redraw shows besides the view.
    void showRedrawn();
    // form_runs.cpp
    template <typename Run>
    void handingOverRecord(Run run);
    void rouletteRun();
    void tournamentRun();
    void mutationPhase(std::int32_t K);
    void writeRecord(std::string_view text);
    // The record line's fields after the best E, formatted only while a file is open.
    void writeStatistics(const Penalties& penalties, const CycleStatistics& statistics,
                         std::int32_t K);

    // Off outside mutationPhase; Started until its first redraw; InStep after it, when the
    // view differs from the store at most in the record mutated since the last redraw.
    enum class MutationPhase { Off, Started, InStep };
    MutationPhase mutationPhase_ = MutationPhase::Off;
    RankDraws rankDraws_;  // of the crossover generation, kept per force
    SilentDialogs silentDialogs_;
    UserDialogs* dialogs_ = &silentDialogs_;
    char decimalSeparator_ = '.';
};

}  // namespace gasort
