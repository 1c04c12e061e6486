/*
 * Merges the tables of several shards of a batch or sweep into one table in grid order. Each input
 * becomes a Table that can be read twice, with a pipe first copied to a temporary file. survey
 * reads every table once, checking headers and rows, and notes its runs (stretches already in
 * order) and its sections (rows between header lines) with their shard marks. checkShards then
 * requires the marked shards to form one complete run. mergeTables opens a RunCursor per run that
 * reads from the noted byte offset with pread, and repeatedly takes the smallest head from a
 * priority queue, refusing any duplicate.
 */
#include "lab/tables/merge.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <queue>

#include "lab/files/input_file.h"
#include "lab/tables/sweep_table.h"
#include "lab/text/lab_error.h"

namespace gasort {

namespace {

// More stretches of rows in order than a merge follows at once; the tables that batch and
// sweep print have one per shard.
constexpr std::size_t kMostRuns = 20000;

// An input named on the command line, readable twice: a pipe is first copied to a temporary
// file, removed again with this object.
class Table {
public:
    // Seekable input is reopened by its own path. Either way a descriptor is kept open, so that
    // every RunCursor can pread it at its own offset.
    explicit Table(const std::string& path) : input_(path, "the table") {
        if (input_.seekable()) {
            readable_ = path;
        } else {
            spool();
        }
        fd_ = ::open(readable_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) fail(std::strerror(errno));
    }
    // Only a spooled copy is unlinked; a named input file is left in place.
    ~Table() {
        if (fd_ >= 0) ::close(fd_);
        if (!spooled_.empty()) ::unlink(spooled_.c_str());
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::string name() const { return input_.shownName(); }
    int fd() const { return fd_; }
    // A stream over the whole table from its start.
    std::istream& stream() {
        // This is called once per table, by survey. A spooled table's own stream has already been
        // drained by spool, so the copy is opened instead.
        if (spooled_.empty()) return input_.stream();
        copy_.open(spooled_, std::ios::binary);
        return copy_;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw LabError("cannot read the table " + name() + ": " + why);
    }

    // mkstemp fills in the XXXXXX and creates the file, and spooled_ is set before copying starts.
    void spool() {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern =
            std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/gasort-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) fail("no temporary file for the pipe: " + std::string(std::strerror(errno)));
        spooled_ = readable_ = pattern;
        char buffer[1 << 16];
        std::istream& in = input_.stream();
        // read fails on the last, partial block but still reports its gcount, so that block is
        // written too. The inner loop keeps writing after short writes until the block is done.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            for (std::streamsize done = 0; done < in.gcount();) {
                const ssize_t n =
                    ::write(fd, buffer + done, static_cast<std::size_t>(in.gcount() - done));
                if (n <= 0) {
                    const int error = errno;
                    ::close(fd);
                    fail("copying the pipe to " + spooled_ + ": " + std::strerror(error));
                }
                done += n;
            }
        }
        ::close(fd);
    }

    InputFile input_;
    std::string readable_, spooled_;
    std::ifstream copy_;
    int fd_ = -1;
};

// A stretch of rows of one table in the order of the grid.
struct Run {
    // The byte offset and line number let a cursor start reading mid-file without reading the rows
    // before it.
    std::size_t table;
    std::uint64_t offset;  // of its first row
    std::uint64_t line;    // the number of its first row's line
    std::uint64_t rows;
};

// The rows from one header line to the next.
struct Section {
    std::size_t table;
    std::uint64_t line;  // of its first row
    std::optional<ShardMark> mark;
    std::uint64_t rows = 0;
};

struct Survey {
    std::string header;
    std::vector<std::string> names;
    bool trouble = false;
    std::vector<Run> runs;
    std::vector<Section> sections;
};

// This is a strict order by point, then seed. Two rows where neither comes first have the same
// point and seed, which counts as the same row given twice.
bool rowBefore(const TableRow& a, const TableRow& b) {
    if (pointLess(a.point, b.point)) return true;
    if (pointLess(b.point, a.point)) return false;
    return a.run.seed < b.run.seed;
}

// Names "force" and "size" with values 2 and 10 at seed 7 give "force=2, size=10, seed 7".
std::string rowName(const std::vector<std::string>& names, const TableRow& row) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += names[i] + "=" + row.point[i] + ", ";
    return text + "seed " + std::to_string(row.run.seed);
}

