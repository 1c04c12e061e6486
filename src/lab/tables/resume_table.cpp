/*
 * Checks a table left by an interrupted batch or sweep, line by line, against what this run would
 * write: an optional first '#' shard line, then the header, then rows rebuilt from this run's
 * point and seed and compared byte for byte. readResumed feeds whole lines to a Checker, which
 * collects the row count, the last row and the tally into Resumed. copyResumed then replays the
 * accepted rows.
 */
#include "lab/tables/resume_table.h"

#include <sstream>

#include "lab/text/lab_error.h"
#include "runtime/text_lines.h"
#include "runtime/visible_text.h"

namespace gasort {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ",";
        text += visible(name);
    }
    return text;
}

std::string shardName(const std::optional<ShardMark>& mark) {
    return mark ? "shard " + std::to_string(mark->index) + "/" + std::to_string(mark->count)
                : "not sharded";
}

// What differs between the table's shard line (or its lack) and this run's.
std::string shardDifference(const std::optional<ShardMark>& table, const TableShape& shape) {
    const std::string ours = shape.command + " is " + shardName(shape.mark);
    // A shard index or count that differs, or a shard line missing on either side, is reported
    // first, for example "the table is not sharded; this batch is shard 2/4".
    if (!table || !shape.mark || table->index != shape.mark->index ||
        table->count != shape.mark->count) {
        return "the table is " + shardName(table) + "; this " + ours;
    }
    // If the shard is the same but the totals differ, the seeds or the grid differ; otherwise only
    // the run recorded in the shard line differs.
    if (table->totalRows != shape.mark->totalRows || table->rows != shape.mark->rows) {
        return "the table's run has " + std::to_string(table->totalRows) + " runs in all; this " +
               shape.command + "'s has " + std::to_string(shape.mark->totalRows) +
               ": the seeds or the grid differ";
    }
    return "the table is of run " + table->run + "; this " + shape.command + " is run " +
           shape.mark->run + ": the script, the values, the seeds or the decimal separator differ";
}

std::string pointText(const std::vector<std::string>& names,
                      const std::vector<std::string>& values) {
    std::string text;
    // Stops at the shorter of the two lists.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        text += (text.empty() ? " at " : ",") + names[i] + "=" + visible(values[i]);
    }
    return text;
}

// Checks the lines of a table one by one against this run's.
class Checker {
public:
    Checker(const std::string& name, const TableShape& shape) : name_(name), shape_(shape) {}

    void line(const std::string& text, std::uint64_t number, Resumed& resumed) {
        number_ = number;
        // A '#' line counts as the shard line only before the header, and only once; a second '#'
        // line is taken as the header and fails there.
        if (!headerSeen_ && text.rfind("#", 0) == 0 && !markSeen_) return shardLine(text);
        if (!headerSeen_) return header(text);
        row(text, resumed);
    }

    void end() {
        if (shape_.mark && !markSeen_ && headerSeen_) fail(shardDifference(std::nullopt, shape_));
        if (!later_.empty()) {
            number_ = 1;
            fail(later_);
        }
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw LabError(name_ + ": line " + std::to_string(number_) + ": " + why);
    }

    void shardLine(const std::string& text) {
        markSeen_ = true;
        const auto mark = readShardMark(text);
        if (!mark) fail("not a shard line as gasort-lab writes it: " + visible(text));
        if (!shape_.mark || mark->index != shape_.mark->index ||
            mark->count != shape_.mark->count) {
            fail(shardDifference(mark, shape_));
        }
        // Another run of the same shard: its header or rows may say better what differs.
        if (text != shardMarkLine(*shape_.mark)) later_ = shardDifference(mark, shape_);
    }

