// Malformed inputs for the lab's readers, generated from a seed: mutated example scripts and
// records, and random option values. Each must be read or refused with a message, never
// crash, hang or trip the sanitizers. GASORT_INPUT_FUZZ sets the number of inputs per reader
// (make test-sanitize raises it); each reader's inputs come from a fixed seed, so that a slow
// or a loaded machine reads the same inputs as a fast one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <span>
#include <sstream>

#include "lab/charts/chart_range.h"
#include "lab/cli/option_values.h"
#include "lab/tables/merge.h"
#include "lab/tables/resume_table.h"
#include "lab/tables/shard.h"
#include "lab/tables/summary.h"
#include "lab/tables/sweep.h"
#include "lab/text/lab_error.h"
#include "record/record_line.h"
#include "runtime/visible_text.h"
#include "script/runner.h"
#include "script/script.h"
#include "support/grid_script.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// strtoull reads the variable in base 10; it gives 2000 when unset. Text that is not a number
// reads as 0, and then no inputs are made.
std::uint64_t inputsPerReader() {
    const char* text = std::getenv("GASORT_INPUT_FUZZ");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 2000;
}

// Mutates valid text the way editors, crashes and careless hands do.
class Mutator {
public:
    // A fixed seed into mt19937_64 fixes the whole sequence of inputs, whatever the machine's
    // speed.
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // Each input gets 1 to 6 edits. Every edit picks a position from 0 to size inclusive, so
    // insertions can land at the very end.
    std::string mutate(std::string text) {
        const auto edits = 1 + below(6);
        for (std::uint64_t e = 0; e < edits; ++e) {
            const std::size_t at = text.empty() ? 0 : below(text.size() + 1);
            switch (below(8)) {
                case 0: text.insert(at, token()); break;
                case 1:
                    // at may equal size, and the modulo keeps the overwritten index in range; for
                    // size 5 and at 5 it writes index 0.
                    if (!text.empty()) text[at % text.size()] = static_cast<char>(below(256));
                    break;
                // std::string::erase clips a count that runs past the end, so any count below 12
                // is allowed.
                case 2: text.erase(at, below(12)); break;
                case 3: text.resize(at); break;  // cut short, as by a crash
                // The text duplicates up to 79 characters from at onward. substr clips at the end,
                // so at == size inserts nothing.
                case 4: text.insert(at, text.substr(at, below(80))); break;
                // A UTF-8 byte order mark is put at the very start, as some editors save it.
                case 5: text.insert(0, "\xEF\xBB\xBF"); break;
                case 6:
                    // A run of up to 3999 copies of one byte, which may be NUL or a line ending.
                    text.insert(at, std::string(below(4000), static_cast<char>(below(256))));
                    break;
                default: text.insert(at, randomBytes(below(20))); break;
            }
        }
        return text;
    }

    // Input number n of a run: every `randomEvery`-th is up to `randomSize` random bytes, the
    // others a mutation of the seeds in turn.
    std::string input(std::span<const std::string> seeds, std::uint64_t n,
                      std::uint64_t randomEvery, std::uint64_t randomSize) {
        // With randomEvery 10, inputs 9, 19, 29… are random bytes of length 0 to randomSize − 1.
        // The others mutate seeds[n % size]; with three seeds, input 4 mutates seeds[1].
        if (n % randomEvery == randomEvery - 1) return randomBytes(below(randomSize));
        return mutate(seeds[n % seeds.size()]);
    }

    std::string randomBytes(std::uint64_t n) {
        std::string bytes;
        for (std::uint64_t i = 0; i < n; ++i) bytes += static_cast<char>(below(256));
        return bytes;
    }

