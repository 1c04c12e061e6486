#include "fuzz/action_fuzzer.h"

#include <climits>
#include <fstream>
#include <optional>
#include <sstream>

#include "runtime/errors.h"
#include "support/file_size_limit.h"
#include "support/fixtures.h"

namespace gasort::test {

namespace fs = std::filesystem;

namespace {
const char* const kFullDisk = "full-disk.csv";
}  // namespace

ActionFuzzer::ActionFuzzer(std::uint64_t seed, fs::path workDir)
    : choice_(seed), workDir_(std::move(workDir)) {
    fs::create_directories(workDir_);
    restart();
}

ActionFuzzer::~ActionFuzzer() {
    if (form_) form_->record.CSV.close();
}

void ActionFuzzer::restart() {
    form_ = std::make_unique<TForm1>();
    form_->setDialogs(&dialogs_);
    form_->onRedraw = [this] { redrawnCount_ = form_->store.POCET; };
    redrawnCount_ = 0;
    openFile_.clear();
    writeFailed_ = false;
}

std::string ActionFuzzer::run(std::uint64_t actions) {
    for (std::uint64_t i = 0; i < actions; ++i) {
        try {
            // The one record file that lies on a full disk: no write to it gets through.
            std::optional<FileSizeLimit> fullDisk;
            if (form_->record.DO_CSV && fs::path(form_->record.fileName).filename() == kFullDisk) {
                fullDisk.emplace(0);
            }
            act();
        } catch (const InvalidOperationError&) {
            count("error: floating point");
        } catch (const InOutError&) {
            count("error: record file");
            writeFailed_ = true;
        }
        const std::string problem = checkInvariants();
        if (!problem.empty()) {
            return "action " + std::to_string(i) + " (" + lastAction_ + "): " + problem;
        }
        const Store& store = form_->store;
        if (store.POCET == 0) count("state: empty population");
        if (store.POCET > 120) count("state: more than 120");
        if (store.POCET >= 250) count("state: 250 or more");
        if (store.ELITISM) count("state: elitism on");
        if (form_->record.DO_CSV) count("state: record file open");
    }
    return {};
}

void ActionFuzzer::act() {
    const std::uint64_t pick = below(100);
    if (pick < 4) return clickRepeatedly();
    if (pick < 45) return clickButton();
    if (pick < 60) return typeIntoSpinBox();
    if (pick < 66) return stepSpinBox();
    if (pick < 72) return typeForce();
    if (pick < 82) return toggleCheckBox();
    if (pick < 88) return moveTrackBar();
    if (pick < 99) return recordButton();
    return closeWindow();
}

void ActionFuzzer::clickButton() {
    TForm1& f = *form_;
    struct Button {
        const char* name;
        void (TForm1::*handler)();
        int weight;
    };
    // Crossovers weigh more so that the store often fills up.
    static const Button buttons[] = {
        {"New", &TForm1::Button1Click, 6},        {"do_T", &TForm1::Button2Click, 2},
        {"Sort_it", &TForm1::Button3Click, 2},    {"Crossover", &TForm1::Button4Click, 8},
        {"Mutate1", &TForm1::Button5Click, 3},    {"Mutate2", &TForm1::Button6Click, 3},
        {"Best10", &TForm1::Button7Click, 2},     {"do_Roulette", &TForm1::Button8Click, 2},
        {"A vs. B", &TForm1::Button9Click, 3},    {"Tournament4", &TForm1::Button10Click, 3},
        {"Random", &TForm1::Button11Click, 3},    {"Tournament2", &TForm1::Button12Click, 3},
        {"A & B", &TForm1::Button13Click, 6},     {"Mix_it", &TForm1::Button14Click, 2},
        {"A & B 2x", &TForm1::Button15Click, 10},
    };
    int total = 0;
    for (const Button& b : buttons) total += b.weight;
    int at = static_cast<int>(below(static_cast<std::uint64_t>(total)));
    for (const Button& b : buttons) {
        if (at < b.weight) {
            lastAction_ = std::string("click ") + b.name;
            count(lastAction_);
            (f.*b.handler)();
            return;
        }
        at -= b.weight;
    }
}

// A user clicking "A & B 2x cross." again and again, with a new pair each time: the store
// fills up to its last records.
void ActionFuzzer::clickRepeatedly() {
    const auto times = 20 + below(120);
    lastAction_ = "click A & B 2x, Random ... " + std::to_string(times) + " times";
    count("click repeatedly");
    for (std::uint64_t i = 0; i < times; ++i) {
        form_->Button15Click();
        form_->Button11Click();
    }
}

std::string ActionFuzzer::typedText() {
    switch (below(10)) {
        case 0: return std::to_string(INT_MIN);
        case 1: return std::to_string(INT_MAX);
        case 2: return std::to_string(-static_cast<std::int64_t>(below(1000)));
        case 3: return "99999999999";
        case 4: return " 1x";
        case 5: return "";
        case 6: return std::to_string(below(300));
        default: return std::to_string(below(30));
    }
}

void ActionFuzzer::typeIntoSpinBox() {
    TForm1& f = *form_;
    SpinEdit* boxes[] = {&f.SpinEdit1, &f.SpinEdit2, &f.SpinEdit3, &f.SpinEdit4,
                         &f.SpinEdit5, &f.SpinEdit6, &f.SpinEdit7, &f.SpinEdit8};
    const auto which = below(8);
    std::string text = typedText();
    // Short runs most of the time, so that a million actions finish.
    if (which == 5 || which == 7) text = std::to_string(below(4));
    if (which == 2 || which == 6) text = std::to_string(below(12));
    lastAction_ = "type SpinEdit" + std::to_string(which + 1) + " '" + text + "'";
    boxes[which]->userType(text);
}

void ActionFuzzer::stepSpinBox() {
    TForm1& f = *form_;
    SpinEdit* boxes[] = {&f.SpinEdit1, &f.SpinEdit2, &f.SpinEdit4, &f.SpinEdit5};
    const auto which = below(4);
    const std::int64_t steps = static_cast<std::int64_t>(below(7)) - 3;
    lastAction_ = "step " + std::to_string(which) + " by " + std::to_string(steps);
    boxes[which]->userStep(steps);
}

void ActionFuzzer::typeForce() {
    static const char* forces[] = {"1.01", "1.1", "2", "10", "0.5", "abc", "1,5", "1e3", "3.333"};
    const char* text = forces[below(9)];
    lastAction_ = std::string("type force '") + text + "'";
    form_->FloatSpinEdit1.userType(text, '.');
    if (below(2) == 0) form_->FloatSpinEdit1.userStep(static_cast<int>(below(5)) - 2);
}

void ActionFuzzer::toggleCheckBox() {
    TForm1& f = *form_;
    CheckBox* boxes[] = {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox3};
    const auto which = below(4);
    const bool checked = below(2) == 0;
    lastAction_ = "tick " + std::to_string(which) + (checked ? " on" : " off");
    boxes[which]->setChecked(checked);
}

void ActionFuzzer::moveTrackBar() {
    const std::int64_t position = static_cast<std::int64_t>(below(260)) - 20;
    lastAction_ = "move to " + std::to_string(position);
    (below(2) == 0 ? form_->TrackBar1 : form_->TrackBar2).userMove(position);
}

void ActionFuzzer::recordButton() {
    TForm1& f = *form_;
    const bool wasOpen = f.record.DO_CSV;
    const fs::path good = workDir_ / ("record" + std::to_string(below(3)) + ".csv");
    if (!wasOpen) {
        switch (below(4)) {
            case 0: dialogs_.answers.push_back(std::nullopt); break;
            case 1: dialogs_.answers.push_back((workDir_ / "missing" / "x.csv").string()); break;
            case 2: dialogs_.answers.push_back((workDir_ / kFullDisk).string()); break;
            default: dialogs_.answers.push_back(good.string()); break;
        }
    }
    lastAction_ = wasOpen ? "close record" : "open record";
    const fs::path previous = openFile_;
    const bool failedBefore = writeFailed_;
    dialogs_.answers.resize(wasOpen ? 0 : 1);
    f.BitBtn1Click();  // a failed close raises after the file is released
    if (!wasOpen && f.record.DO_CSV) {
        const bool fullDisk = fs::path(f.record.fileName).filename() == kFullDisk;
        openFile_ = fullDisk ? fs::path() : fs::path(f.record.fileName);
        writeFailed_ = false;
        count(fullDisk ? "record: full disk opened" : "record: file opened");
    }
    if (wasOpen && !previous.empty() && !failedBefore) {
        const std::string problem = checkRecordFile(previous);
        if (!problem.empty()) recordProblem_ = problem;
    }
    if (!f.record.DO_CSV) openFile_.clear();
}

void ActionFuzzer::closeWindow() {
    lastAction_ = "close window";
    count(lastAction_);
    const fs::path file = openFile_;
    const bool failed = writeFailed_;
    try {
        form_->FormClose();
    } catch (const InOutError&) {
        count("error: record file");
    }
    if (!file.empty() && !failed) {
        const std::string problem = checkRecordFile(file);
        if (!problem.empty()) recordProblem_ = problem;
    }
    restart();
}

std::string ActionFuzzer::checkRecordFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) return "record file ends inside a line";
        const std::string line = text.substr(start, end - start);
        if (line.size() < 2 || line.compare(line.size() - 2, 2, ";0") != 0) {
            return "record line without its closing field: " + line.substr(0, 60);
        }
        count("record: line checked");
        start = end + 2;
    }
    return {};
}

