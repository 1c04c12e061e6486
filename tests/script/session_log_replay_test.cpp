// A session's log, replayed as a script, gives the session again: the same state and the same
// record files, byte for byte, whatever the user did and under either decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "script/dump.h"
#include "script/runner.h"
#include "script/script.h"
#include "session/session_log.h"
#include "support/scratch.h"
#include "window/control_table.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// Random user actions on every actionable control, with texts a user may type (good, bad,
// blank, quoted), record answers and cancels, and now and then a close.
class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed) : random_(seed) {}

    void act(Session& session, int count) {
        std::vector<std::size_t> rows;
        for (const Control& c : controlTable()) {
            if (isActionable(c.kind)) rows.push_back(rowOf(c));
        }
        for (int i = 0; i < count; ++i) {
            const std::size_t row = rows[below(rows.size())];
            const Control& c = controlTable()[row];
            if (session.clickAsksRecordFileName(row)) {
                session.answerRecordFileName(recordAnswer());
            }
            session.perform(actionOn(c, row));
        }
    }

private:
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::optional<std::string> recordAnswer() {
        static const char* const names[] = {"run", "my run.csv", "cancel", "sub/missing.csv"};
        if (below(4) == 0) return std::nullopt;
        return names[below(4)];
    }

    std::string typed(ControlKind kind) {
        static const char* const integers[] = {"0",   "3", " 25 ", "120",    "-4",
                                               "abc", "",  "9\"",  "\"1 2\""};
        static const char* const decimals[] = {"1.5", "2,5", "10", "1.234", " 3 ", "x", "1e1"};
        return kind == ControlKind::DecimalSpinBox ? decimals[below(std::size(decimals))]
                                                   : integers[below(std::size(integers))];
    }

    UserAction actionOn(const Control& c, std::size_t row) {
        using Kind = UserAction::Kind;
        switch (c.kind) {
            case ControlKind::Button: return {Kind::Click, row};
            case ControlKind::SpinBox:
            case ControlKind::DecimalSpinBox:
                if (below(2) == 0) return {Kind::Type, row, typed(c.kind)};
                return {Kind::Step, row, {}, static_cast<std::int64_t>(below(21)) - 10};
            case ControlKind::CheckBox: return {below(2) == 0 ? Kind::Tick : Kind::Untick, row};
            case ControlKind::TrackBar:
                return {Kind::Move, row, {}, static_cast<std::int64_t>(below(260)) - 20};
            default: return {Kind::Close};
        }
    }

    std::mt19937 random_;
};

// Every file of the current folder and its subfolders, by name.
std::map<std::string, std::string> files() {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file()) all[entry.path().string()] = test::readFile(entry.path());
    }
    return all;
}

class SessionLogReplay : public test::InScratchWithParam<std::uint32_t> {};

TEST_P(SessionLogReplay, GivesTheSessionAgain) {
    const std::uint32_t seed = GetParam();
    const char separator = seed % 2 == 0 ? '.' : ',';
    std::string log;
    std::string state;
    {
        Session session(0, separator);
        SessionLog logged(session, [&](const std::string& line) { log += line + "\n"; });
        RandomUser(seed).act(session, 400);
        session.perform({UserAction::Kind::Close});
        state = dumpState(session.form());
    }
    const auto recorded = files();
    // The user opened record files, and runs wrote lines into them.
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const auto& file) {
        return file.second.find("\r\n") != std::string::npos;
    }));
    fs::create_directory("replay");
    fs::current_path("replay");

    std::istringstream in(log);
    std::vector<Action> actions;
    ASSERT_EQ(parseScript(in, actions), "") << log;
    ASSERT_EQ(scriptSeparator(actions), separator);
    FormActuator replay(0, *scriptSeparator(actions), nullptr);
    std::ostringstream errors;
    runScript(actions, replay, errors);
    EXPECT_EQ(dumpState(replay.form()), state) << log;
    std::map<std::string, std::string> replayed = files();
    EXPECT_EQ(replayed, recorded);
    fs::current_path("..");
}

// Seeds whose sessions both open record files and write lines into them.
INSTANTIATE_TEST_SUITE_P(Seeds, SessionLogReplay, testing::Values(1u, 2u, 3u, 4u, 6u, 8u, 9u));

}  // namespace
}  // namespace gasort