    std::string token() {
        // The tokens are pieces the readers split or convert on: line endings, NUL, quotes,
        // separators, number extremes, script words, path parts, placeholders, and a shard mark
        // and batch header line.
        static const std::string tokens[] = {"\r",
                                             "\n",
                                             "\r\n",
                                             std::string(1, '\0'),
                                             "\t",
                                             "\"",
                                             ";",
                                             ",",
                                             ".",
                                             "-",
                                             "+",
                                             "e308",
                                             "1.7e308",
                                             "-1",
                                             "0",
                                             "9223372036854775807",
                                             "99999999999999999999",
                                             "nan",
                                             "inf",
                                             " ",
                                             "#",
                                             "click",
                                             "record",
                                             "type",
                                             "SpinEdit1",
                                             "Button8",
                                             "\"New\"",
                                             "FloatSpinEdit1",
                                             "step",
                                             "+3",
                                             "cancel",
                                             "/",
                                             "..",
                                             "\xC3\xA9",
                                             "\x7F",
                                             "\x01",
                                             "${force}",
                                             "${",
                                             "=",
                                             ":",
                                             "1e400",
                                             "# shard 1/2 of run 0123456789abcdef: 3 of 6 runs\n",
                                             "seed,cycles,first_cycle_best_0,final_best,"
                                             "final_count,errors,first_error\n"};
        return tokens[below(std::size(tokens))];
    }

    // Uniform in [0, n − 1] for n of at least 1. A new distribution each call is fine, since its
    // state is only the bounds.
    std::uint64_t below(std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_);
    }

private:
    std::mt19937_64 random_;
};

std::string example(const char* name) { return test::readFile(fs::path(GASORT_EXAMPLES) / name); }

// A refused script must give a message that starts with "line ". visible() must leave it
// unchanged, so it carries no character that visible() would rewrite.
TEST(InputFuzz, ScriptReader) {
    const std::string seeds[] = {example("manual.script"), example("roulette.script"),
                                 example("tournament.script")};
    Mutator mutator(1);
    std::uint64_t done = 0, read = 0, replayed = 0;
    for (const std::uint64_t inputs = inputsPerReader(); done < inputs; ++done) {
        const std::string text = mutator.input(seeds, done, 10, 300);
        std::istringstream in(text);
        std::vector<Action> actions;
        if (const std::string error = parseScript(in, actions); !error.empty()) {
            ASSERT_EQ(error.rfind("line ", 0), 0u) << visible(text);
            ASSERT_EQ(visible(error), error) << "a message hides characters: " << visible(error);
            continue;
        }
        ++read;
        // Some of what was read is replayed, without touching files: every record action
        // becomes a cancelled dialog, and long runs are cut short.
        if (done % 20 != 0) continue;
        for (Action& action : actions) {
            // A cancelled dialog writes no file, so replays leave the working folder untouched.
            if (action.kind == Action::Kind::Record) action.kind = Action::Kind::RecordCancel;
            if (action.kind == Action::Kind::Type &&
                (action.control == "SpinEdit6" || action.control == "SpinEdit8")) {
                action.text = "1";
            }
            // C++ % keeps the sign of the dividend, so +2500 becomes +500 and −2500 becomes −500,
            // both below 1000 in size.
            if (action.kind == Action::Kind::Step) action.number %= 1000;
        }
        // The first 40 actions are kept, which bounds how long any one replay takes.
        if (actions.size() > 40) actions.resize(40);
        FormActuator actuator(0, '.', nullptr);
        std::ostringstream out;
        runScript(actions, actuator, out);
        ++replayed;
    }
    std::cout << done << " scripts, " << read << " read, " << replayed << " replayed\n";
    EXPECT_GT(read, 0u);
}

