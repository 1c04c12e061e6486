/*
 * Drives a TForm1 through a long seeded series of random user actions: button clicks, typing,
 * stepping, ticking, sliding, opening and closing the record file, and closing the window. After
 * each action it checks the form's invariants. Floating-point and record-file errors are counted
 * rather than fatal. restart builds a fresh form whose redraw hook snapshots the population size
 * into redrawnCount_, against which the label and selector bounds are checked. openFile_ and
 * writeFailed_ track which record file to verify on close. A problem found there waits in
 * recordProblem_ until the next checkInvariants reports it.
 */
#include "fuzz/action_fuzzer.h"

#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "record/record_line.h"
#include "runtime/errors.h"
#include "support/file_size_limit.h"
#include "support/fixtures.h"
#include "window/control_table.h"

namespace gasort::test {

namespace fs = std::filesystem;

namespace {
// The record file whose writes all fail. run() limits its size to zero for each action taken while
// it is the open file, and recordProblem checks never read it.
const char* const kFullDisk = "full-disk.csv";
}  // namespace

ActionFuzzer::ActionFuzzer(std::uint64_t seed, fs::path workDir)
    : choice_(seed), workDir_(std::move(workDir)) {
    // The directory must exist before any record file is opened inside it.
    fs::create_directories(workDir_);
    restart();
}

ActionFuzzer::~ActionFuzzer() {
    if (form_) form_->record.CSV.close();
}

void ActionFuzzer::restart() {
    // The new form replaces the old one, while dialogs_ stays the fuzzer's own. The redraw hook
    // reads form_ at call time, so it always refers to the current form.
    form_ = std::make_unique<TForm1>();
    form_->setDialogs(&dialogs_);
    form_->onRedraw = [this] { redrawnCount_ = form_->store.POCET; };
    // A fresh form has neither redrawn nor opened a record file.
    redrawnCount_ = 0;
    openFile_.clear();
    writeFailed_ = false;
}

// Returns an empty string when all actions pass. Otherwise it returns the failing action's index,
// its description and the problem found.
std::string ActionFuzzer::run(std::uint64_t actions) {
    for (std::uint64_t i = 0; i < actions; ++i) {
        try {
            // The one record file that lies on a full disk: no write to it gets through.
            std::optional<FileSizeLimit> fullDisk;
            // The limit lives only for this iteration's act(). A record file opened during an
            // action gets its limit from the next action on.
            if (form_->record.DO_CSV && fs::path(form_->record.fileName).filename() == kFullDisk) {
                fullDisk.emplace(0);
            }
            act();
        } catch (const InvalidOperationError&) {
            count("error: floating point");
        } catch (const InOutError&) {
            count("error: record file");
            // A refused write leaves the file partial, so it is not checked when later closed.
            writeFailed_ = true;
        }
        // Checked after every action, including one that threw.
        const std::string problem = checkInvariants();
        if (!problem.empty()) {
            return "action " + std::to_string(i) + " (" + lastAction_ + "): " + problem;
        }
        const Store& store = form_->store;
        // These tallies only count how often each state is reached.
        if (store.POCET == 0) count("state: empty population");
        if (store.POCET > 120) count("state: more than 120");
        if (store.POCET >= 250) count("state: 250 or more");
        if (store.ELITISM) count("state: elitism on");
        if (form_->record.DO_CSV) count("state: record file open");
    }
    return {};
}

void ActionFuzzer::act() {
    // Shares out of 100: 4 repeated clicks, 41 button clicks, 15 typed spin boxes, 6 steps, 6
    // forces, 10 check boxes, 6 track bars, 11 record clicks and 1 window close.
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

namespace {

// The controls of one kind, in table order.
std::vector<const Control*> controlsOf(ControlKind kind) {
    std::vector<const Control*> found;
    for (const Control& c : controlTable()) {
        if (c.kind == kind) found.push_back(&c);
    }
    return found;
}

// How often a button is clicked against the others. Crossovers weigh more so that the store
// often fills up; the record button has an action of its own.
int clickWeight(std::string_view component) {
    // Buttons not listed weigh 3. BitBtn1 weighs 0, so clickButton never picks it.
    static const std::map<std::string_view, int> weights{
        {"Button1", 6}, {"Button2", 2},  {"Button3", 2},  {"Button4", 8},   {"Button7", 2},
        {"Button8", 2}, {"Button13", 6}, {"Button14", 2}, {"Button15", 10}, {"BitBtn1", 0},
    };
    const auto found = weights.find(component);
    return found != weights.end() ? found->second : 3;
}

// The spin boxes that set how long the automatic runs take, kept small so that a million
// actions finish.
bool setsRunLength(std::string_view component) {
    return component == "SpinEdit3" || component == "SpinEdit6" || component == "SpinEdit7" ||
           component == "SpinEdit8";
}

}  // namespace

void ActionFuzzer::clickButton() {
    // Built on the first call from the fixed control table and reused after.
    static const std::vector<const Control*> buttons = controlsOf(ControlKind::Button);
    int total = 0;
    for (const Control* b : buttons) total += clickWeight(b->component);
    // Walks the weights, subtracting each until the draw falls inside one. With weights 6 and 2, a
    // draw of 7 passes the first (7 − 6 = 1) and picks the second.
    int at = static_cast<int>(below(static_cast<std::uint64_t>(total)));
    for (const Control* b : buttons) {
        const int weight = clickWeight(b->component);
        if (at < weight) {
            lastAction_ = "click " + std::string(b->caption);
            count(lastAction_);
            (form_.get()->*b->handler)();
            return;
        }
        at -= weight;
    }
}

// A user clicking the two-children crossover again and again, with a new random pair each
// time: the store fills up to its last records.
void ActionFuzzer::clickRepeatedly() {
    // 20 to 139 rounds, each clicking Button15 and then Button11.
    const auto times = 20 + below(120);
    lastAction_ = "click Button15, Button11 " + std::to_string(times) + " times";
    count("click repeatedly");
    for (std::uint64_t i = 0; i < times; ++i) {
        form_->Button15Click();
        form_->Button11Click();
    }
}

std::string ActionFuzzer::typedText() {
    // Cases 7 to 9 fall to the default, so 0..29 is typed four times in ten. The rest are
    // extremes, negatives, a value beyond 32 bits, malformed text and an empty string.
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
    static const std::vector<const Control*> boxes = controlsOf(ControlKind::SpinBox);
    const Control& box = *boxes[below(boxes.size())];
    std::string text = typedText();
    // Cycles up to 3, steps per cycle up to 11.
    if (setsRunLength(box.component)) {
        // SpinEdit6 and SpinEdit8 get 0..3, while SpinEdit3 and SpinEdit7 get 0..11.
        const bool cycles = box.component == "SpinEdit6" || box.component == "SpinEdit8";
        text = std::to_string(below(cycles ? 4 : 12));
    }
    lastAction_ = "type " + std::string(box.component) + " '" + text + "'";
    box.modelIn<SpinEdit>(*form_)->userType(text);
}

void ActionFuzzer::stepSpinBox() {
    static const std::vector<const Control*> boxes = [] {
        std::vector<const Control*> found = controlsOf(ControlKind::SpinBox);
        // Steps skip the run-length boxes so that their values stay within what typeIntoSpinBox
        // sets.
        std::erase_if(found, [](const Control* c) { return setsRunLength(c->component); });
        return found;
    }();
    const Control& box = *boxes[below(boxes.size())];
    // Steps range from −3 to 3, zero included.
    const std::int64_t steps = static_cast<std::int64_t>(below(7)) - 3;
    lastAction_ = "step " + std::string(box.component) + " by " + std::to_string(steps);
    box.modelIn<SpinEdit>(*form_)->userStep(steps);
}

void ActionFuzzer::typeForce() {
    static const std::vector<const Control*> boxes = controlsOf(ControlKind::DecimalSpinBox);
    // Besides forces within 1.01..10, the list holds values outside that range and text that is
    // not a plain decimal with '.' as its separator.
    static const char* forces[] = {"1.01", "1.1", "2", "10", "0.5", "abc", "1,5", "1e3", "3.333"};
    const Control& box = *boxes[below(boxes.size())];
    const char* text = forces[below(9)];
    lastAction_ = "type " + std::string(box.component) + " '" + text + "'";
    FloatSpinEdit& model = *box.modelIn<FloatSpinEdit>(*form_);
    model.userType(text, '.');
    // Half the time a step of −2..2 follows the typed text.
    if (below(2) == 0) model.userStep(static_cast<int>(below(5)) - 2);
}

void ActionFuzzer::toggleCheckBox() {
    static const std::vector<const Control*> boxes = controlsOf(ControlKind::CheckBox);
    // Every other toggle goes to elitism, the box with the most consequences.
    const Control& box = below(2) == 0 ? *findComponent("CheckBox3") : *boxes[below(boxes.size())];
    const bool checked = below(2) == 0;
    lastAction_ = (checked ? "tick " : "untick ") + std::string(box.component);
    box.modelIn<CheckBox>(*form_)->setChecked(checked);
}

void ActionFuzzer::moveTrackBar() {
    static const std::vector<const Control*> bars = controlsOf(ControlKind::TrackBar);
    const Control& bar = *bars[below(bars.size())];
    // Positions range from −20 to 239.
    const std::int64_t position = static_cast<std::int64_t>(below(260)) - 20;
    lastAction_ = "move " + std::string(bar.component) + " to " + std::to_string(position);
    bar.modelIn<TrackBar>(*form_)->userMove(position);
}

void ActionFuzzer::recordButton() {
    TForm1& f = *form_;
    const bool wasOpen = f.record.DO_CSV;
    const fs::path good = workDir_ / ("record" + std::to_string(below(3)) + ".csv");
    if (!wasOpen) {
        // The dialog answer is a cancel, a path in a missing directory, the full-disk file or one
        // of three good files.
        switch (below(4)) {
            case 0: dialogs_.answers.push_back(std::nullopt); break;
            case 1: dialogs_.answers.push_back((workDir_ / "missing" / "x.csv").string()); break;
            case 2: dialogs_.answers.push_back((workDir_ / kFullDisk).string()); break;
            default: dialogs_.answers.push_back(good.string()); break;
        }
    }
    lastAction_ = wasOpen ? "close record" : "open record";
    // Both values are taken before the click, which may change or clear them or throw.
    const fs::path previous = openFile_;
    const bool failedBefore = writeFailed_;
    // The dialog queue holds no answer when closing and one when opening.
    dialogs_.answers.resize(wasOpen ? 0 : 1);
    f.BitBtn1Click();  // a failed close raises after the file is released
    if (!wasOpen && f.record.DO_CSV) {
        const bool fullDisk = fs::path(f.record.fileName).filename() == kFullDisk;
        // The full-disk file is tracked as no file, so it is never checked.
        openFile_ = fullDisk ? fs::path() : fs::path(f.record.fileName);
        writeFailed_ = false;
        count(fullDisk ? "record: full disk opened" : "record: file opened");
    }
    // Only a file that this fuzzer opened and wrote without failure is read back after closing.
    if (wasOpen && !previous.empty() && !failedBefore) {
        const std::string problem = checkRecordFile(previous);
        if (!problem.empty()) recordProblem_ = problem;
    }
    // With no record file open, nothing stays to be checked.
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
        // A failed close is counted. The file is still checked below if no earlier write failed.
        count("error: record file");
    }
    if (!file.empty() && !failed) {
        const std::string problem = checkRecordFile(file);
        if (!problem.empty()) recordProblem_ = problem;
    }
    // A closed window is followed by a fresh form.
    restart();
}

// Reads the whole file in binary so that CR stays visible. Every '\n' must follow a '\r', so
// "a\r\nb\n" fails at its second line. An empty file passes. Otherwise the file must end with '\n'
// and parse with readRecord, and each parsed cycle is tallied.
std::string ActionFuzzer::checkRecordFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', end + 1)) {
        if (end == 0 || text[end - 1] != '\r') return "record line ends without CR LF";
    }
    if (text.empty()) return {};
    if (text.back() != '\n') return "record file ends inside a line";
    std::istringstream lines(text);
    std::vector<CycleRecord> cycles;
    std::string error;
    if (!readRecord(lines, cycles, error)) return "record file " + error;
    tally_["record: line checked"] += cycles.size();
    return {};
}