std::string ActionFuzzer::checkInvariants() {
    if (!recordProblem_.empty()) return recordProblem_;
    const TForm1& f = *form_;
    const Store& store = f.store;
    if (store.POCET < 0 || store.POCET > 255) return "POCET " + std::to_string(store.POCET);
    for (int i = 1; i <= store.POCET; ++i) {
        T_SET copy = *store.A[i];
        if (!isPermutation(copy)) return "A[" + std::to_string(i) + "] is not a permutation";
        EVAL_E(copy);
        if (copy.E != store.A[i]->E) return "A[" + std::to_string(i) + "] has a stale E";
    }
    // The count label and the selectors' upper bound follow the last redraw, not the store:
    // several handlers change the population and end without one.
    if (f.Label6.Caption() != std::to_string(redrawnCount_)) return "Label6 " + f.Label6.Caption();
    const std::int32_t lower = f.CheckBox3.Checked() ? 0 : 1;
    for (const SpinEdit* box : {&f.SpinEdit4, &f.SpinEdit5}) {
        if (box->MinValue() != lower)
            return "selector lower bound " + std::to_string(box->MinValue());
        const std::int32_t upper = std::max(redrawnCount_, lower);
        // Before the first redraw the bound is the designed 11.
        if (f.view.redraws() > 0 && box->MaxValue() != upper) {
            return "selector upper bound " + std::to_string(box->MaxValue());
        }
        if (box->MaxValue() > box->MinValue() &&
            (box->Value() < box->MinValue() || box->Value() > box->MaxValue())) {
            return "selector value outside its bounds";
        }
    }
    if (store.ELITISM && !f.CheckBox3.Checked()) return "elitism on with the box unticked";
    return {};
}

}  // namespace gasort::test