// The third seed is a short hand-written record: semicolon fields with CRLF line ends. An accepted
// record must hold at least one cycle. Any range problem from chartRangeProblem must name its
// line.
TEST(InputFuzz, RecordReader) {
    const std::string seeds[] = {example("roulette.expected-csv"),
                                 example("tournament.expected-csv"),
                                 "27;0;27;0;1;1;27;0\r\n0;0;0;0;3;3;0;0;0;0\r\n"};
    Mutator mutator(2);
    std::uint64_t done = 0, read = 0, warned = 0;
    for (const std::uint64_t inputs = inputsPerReader(); done < inputs; ++done) {
        const std::string text = mutator.input(seeds, done, 10, 300);
        std::istringstream in(text);
        std::vector<CycleRecord> cycles;
        std::string error, warning;
        if (!readRecord(in, cycles, error, &warning)) {
            ASSERT_FALSE(error.empty());
            continue;
        }
        ++read;
        warned += warning.empty() ? 0 : 1;
        ASSERT_FALSE(cycles.empty());
        const std::string problem = chartRangeProblem(cycles);
        ASSERT_TRUE(problem.empty() || problem.rfind("line ", 0) == 0) << problem;
    }
    std::cout << done << " records, " << read << " read, " << warned << " with a cut line\n";
    EXPECT_GT(read, 0u);
    // The seed is fixed, so these counts are the same on each run. The test needs at least one
    // accepted record that carries a warning about a cut line.
    EXPECT_GT(warned, 0u);
}

// The same text goes to all three readers. Each must either refuse it or give a value in range:
// jobs from 1 to kMaxJobs, a seed range with first ≤ last and at most kMaxSeeds seeds, and a
// separator of '.' or ','. Every fourth input is up to 29 random bytes.
TEST(InputFuzz, OptionValues) {
    Mutator mutator(3);
    const std::string seeds[] = {"4", "0-100", ".", ",", "4294967295", "1-4294967295"};
    std::uint64_t done = 0;
    for (const std::uint64_t inputs = inputsPerReader(); done < inputs; ++done) {
        const std::string text = mutator.input(seeds, done, 4, 30);
        unsigned jobs = 0;
        SeedRange range;
        char separator = 0;
        if (const std::string problem = readJobs(text, jobs); problem.empty()) {
            ASSERT_TRUE(jobs >= 1 && jobs <= kMaxJobs) << visible(text);
        } else {
            ASSERT_EQ(visible(problem), problem) << "a message hides characters";
        }
        if (readSeeds(text, range).empty()) {
            ASSERT_LE(range.first, range.last);
            ASSERT_LE(range.count(), kMaxSeeds);
        }
        if (readDecimalSeparator(text, separator).empty()) {
            ASSERT_TRUE(separator == '.' || separator == ',');
        }
        // visible() must be idempotent, or messages built from its output could change again when
        // shown.
        ASSERT_EQ(visible(visible(text)), visible(text));
    }
    std::cout << done << " option values\n";
}

// A shard is accepted only with 1 ≤ index ≤ count ≤ kMostShards. Two vary texts come from inputs
// done and done + 1, which pick neighbouring seeds. Only those parseVary accepts join the grid, so
// the grid has 0 to 2 axes.
TEST(InputFuzz, SweepGridsAndShards) {
    Mutator mutator(4);
    const std::string varies[] = {"force=1.1,1.2", "intensity=20:200:20", "force=1.05:1.5:0.05",
                                  "n=a,b,NaN"};
    const std::string shards[] = {"1/2", "3/4", "10000/10000"};
    std::uint64_t done = 0, built = 0;
    for (const std::uint64_t inputs = inputsPerReader(); done < inputs; ++done) {
        Shard shard;
        const std::string shardText = mutator.input(shards, done, 5, 20);
        if (readShard(shardText, shard).empty()) {
            ASSERT_TRUE(shard.index >= 1 && shard.index <= shard.count &&
                        shard.count <= kMostShards)
                << visible(shardText);
        }
        std::vector<Vary> grid;
        for (int i = 0; i < 2; ++i) {
            Vary vary;
            const std::string text = mutator.input(varies, done + i, 7, 40);
            if (!parseVary(text, vary).empty()) continue;
            ASSERT_FALSE(vary.values.empty());
            ASSERT_LE(vary.values.size(), kMostValues);
            grid.push_back(vary);
        }
        // One input in three, where done % 3 == 0, mutates the grid script itself. The others pair
        // the unchanged script with mutated axes.
        const std::string script =
            done % 3 == 0 ? mutator.mutate(test::kGridScript) : std::string(test::kGridScript);
        std::vector<SweepPoint> points;
        if (const std::string error = buildSweep(script, grid, '.', points); !error.empty()) {
            ASSERT_FALSE(error.empty());
            ASSERT_EQ(visible(error), error) << "a message hides characters: " << visible(error);
            continue;
        }
        ++built;
        ASSERT_LE(points.size(), kMostValues);
    }
    std::cout << done << " grids, " << built << " built\n";
}