    void header(const std::string& text) {
        if (shape_.mark && !markSeen_) fail(shardDifference(std::nullopt, shape_));
        headerSeen_ = true;
        // Any header that is not an exact match fails. TableReader parses it only to name what
        // differs: a header it cannot read, other varied names, or the same names written
        // differently.
        if (text == tableHeader(shape_.names)) return;
        std::istringstream in(text + "\n");
        TableReader reader(in, name_);
        TableRow ignored;
        try {
            reader.next(ignored);
        } catch (const LabError&) {
            fail("not the header of a batch or sweep: " + visible(text));
        }
        if (reader.names() != shape_.names) {
            fail("the table varies " +
                 (reader.names().empty() ? "nothing" : joined(reader.names())) + "; this " +
                 shape_.command + " varies " +
                 (shape_.names.empty() ? "nothing" : joined(shape_.names)) + ": the grid differs");
        }
        fail("the header is not as gasort-lab writes it: " + visible(text));
    }

    void row(const std::string& text, Resumed& resumed) {
        const std::uint64_t run = resumed.rows;
        // resumed.rows is the 0-based index of this row's run; messages show it plus one, so index
        // 4 is "run 5".
        if (run >= shape_.rows) {
            fail("the table holds more rows than the " + std::to_string(shape_.rows) +
                 " runs of this " + shape_.command + ": the seeds " +
                 (shape_.names.empty() ? "differ" : "or the grid differ"));
        }
        TableRow read;
        const std::string problem = parseTableRow(text, shape_.names.size(), true, read);
        if (!problem.empty()) fail(problem);
        const std::vector<std::string> point = shape_.point(run);
        const std::uint32_t seed = shape_.seed(run);
        if (read.point != point || read.run.seed != seed) {
            fail("the table's run " + std::to_string(run + 1) + " is seed " +
                 std::to_string(read.run.seed) + pointText(shape_.names, read.point) + "; this " +
                 shape_.command + "'s is seed " + std::to_string(seed) +
                 pointText(shape_.names, point) + ": the " +
                 (read.point != point ? "grid differs" : "seeds differ"));
        }
        // Rewriting the parsed row with tableRow and comparing the text catches formatting that
        // parsing alone would accept.
        if (tableRow(point, read.run) != text) {
            fail("the row is not as gasort-lab writes it (an edited table?): " + visible(text));
        }
        ++resumed.rows;
        resumed.lastLine = number_;
        resumed.last = read.run;
        resumed.tally.add(read.run);
    }

    const std::string& name_;
    const TableShape& shape_;
    std::uint64_t number_ = 0;
    bool markSeen_ = false, headerSeen_ = false;
    std::string later_;  // what differs in the shard line, if nothing after it does
};

}  // namespace

Resumed readResumed(std::istream& table, const std::string& name, const TableShape& shape) {
    Resumed resumed;
    Checker checker(name, shape);
    TextLines lines(table);
    std::string text;
    bool ended = false;
    for (std::uint64_t number = 1; lines.next(text, &ended); ++number) {
        // The loop stops at a line without a line end; that line is neither checked nor counted.
        if (!ended) {
            // The last run's row was being written when the run was killed.
            resumed.warning = name + ": line " + std::to_string(number) +
                              " is cut short; it is left out and its run runs again";
            break;
        }
        checker.line(text, number, resumed);
    }
    // A failed read ends the loop just as the end of input does, so it is told apart here, before
    // end() can report a mismatch.
    if (table.bad()) throw LabError("cannot read the table " + name);
    checker.end();
    return resumed;
}

void copyResumed(std::istream& table, std::uint64_t rows,
                 const std::function<void(const std::string&)>& write) {
    TextLines lines(table);
    std::string text;
    bool header = false;
    // `rows` counts only row lines. Lines starting with '#' are skipped; the first line that does
    // not is the header and is skipped too. With a shard line, a header, three rows and rows = 2,
    // only the first two rows are written.
    while (rows > 0 && lines.next(text)) {
        if (!header) {
            header = text.rfind("#", 0) != 0;
            continue;
        }
        write(text + "\n");
        --rows;
    }
}

}  // namespace gasort
