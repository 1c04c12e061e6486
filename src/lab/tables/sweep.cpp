/*
 * Builds and runs parameter sweeps: a script with ${NAME} placeholders is expanded over the grid
 * of --vary values. parseVary reads one name's values in their canonical spelling. buildSweep
 * checks the template and the names, counts the grid, and has buildPoint substitute, parse and
 * value-check each point against a freshly started program, all before anything runs. sweepJob
 * maps a flat job number to a point and a seed, and runSweep hands the shard's share of jobs to
 * runOrdered, collecting the rows that come back. sweepTable writes the rows as CSV.
 */
#include "lab/tables/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "lab/tables/ordered_runs.h"
#include "lab/tables/sweep_table.h"
#include "lab/text/decimal_text.h"
#include "runtime/text_lines.h"
#include "runtime/visible_text.h"
#include "script/controls.h"
#include "window/ga_unit1.h"

namespace gasort {

namespace {

// ASCII letters, digits and _ only. Used for placeholder names, --vary names and the characters a
// file-name tag keeps.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Works in integer units at the largest number of decimals among the three parts. For example,
// 0.5:1:0.25 becomes 50:100:25 in hundredths, which yields 0.5, 0.75 and 1. Returns the problem,
// or empty.
std::string expandRange(const std::string& text, std::vector<std::string>& values) {
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    // Exactly two colons are required; with any other count the three parts stay empty and the
    // check below reports it.
    const bool three =
        second != std::string::npos && text.find(':', second + 1) == std::string::npos;
    const auto from = three ? scaledDecimal(text.substr(0, first)) : std::nullopt;
    const auto to =
        three ? scaledDecimal(text.substr(first + 1, second - first - 1)) : std::nullopt;
    const auto step = three ? scaledDecimal(text.substr(second + 1)) : std::nullopt;
    if (!from || !to || !step) return "FROM:TO:STEP needs three decimal numbers, not " + text;
    const int decimals = std::max({from->decimals, to->decimals, step->decimals});
    const std::int64_t a = unitsAt(*from, decimals), b = unitsAt(*to, decimals),
                       s = unitsAt(*step, decimals);
    if (s <= 0 || b < a) return "FROM:TO:STEP needs FROM <= TO and a STEP above 0: " + text;
    // The range makes (b - a) / s + 1 values; this check keeps that count at most kMostValues.
    if ((b - a) / s >= static_cast<std::int64_t>(kMostValues)) {
        return "more than " + std::to_string(kMostValues) + " values: " + text;
    }
    // TO is included only when it falls on a step: 0:1:0.3 runs over 0, 3, 6 and 9 tenths, giving
    // 0, 0.3, 0.6 and 0.9. Each value gets the same canonical spelling as the values of a list.
    for (std::int64_t v = a; v <= b; v += s) {
        values.push_back(*canonicalDecimal(scaledText(v, decimals)));
    }
    return {};
}

// The placeholders of a script line, in order of appearance; an error when one is not closed.
std::string placeholders(const std::string& line, std::vector<std::string>& names) {
    // The search resumes after each closing brace. A ${ with no } yields an empty name, and so the
    // error.
    for (std::size_t at = line.find("${"); at != std::string::npos; at = line.find("${", at)) {
        const std::size_t end = line.find('}', at);
        const std::string name = end == std::string::npos ? "" : line.substr(at + 2, end - at - 2);
        if (name.empty() || !std::all_of(name.begin(), name.end(), isNameChar)) {
            return "a placeholder is not ${NAME} with letters, digits and _";
        }
        names.push_back(name);
        at = end + 1;
    }
    return {};
}

// Numbers are given with a decimal point and typed with the separator the run uses.
std::string substituted(std::string line, const std::map<std::string, std::string>& values,
                        char decimalSeparator) {
    // Each entry is copied (auto, not auto&), so swapping the separator in a numeric value leaves
    // the map unchanged. Only canonical decimals get the swap; a text value that contains a point
    // keeps it.
    for (auto [name, value] : values) {
        if (canonicalDecimal(value))
            std::replace(value.begin(), value.end(), '.', decimalSeparator);
        const std::string placeholder = "${" + name + "}";
        // The search resumes after the inserted value, so a value that itself contains the
        // placeholder is not replaced again.
        for (std::size_t at = line.find(placeholder); at != std::string::npos;
             at = line.find(placeholder, at + value.size())) {
            line.replace(at, placeholder.size(), value);
        }
    }
    return line;
}

// Blank lines and lines whose first non-blank character is # are comments. They are kept, but they
// are never scanned for placeholders or substituted.
bool isComment(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Whether the control an action goes to takes its argument as it stands, without clamping,
// rounding or refusing it: the sweep would otherwise run a point other than the one it names.
// `fresh` is a program as it starts.
std::string checkValue(const Action& action, char decimalSeparator, TForm1& fresh) {
    const std::string& component = action.control;
    // The float box is rebuilt with the shown bounds and a step of 0.01, then given the text as a
    // user would type it. The text must be accepted, lie within the bounds, and leave the box's
    // value within 1e-9 of the typed number; otherwise a value the box would change is refused.
    if (action.kind == Action::Kind::Type && component == "FloatSpinEdit1") {
        const FloatSpinEdit& shown = fresh.FloatSpinEdit1;
        FloatSpinEdit box(shown.MinValue(), shown.MaxValue(), 0.01, shown.Value());
        std::string normal = action.text;
        // The separator is normalized to '.' so that strtod reads the number.
        std::replace(normal.begin(), normal.end(), decimalSeparator, '.');
        const double typed = std::strtod(normal.c_str(), nullptr);
        if (!box.userType(action.text, decimalSeparator) || typed < box.MinValue() ||
            typed > box.MaxValue() || std::abs(box.Value() - typed) > 1e-9) {
            return component + " cannot take " + action.text + " (a number with two decimals " +
                   "at most, from " + hundredthsText(box.MinValue(), decimalSeparator) + " to " +
                   hundredthsText(box.MaxValue(), decimalSeparator) + ", the decimal separator '" +
                   std::string(1, decimalSeparator) + "')";
        }
    } else if (action.kind == Action::Kind::Type) {
        const SpinEdit& box = spinBox(fresh, component);
        // An upper bound that follows the population may rise to the store's last slot.
        const std::int32_t max =
            findComponent(component)->followsPopulation ? kStoreSize - 1 : box.MaxValue();
        std::int32_t value = 0;
        // An integer box needs a whole number between its minimum and `max`.
        if (!parseInteger32(action.text, value) || value < box.MinValue() || value > max) {
            return component + " cannot take " + action.text + " (a whole number from " +
                   std::to_string(box.MinValue()) + " to " + std::to_string(max) + ")";
        }
    } else if (action.kind == Action::Kind::Move) {
        const TrackBar& bar = trackBar(fresh, component);
        // A track bar takes a position from 0 to its maximum, and the action's number is checked
        // directly, with no text to parse.
        if (action.number < 0 || action.number > bar.Max()) {
            return component + " cannot take " + std::to_string(action.number) + " (from 0 to " +
                   std::to_string(bar.Max()) + ")";
        }
    }
    // Other kinds of action are not checked.
    return {};
}

// Builds NAME=VALUE pairs for error messages, with each value passed through visible.
std::string pointText(const std::vector<Vary>& varies, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < varies.size(); ++i) {
        text += (i ? "," : "") + varies[i].name + "=" + visible(values[i]);
    }
    return text;
}

// A value as a piece of a file name.
std::string tagOf(const std::vector<Vary>& varies, const std::vector<std::string>& values) {
    std::string tag;
    // Characters other than letters, digits, '.', '-' and '+' become '_'. For example, a name n
    // with the value x/y gives -nx_y.
    for (std::size_t i = 0; i < varies.size(); ++i) {
        std::string value = values[i];
        for (char& c : value) {
            if (!isNameChar(c) && c != '.' && c != '-' && c != '+') c = '_';
        }
        tag += "-" + varies[i].name + value;
    }
    return tag;
}

// The lines of a sweep's script, read as the script reader reads them (so that both see the
// same lines whatever their ends), with the placeholders they use.
struct Template {
    // Every line is kept, comments included, so that line numbers match the script's.
    std::vector<std::string> lines;
    std::set<std::string> used;
    // buildPoint value-checks only the actions on these lines, since every other line is the same
    // at every point.
    std::set<int> varied;  // lines with a placeholder, counted from 1
};

// Stops at the first line with a malformed placeholder and reports its number, counted from 1.
std::string readTemplate(const std::string& script, Template& read) {
    std::istringstream in(script);
    TextLines reader(in);
    for (std::string line; reader.next(line);) {
        read.lines.push_back(line);
        if (isComment(line)) continue;
        std::vector<std::string> names;
        const std::string problem = placeholders(line, names);
        if (!problem.empty()) return "line " + std::to_string(read.lines.size()) + ": " + problem;
        if (!names.empty()) read.varied.insert(static_cast<int>(read.lines.size()));
        read.used.insert(names.begin(), names.end());
    }
    return {};
}

// Each name given once, with a placeholder, and values for every placeholder.
std::string namesProblem(const std::vector<Vary>& varies, const std::set<std::string>& used) {
    // given catches a name listed twice in the same pass; the second loop then finds placeholders
    // that no --vary covers.
    std::set<std::string> given;
    for (const Vary& vary : varies) {
        if (!given.insert(vary.name).second) return "--vary " + vary.name + " is given twice";
        if (!used.count(vary.name)) {
            return "--vary " + vary.name + ": the script has no placeholder ${" + vary.name + "}";
        }
    }
    for (const std::string& name : used) {
        if (!given.count(name)) {
            return "the script uses ${" + name + "} but no --vary " + name +
                   "=... gives its values";
        }
    }
    return {};
}

// The points of the grid, counted with a stop at the limit: the product of a few names'
// counts overflows.
std::string countPoints(const std::vector<Vary>& varies, std::size_t& count) {
    // Checking count against kMostValues / size before multiplying keeps the product within
    // kMostValues without overflow. With 100 x 100 x 2 values, 10000 passes the second name, but
    // 10000 > 5000 stops the third. std::max guards the division for a name without values, whose
    // count then makes 0.
    count = 1;
    for (const Vary& vary : varies) {
        if (count > kMostValues / std::max<std::size_t>(1, vary.values.size())) {
            std::string sizes;
            for (const Vary& v : varies) {
                sizes += (sizes.empty() ? "" : " x ") + std::to_string(v.values.size());
            }
            return "the grid of " + sizes + " values has more than " + std::to_string(kMostValues) +
                   " points";
        }
        count *= vary.values.size();
    }
    return {};
}

// Point `p` of the grid, the first name's values outermost, with its script; what keeps it
// from running as it names itself, or nothing. `fresh` is a program as it starts.
std::string buildPoint(const Template& script, const std::vector<Vary>& varies, std::size_t p,
                       char decimalSeparator, TForm1& fresh, SweepPoint& point) {
    std::map<std::string, std::string> values;
    // Decodes p as a mixed-radix number in which the last name varies fastest. With sizes 2 and 3,
    // p = 4 gives the last name index 4 % 3 = 1 and the first name index (4 / 3) % 2 = 1.
    for (std::size_t i = varies.size(), rest = p; i-- > 0; rest /= varies[i].values.size()) {
        values[varies[i].name] = varies[i].values[rest % varies[i].values.size()];
    }
    // point.values follows the --vary order, not the sorted order of the map.
    for (const Vary& vary : varies) point.values.push_back(values[vary.name]);
    std::string text;
    for (const std::string& line : script.lines) {
        // Comment lines are copied untouched, so a ${...} in a comment is never substituted. Each
        // line gets its own '\n', so parseScript sees the template's line numbers.
        text += (isComment(line) ? line : substituted(line, values, decimalSeparator)) + "\n";
    }
    std::istringstream parsed(text);
    std::string problem = parseScript(parsed, point.actions);
    for (const Action& action : point.actions) {
        // Once a problem is found, whether from parsing or from a value, the remaining actions are
        // skipped, so the message names the first problem.
        if (!script.varied.count(action.line) || !problem.empty()) continue;
        const std::string refused = checkValue(action, decimalSeparator, fresh);
        if (!refused.empty()) problem = "line " + std::to_string(action.line) + ": " + refused;
    }
    if (!problem.empty()) return "at " + pointText(varies, point.values) + ": " + problem;
    // The tag is set only for a point that passed every check.
    point.tag = tagOf(varies, point.values);
    return {};
}

}  // namespace

std::string parseVary(const std::string& text, Vary& vary) {
    const std::size_t equals = text.find('=');
    // An '=' at position 0 means the name is empty.
    if (equals == std::string::npos || equals == 0) {
        return "--vary needs NAME=V1,V2,... or NAME=FROM:TO:STEP, not " + text;
    }
    Vary read;
    read.name = text.substr(0, equals);
    if (!std::all_of(read.name.begin(), read.name.end(), isNameChar)) {
        return "--vary: the name " + read.name + " holds more than letters, digits and _";
    }
    const std::string list = text.substr(equals + 1);
    // Any colon makes the whole text after '=' a range.
    if (list.find(':') != std::string::npos) {
        const std::string problem = expandRange(list, read.values);
        if (!problem.empty()) return "--vary " + read.name + ": " + problem;
    } else {
        std::stringstream in(list);
        // getline yields no trailing empty field, which is why list.back() is checked after the
        // loop: "1,2," yields only 1 and 2.
        for (std::string value; std::getline(in, value, ',');) {
            if (value.empty() || value.find_first_of(" \t\"") != std::string::npos) {
                return "--vary " + read.name + ": a value is empty or holds a blank or a quote";
            }
            // A line end in a value would put a line of its own into the script.
            if (visible(value) != value) {
                return "--vary " + read.name + ": the value " + visible(value) +
                       " holds a control character";
            }
            // Text that is not a number is kept as it stands. Text that looksNumeric but is not a
            // plain decimal, such as one with an exponent, is refused.
            const auto decimal = canonicalDecimal(value);
            if (!decimal && looksNumeric(value)) {
                return "--vary " + read.name + ": " + visible(value) +
                       " is not a decimal number (digits with at most one point, no exponent)";
            }
            read.values.push_back(decimal.value_or(value));
        }
        if (read.values.empty() || list.back() == ',') {
            return "--vary " + read.name + ": a value is empty or holds a blank or a quote";
        }
        // The limit on values applies to a list just as it does to a range.
        if (read.values.size() > kMostValues) {
            return "--vary " + read.name + ": more than " + std::to_string(kMostValues) + " values";
        }
    }
    // Values are in their one spelling by now, so a number given twice has one text.
    std::sort(read.values.begin(), read.values.end(), valueLess);
    // After sorting, equal values sit next to each other, so one pass finds them. valueLess orders
    // numbers by value and puts them before other texts.
    for (std::size_t i = 1; i < read.values.size(); ++i) {
        if (read.values[i - 1] == read.values[i]) {
            return "--vary " + read.name + ": the value " + visible(read.values[i]) +
                   " is given twice";
        }
    }
    // vary is written only when every check has passed.
    vary = read;
    return {};
}

std::optional<char> sweepSeparator(const std::string& script) {
    Template lines;
    readTemplate(script, lines);
    // The separator's line comes before every action, so before any line with a placeholder;
    // the lines up to there read as a plain script. What keeps them from it, buildSweep says.
    std::string text;
    for (std::size_t line = 1; line <= lines.lines.size() && !lines.varied.count(int(line));
         ++line) {
        text += lines.lines[line - 1] + "\n";
    }
    std::istringstream in(text);
    std::vector<Action> actions;
    // Any parse error in those lines means no separator is returned.
    if (!parseScript(in, actions).empty()) return std::nullopt;
    return scriptSeparator(actions);
}

std::string buildSweep(const std::string& script, const std::vector<Vary>& varies,
                       char decimalSeparator, std::vector<SweepPoint>& points) {
    Template lines;
    // Each check runs only after the ones before it have passed, so the first problem is the one
    // returned.
    std::string problem = readTemplate(script, lines);
    if (problem.empty()) problem = namesProblem(varies, lines.used);
    std::size_t count = 0;
    if (problem.empty()) problem = countPoints(varies, count);
    if (!problem.empty()) return problem;
    // points is cleared only once the template and the names are accepted. A point that fails
    // leaves the points built before it in place.
    points.clear();
    // One freshly started program serves as the reference for the value checks of every point.
    TForm1 fresh(0);
    for (std::size_t p = 0; p < count; ++p) {
        SweepPoint point;
        problem = buildPoint(lines, varies, p, decimalSeparator, fresh, point);
        if (!problem.empty()) return problem;
        points.push_back(std::move(point));
    }
    return {};
}

SweepJob sweepJob(const std::vector<SweepPoint>& points, std::uint32_t firstSeed,
                  std::uint32_t lastSeed, std::uint64_t job) {
    // Seeds vary fastest: with seeds 5 to 7 (3 seeds), job 4 is point 1 with seed 5 + 4 % 3 = 6.
    // The 64-bit difference keeps the count from wrapping when the range covers every 32-bit seed.
    const std::uint64_t seeds = std::uint64_t(lastSeed) - firstSeed + 1;
    return {points[job / seeds], static_cast<std::uint32_t>(firstSeed + job % seeds)};
}

std::vector<SweepRow> runSweep(const std::vector<SweepPoint>& points, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator,
                               const Shard& shard) {
    std::vector<SweepRow> rows;
    OrderedRuns runs;
    // end is the shard's share of the whole table's jobs, and shard.job(k) maps the shard's k-th
    // job back to the table's job number. For example, with 2 points, 3 seeds and shard 2 of 4:
    // share(6) = (6 - 2) / 4 + 1 = 2, covering jobs 1 and 5.
    runs.end = shard.share(points.size() * (std::uint64_t(lastSeed) - firstSeed + 1));
    runs.threads = jobs;
    runs.run = [&](std::uint64_t k) {
        const SweepJob job = sweepJob(points, firstSeed, lastSeed, shard.job(k));
        return runSeed(job.point.actions, job.seed, decimalSeparator, job.point.tag);
    };
    runs.take = [&](std::uint64_t k, const BatchRow& row) {
        // Each row keeps a pointer into `points`, so the points must outlive the returned rows.
        rows.push_back({&sweepJob(points, firstSeed, lastSeed, shard.job(k)).point, row});
    };
    runOrdered(runs);
    return rows;
}

std::string sweepTable(const std::vector<Vary>& varies, const std::vector<SweepRow>& rows) {
    std::vector<std::string> names;
    for (const Vary& vary : varies) names.push_back(vary.name);
    // tableHeader appends the batch columns after the names, matching what tableRow appends after
    // the values.
    std::string out = tableHeader(names) + "\n";
    for (const SweepRow& row : rows) out += tableRow(row.point->values, row.run) + "\n";
    return out;
}

}  // namespace gasort
