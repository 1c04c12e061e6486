#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "support/scripted_dialogs.h"
#include "window/ga_unit1.h"

namespace gasort::test {

// Drives a fresh program with a seeded random sequence of user actions, weighted so that
// large and full populations, empty ones, elitism, the floating-point error and failing
// record files all come up often, and checks the program's invariants after every action.
class ActionFuzzer {
public:
    ActionFuzzer(std::uint64_t seed, std::filesystem::path workDir);
    ~ActionFuzzer();

    // Runs `count` actions; returns an empty string, or what was wrong after which action.
    std::string run(std::uint64_t count);

    // How often each interesting state or event was seen.
    const std::map<std::string, std::uint64_t>& tally() const { return tally_; }

private:
    void restart();
    void act();
    void clickButton();
    void clickRepeatedly();
    void typeIntoSpinBox();
    void stepSpinBox();
    void typeForce();
    void toggleCheckBox();
    void moveTrackBar();
    void recordButton();
    void closeWindow();
    std::string typedText();
    std::string checkInvariants();
    std::string checkRecordFile(const std::filesystem::path& path);
    void count(const std::string& what) { ++tally_[what]; }
    std::uint64_t below(std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(choice_);
    }

    std::mt19937_64 choice_;
    std::filesystem::path workDir_;
    std::unique_ptr<TForm1> form_;
    ScriptedDialogs dialogs_;
    std::int32_t redrawnCount_ = 0;   // POCET at the last redraw
    std::filesystem::path openFile_;  // the good file open now, empty otherwise
    bool writeFailed_ = false;        // a write to the open file failed
    std::string recordProblem_;       // what was wrong with a record file that was closed
    std::map<std::string, std::uint64_t> tally_;
    std::string lastAction_;
};

}  // namespace gasort::test