// A table as a sweep prints it, cut into shards, for mutation.
std::vector<std::string> tableSeeds() {
    const std::string header = "force," + std::string(kBatchColumns) + "\n";
    std::string rows[2];
    for (int seed = 1; seed <= 6; ++seed) {
        rows[(seed - 1) % 2] += "1.1," + std::to_string(seed) + ",30," +
                                (seed % 3 ? std::to_string(seed * 4) : "") + ",0,40," +
                                (seed == 5 ? "1,\"Cannot open file a,b.csv\"" : "0,") + "\n";
    }
    std::vector<std::string> shards;
    for (int k = 0; k < 2; ++k) {
        shards.push_back("# shard " + std::to_string(k + 1) +
                         "/2 of run 0123456789abcdef: 3 of 6 runs\n" + header + rows[k]);
    }
    // The third seed is the whole table without a mark, odd seeds first.
    shards.push_back(header + rows[0] + rows[1]);
    return shards;
}

TEST(InputFuzz, SummaryAndMergeOfTables) {
    test::ScratchDir scratch;
    const std::vector<std::string> seeds = tableSeeds();
    Mutator mutator(5);
    std::uint64_t done = 0, summarized = 0, merged = 0;
    for (const std::uint64_t inputs = inputsPerReader(); done < inputs; ++done) {
        const std::string first = mutator.input(seeds, done, 10, 400);
        // On odd inputs the second table is seeds[1] untouched, so a merge also meets one valid
        // shard beside a damaged one.
        const std::string second = done % 2 ? seeds[1] : mutator.input(seeds, done + 1, 10, 400);
        try {
            std::istringstream in(first);
            TableReader reader(in, "t.csv");
            const auto points = summarize(reader);
            ASSERT_FALSE(summaryTable(reader.names(), points).empty());
            ++summarized;
        } catch (const LabError& e) {
            ASSERT_EQ(visible(e.what()), e.what()) << "a message hides characters";
        }
        const std::string a = (scratch.path / "a.csv").string(),
                          b = (scratch.path / "b.csv").string();
        // Binary mode keeps \r and NUL bytes exactly as mutated.
        std::ofstream(a, std::ios::binary) << first;
        std::ofstream(b, std::ios::binary) << second;
        // Every so often the output fails part way, as a full disk would.
        std::uint64_t written = 0;
        // On every fourth input the output callback throws on its first, second or third call,
        // chosen by below(3). Otherwise UINT64_MAX is never reached, and the merge either finishes
        // or throws a LabError of its own.
        const std::uint64_t failAt = done % 4 == 0 ? mutator.below(3) : UINT64_MAX;
        try {
            std::string warning;
            mergeTables(
                {a, b},
                [&](const std::string&) {
                    if (written++ == failAt) throw LabError("the output failed");
                },
                warning);
            ++merged;
        } catch (const LabError& e) {
            ASSERT_FALSE(std::string(e.what()).empty());
        }
    }
    std::cout << done << " tables, " << summarized << " summarized, " << merged << " merged\n";
    EXPECT_GT(summarized, 0u);
    EXPECT_GT(merged, 0u);
}

// The tables an interrupted batch (seeds 1 to 6) and an interrupted shard 2/3 of a sweep (two
// forces, two intensities, seeds 1 to 3) leave, and what their runs are.
TableShape batchShape() {
    TableShape shape;
    shape.command = "batch";
    shape.rows = 6;
    shape.point = [](std::uint64_t) { return std::vector<std::string>(); };
    shape.seed = [](std::uint64_t k) { return static_cast<std::uint32_t>(k + 1); };
    return shape;
}

