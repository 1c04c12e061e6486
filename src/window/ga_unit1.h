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
#include "window/penalties.h"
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

    // Panel values.
    SpinEdit SpinEdit1{0, 120, 20};  // creation size
    SpinEdit SpinEdit2{0, 100, 5};   // "repeat:" crossovers of the ranked generation
    SpinEdit SpinEdit3{0, 100, 10};  // tournament-and-crossover steps per cycle
    SpinEdit SpinEdit4{1, 11, 11};   // "No:"
    SpinEdit SpinEdit5{1, 11, 11};   // "No B:"
    SpinEdit SpinEdit6{1, 99, 11};   // cycles of the roulette run
    SpinEdit SpinEdit7{0, 100, 10};  // tournament-and-mutation steps per cycle
    SpinEdit SpinEdit8{0, 100, 10};  // cycles of the tournament run
    FloatSpinEdit FloatSpinEdit1{1.01, 10, 0.01, 1.1};  // evolutionary force
    CheckBox CheckBox1;                                 // "Mut.,"
    CheckBox CheckBox2;                                 // "Erase old generation"
    CheckBox CheckBox3;                                 // "Elitismus"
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

    // Event handlers.
    void FormClose();
    void Button1Click();   // "New"
    void Button2Click();   // "do_T"
    void Button3Click();   // "Sort_it"
    void Button4Click();   // "Crossover"
    void Button5Click();   // "Mutate1"
    void Button6Click();   // "Mutate2"
    void Button7Click();   // "Best10"
    void Button8Click();   // "do_Roulette"
    void Button9Click();   // "A vs. B  tour. elimination"
    void Button10Click();  // "Tournament4 + Crossover"
    void Button11Click();  // "Random ..."
    void Button12Click();  // "Tournament 2 && M"
    void Button13Click();  // "A && B  crossover"
    void Button14Click();  // "Mix_it"
    void Button15Click();  // "A && B 2x cross."
    void BitBtn1Click();   // the record file button
    void CheckBox3Change();
    void TrackBar1Change();
    void TrackBar2Change();
    void Shape1ChangeBounds() {}
    void SpinEdit4Change() {}

    // Module procedures that reach the controls.
    void ZOBRAZ_VSE();  // "show all": redraws the view, the count label and the selectors' bound
    void SET_ELITISM();
    void STOP_ELITISM();

private:
    // The two crossover buttons: the pair in "No:" and "No B:" when it names two individuals.
    bool selectedPair(std::int32_t& I, std::int32_t& J) const;
    // The record of the individual "No:" names, or null for an index outside the store.
    T_SET* selectedForMutation();
    template <typename Run>
    void handingOverRecord(Run run);
    void rouletteRun();
    void tournamentRun();
    void mutationPhase(std::int32_t K);
    void writeRecord(std::string_view text);
    // The record line's fields after the best E, formatted only while a file is open.
    void writeStatistics(const Penalties& penalties, const CycleStatistics& statistics,
                         std::int32_t K);

    RankDraws rankDraws_;  // of the crossover generation, kept per force
    SilentDialogs silentDialogs_;
    UserDialogs* dialogs_ = &silentDialogs_;
    char decimalSeparator_ = '.';
};

}  // namespace gasort