// Reads every table once, checking each row, and notes where its runs and sections start.
Survey survey(std::vector<std::unique_ptr<Table>>& tables) {
    Survey s;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        TableReader reader(tables[t]->stream(), tables[t]->name());
        TableRow row, previous;
        std::size_t section = 0;
        while (reader.next(row)) {
            // The header comes from the first row read. Every later row, in this table and in the
            // others, is checked against it.
            if (s.header.empty()) {
                s.header = reader.header();
                s.names = reader.names();
                s.trouble = reader.hasTroubleColumns();
            } else if (reader.header() != s.header) {
                throw LabError(tables[t]->name() + ": the header differs from that of " +
                               tables[0]->name() + ": " + s.header);
            }
            // The reader's section number changes at each header line, so every section also
            // starts a new run.
            const bool newSection = reader.section() != section;
            if (newSection) {
                section = reader.section();
                s.sections.push_back({t, reader.lineNumber(), reader.shard(), 0});
            }
            ++s.sections.back().rows;
            // A row right after its equal is given twice however the rest turns out.
            if (!newSection && !rowBefore(previous, row) && !rowBefore(row, previous)) {
                throw LabError(tables[t]->name() + ": line " + std::to_string(reader.lineNumber()) +
                               ": the row of " + rowName(s.names, row) +
                               " is there twice (a shard given twice?)");
            }
            // A run ends wherever a row does not follow its predecessor. Seeds 1, 2, 5, 3, 4 in
            // one section form the runs [1, 2, 5] and [3, 4].
            if (newSection || !rowBefore(previous, row)) {
                // Each run becomes a cursor with a 4096-byte buffer, so the 20000 cap keeps the
                // merge's buffers near 82 MB.
                if (s.runs.size() == kMostRuns) {
                    throw LabError(tables[t]->name() + ": line " +
                                   std::to_string(reader.lineNumber()) +
                                   ": the rows leave the order of the grid more than " +
                                   std::to_string(kMostRuns) +
                                   " times; merge takes the tables as batch and sweep print them");
                }
                s.runs.push_back({t, reader.lineOffset(), reader.lineNumber(), 0});
            }
            ++s.runs.back().rows;
            previous = std::move(row);
        }
        // A table without rows still has its header compared, via this check after the loop.
        if (s.header.empty()) s.header = reader.header();
        if (reader.header() != s.header) {
            throw LabError(tables[t]->name() + ": the header differs from that of " +
                           tables[0]->name() + ": " + s.header);
        }
    }
    return s;
}

// Refuses shards that do not make up one whole run: each of 1 to N once, of the same run,
// each with the rows its shard line promises.
void checkShards(const Survey& s, const std::vector<std::unique_ptr<Table>>& tables,
                 std::string& warning) {
    // The reference mark is that of the last marked section; every other section is compared with
    // it.
    const Section* marked = nullptr;
    for (const Section& section : s.sections) {
        if (section.mark) marked = &section;
    }
    if (marked == nullptr) {
        if (!s.sections.empty()) {
            warning =
                "the tables have no shard lines (made by an older gasort-lab?): a row "
                "given twice is refused, a missing shard cannot be told";
        }
        return;
    }
    const ShardMark& first = *marked->mark;
    const auto where = [&](const Section& section) {
        return tables[section.table]->name() + " (line " + std::to_string(section.line) + ")";
    };
    std::map<std::size_t, const Section*> seen;
    for (const Section& section : s.sections) {
        if (!section.mark) {
            throw LabError(where(section) + ": rows without a shard line among the shards of run " +
                           first.run);
        }
        const ShardMark& mark = *section.mark;
        if (mark.run != first.run || mark.count != first.count ||
            mark.totalRows != first.totalRows) {
            throw LabError(where(section) + ": shard " + std::to_string(mark.index) + "/" +
                           std::to_string(mark.count) + " of run " + mark.run +
                           " is of another batch or sweep than shard " +
                           std::to_string(first.index) + "/" + std::to_string(first.count) +
                           " of run " + first.run + " in " + where(*marked));
        }
        // seen maps each shard index to its section, so a second copy can name both places.
        if (const auto [at, fresh] = seen.emplace(mark.index, &section); !fresh) {
            throw LabError("shard " + std::to_string(mark.index) + "/" +
                           std::to_string(mark.count) + " is given twice: " + where(*at->second) +
                           " and " + where(section));
        }
        // A row count that differs from its shard line means the shard was cut short or had rows
        // added.
        if (section.rows != mark.rows) {
            throw LabError(where(section) + ": shard " + std::to_string(mark.index) + "/" +
                           std::to_string(mark.count) + " holds " + std::to_string(section.rows) +
                           " rows where its shard line says " + std::to_string(mark.rows) +
                           " (cut short, or rows added?)");
        }
    }
    std::string missing;
    // The list of missing shards stops growing at about 200 characters, so a nearly empty set of
    // shards still gives a short message.
    for (std::size_t k = 1; k <= first.count && missing.size() < 200; ++k) {
        if (!seen.count(k)) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
    }
    if (!missing.empty()) {
        throw LabError("shards missing of the " + std::to_string(first.count) + " of run " +
                       first.run + ": " + missing);
    }
}

// Reads the rows of one run from its table's file, a block at a time.
class RunCursor {
public:
    // The cursor holds references to the table, the run and the survey, so all three must outlive
    // it, as they do inside mergeTables.
    RunCursor(const Table& table, const Run& run, const Survey& s)
        : table_(table), run_(run), survey_(s), at_(run.offset), line_(run.line) {}