std::string ActionFuzzer::checkInvariants() {
    if (!recordProblem_.empty()) return recordProblem_;
    const TForm1& f = *form_;
    const Store& store = f.store;
    if (store.POCET < 0 || store.POCET > 255) return "POCET " + std::to_string(store.POCET);
    for (int i = 1; i <= store.POCET; ++i) {
        // Works on a copy, so EVAL_E recomputes E without touching the store. A differing cached E
        // is then stale.
        T_SET copy = *store.A[i];
        if (!isPermutation(copy)) return "A[" + std::to_string(i) + "] is not a permutation";
        EVAL_E(copy);
        if (copy.E != store.A[i]->E) return "A[" + std::to_string(i) + "] has a stale E";
    }
    // The count label and the selectors' upper bound follow the last redraw, not the store:
    // several handlers change the population and end without one.
    if (f.Label6.Caption() != std::to_string(redrawnCount_)) return "Label6 " + f.Label6.Caption();
    // Ticked elitism lets the selectors reach slot 0; otherwise they start at 1.
    const std::int32_t lower = f.CheckBox3.Checked() ? 0 : 1;
    for (const SpinEdit* box : {&f.SpinEdit4, &f.SpinEdit5}) {
        if (box->MinValue() != lower)
            return "selector lower bound " + std::to_string(box->MinValue());
        // Never below the lower bound: with no redrawn individuals and elitism unticked, the upper
        // bound is 1.
        const std::int32_t upper = std::max(redrawnCount_, lower);
        // Before the first redraw the bound is the designed 11.
        if (f.view.redraws() > 0 && box->MaxValue() != upper) {
            return "selector upper bound " + std::to_string(box->MaxValue());
        }
        // The value is only checked when the range has more than one value.
        if (box->MaxValue() > box->MinValue() &&
            (box->Value() < box->MinValue() || box->Value() > box->MaxValue())) {
            return "selector value outside its bounds";
        }
    }
    // The store's elitism requires the box ticked, but a ticked box does not require elitism in
    // the store.
    if (store.ELITISM && !f.CheckBox3.Checked()) return "elitism on with the box unticked";
    return {};
}

}  // namespace gasort::test