TableShape sweepShape() {
    TableShape shape;
    shape.command = "sweep";
    shape.names = {"force", "intensity"};
    shape.mark = ShardMark{runId("grid"), 2, 3, 4, 12};
    shape.rows = 4;
    // (1 + 3k) / 3 equals k, so row k is point k. For k = 2 that gives force 1.2, intensity 40 and
    // seed 1 + 7 % 3 = 2. Every row of this shard has seed 2.
    shape.point = [](std::uint64_t k) {
        const std::uint64_t point = (1 + 3 * k) / 3;
        return std::vector<std::string>{point / 2 ? "1.2" : "1.1", point % 2 ? "80" : "40"};
    };
    shape.seed = [](std::uint64_t k) { return static_cast<std::uint32_t>(1 + (1 + 3 * k) % 3); };
    return shape;
}

TEST(InputFuzz, ResumeTables) {
    const TableShape shapes[] = {batchShape(), sweepShape()};
    const std::string seeds[] = {
        std::string(kBatchColumns) +
            "\n1,30,,4,40,0,\n2,30,21,0,40,0,\n3,12,5,0,40,1,\"Cannot open file a,b.csv\"\n",
        shardMarkLine(*shapes[1].mark) + "\nforce,intensity," + kBatchColumns +
            "\n1.1,40,2,30,,4,40,0,\n1.1,80,2,30,7,0,40,0,\n1.2,40,2,30,,1,40,0,\n"};
    Mutator mutator(6);
    std::uint64_t done = 0, resumed = 0;
    // How the tables came out: taken (with a last line cut short or not), or refused as
    // another run's or as edited rows.
    std::map<std::string, std::uint64_t> outcomes;
    for (const std::uint64_t inputs = inputsPerReader(); done < inputs; ++done) {
        // Cut, padded and edited tables, checked against their own run and another's.
        const std::string text = mutator.input(seeds, done, 12, 300);
        // Shapes alternate in pairs while seeds alternate singly. So inputs 0 to 3 check batch
        // text and sweep text against the batch shape, then both against the sweep shape; each
        // table meets its own run and another's.
        const TableShape& shape = shapes[(done / 2) % 2];
        std::istringstream in(text);
        try {
            const Resumed read = readResumed(in, "t.csv", shape);
            ++outcomes[read.warning.empty() ? "taken" : "taken, cut short"];
            ASSERT_LE(read.rows, shape.rows);
            // What is taken is what the run itself writes, row by row.
            std::istringstream again(text);
            std::uint64_t k = 0;
            // Each taken line is read back and rebuilt from its point and run by tableRow. It must
            // match the line byte for byte, trailing newline included, and its seed must be row
            // k's.
            copyResumed(again, read.rows, [&](const std::string& line) {
                TableRow row;
                ASSERT_EQ(
                    parseTableRow(line.substr(0, line.size() - 1), shape.names.size(), true, row),
                    "");
                ASSERT_EQ(tableRow(shape.point(k), row.run) + "\n", line);
                ASSERT_EQ(row.run.seed, shape.seed(k));
                ++k;
            });
            ASSERT_EQ(k, read.rows);
            ++resumed;
        } catch (const LabError& e) {
            const std::string message = e.what();
            ASSERT_EQ(visible(message), message) << "a message hides characters";
            // Every refusal starts with the file name given to readResumed. It is sorted by its
            // text into edited rows or another run's table.
            ASSERT_EQ(message.rfind("t.csv: ", 0), 0u) << message;
            ++outcomes[message.find("not as gasort-lab writes it") != std::string::npos
                           ? "refused as edited"
                           : "refused as another run's"];
        }
    }
    std::cout << done << " tables to resume, " << resumed << " taken\n";
    EXPECT_GT(resumed, 0u);
    // All four outcomes are expected only from 2000 inputs on; a smaller GASORT_INPUT_FUZZ may not
    // reach every one.
    if (done >= 2000) {
        for (const char* outcome :
             {"taken", "taken, cut short", "refused as edited", "refused as another run's"}) {
            EXPECT_GT(outcomes[outcome], 0u) << outcome;
        }
    }
}

}  // namespace
}  // namespace gasort