    // The next row of the run; false after its last.
    bool next(TableRow& row) {
        // It stops after the number of rows survey counted for this run, not at the end of the
        // file, because the next run may continue in the same table.
        if (taken_ == run_.rows) return false;
        std::string text;
        while (readLine(text) && (text.empty() || text[0] == '#')) {
        }
        // readLine has already counted the line it returned, so the row's own number is one less.
        rowLine_ = line_ - 1;
        const std::string problem = parseTableRow(text, survey_.names.size(), survey_.trouble, row);
        // survey already accepted every row, so a parse failure here means the bytes differ from
        // what survey read.
        if (!problem.empty()) {
            throw LabError(table_.name() + ": line " + std::to_string(rowLine_) + ": " + problem +
                           " (the table changed while it was merged?)");
        }
        ++taken_;
        text_ = std::move(text);
        return true;
    }
    const std::string& text() const { return text_; }
    std::string where() const { return table_.name() + " line " + std::to_string(rowLine_); }

private:
    int get() {
        if (next_ == end_) {
            // pread reads at the cursor's own offset without moving a shared file position, so
            // many cursors can use one descriptor.
            const ssize_t n =
                ::pread(table_.fd(), buffer_, sizeof buffer_, static_cast<off_t>(at_));
            if (n < 0)
                throw LabError("cannot read the table " + table_.name() + ": " +
                               std::strerror(errno));
            at_ += static_cast<std::uint64_t>(n);
            next_ = 0;
            end_ = static_cast<std::size_t>(n);
            if (n == 0) return -1;
        }
        return static_cast<unsigned char>(buffer_[next_++]);
    }
    // A line ends at LF, CR LF or a lone CR, as TextLines reads it.
    bool readLine(std::string& text) {
        text.clear();
        for (int c; (c = get()) >= 0;) {
            // A CR LF pair is consumed as one line end, so line numbers agree with those of the
            // reader survey used.
            if (c == '\n' || c == '\r') {
                if (c == '\r' && peek() == '\n') get();
                ++line_;
                return true;
            }
            text += static_cast<char>(c);
        }
        // A last line with no line end is still returned if it holds text.
        ++line_;
        return !text.empty();
    }
    int peek() {
        const int c = get();
        // Stepping back works because get() has just returned a byte from the current buffer, so
        // next_ is at least 1.
        if (c >= 0) --next_;
        return c;
    }

    const Table& table_;
    const Run& run_;
    const Survey& survey_;
    std::uint64_t at_;
    std::uint64_t line_;
    std::uint64_t rowLine_ = 0;
    std::uint64_t taken_ = 0;
    char buffer_[4096];
    std::size_t next_ = 0, end_ = 0;
    std::string text_;
};

}  // namespace

void mergeTables(const std::vector<std::string>& files,
                 const std::function<void(const std::string&)>& write, std::string& warning) {
    // The tables must stay alive until the end, since each cursor reads through its table's
    // descriptor.
    std::vector<std::unique_ptr<Table>> tables;
    for (const std::string& file : files) tables.push_back(std::make_unique<Table>(file));
    const Survey s = survey(tables);
    checkShards(s, tables, warning);

    std::vector<std::unique_ptr<RunCursor>> cursors;
    std::vector<TableRow> heads(s.runs.size());
    // std::priority_queue puts its largest element on top, so ordering by "later" puts the
    // earliest head on top.
    const auto later = [&](std::size_t a, std::size_t b) { return rowBefore(heads[b], heads[a]); };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> queue(later);
    for (std::size_t r = 0; r < s.runs.size(); ++r) {
        cursors.push_back(std::make_unique<RunCursor>(*tables[s.runs[r].table], s.runs[r], s));
        // A run's head is updated only after that run has been popped from the queue, because
        // changing a head while it is queued would break the heap's order.
        if (cursors[r]->next(heads[r])) queue.push(r);
    }
    std::string out = s.header + "\n";
    std::optional<TableRow> previous;
    std::string previousWhere;
    while (!queue.empty()) {
        const std::size_t r = queue.top();
        queue.pop();
        // The output must rise strictly. A head that is not after the last row written has the
        // same point and seed as that row.
        if (previous && !rowBefore(*previous, heads[r])) {
            throw LabError("the row of " + rowName(s.names, heads[r]) +
                           " is there twice: " + previousWhere + " and " + cursors[r]->where() +
                           " (a shard given twice?)");
        }
        out += cursors[r]->text() + "\n";
        // Output is handed to write in chunks of about 1 MiB (1 << 20 bytes), so the merged table
        // is never held whole in memory.
        if (out.size() >= (1u << 20)) {
            write(out);
            out.clear();
        }
        previousWhere = cursors[r]->where();
        previous = heads[r];
        if (cursors[r]->next(heads[r])) queue.push(r);
    }
    // The final write carries what is left, or the header alone when there were no rows.
    write(out);
}

}  // namespace gasort
