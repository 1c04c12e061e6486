/*
 * Decodes the packed rank-draw bytes into one ForceTable per force in hundredths, from 101 to
 * 1000, and returns them by force. Reader walks the bytes as seven-bit little-endian groups. For
 * each force, decode reads a count of bounds and then the bounds, then a count of thresholds and
 * then the thresholds. Each value is rebuilt from a prediction made from the value before it, plus
 * an unzigzagged difference. rankTable holds the result in a function-local static, so decoding
 * happens once, on first use.
 */
#include "evolution/rank_tables.h"

#include <array>
#include <cassert>
#include <stdexcept>

#include "evolution/rank_table_data.h"
#include "evolution/rank_table_format.h"

namespace gasort {

namespace {

namespace format = rank_table_format;
using Tables = std::array<ForceTable, format::kLastForce - format::kFirstForce + 1>;

class Reader {
public:
    // Bytes 0xAC 0x02 give 0x2C | (2 << 7) = 300. Running out of data, or using more than ten
    // groups, throws.
    std::uint64_t next() {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            if (at_ >= kRankTableSize || shift > 63) throw std::logic_error("rank tables damaged");
            const std::uint8_t byte = kRankTableData[at_++];
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return value;
        }
    }
    // unzigzag maps 0, 1, 2, 3 to 0, -1, 1, -2.
    std::int64_t nextAfter(UInt128 predicted) {
        return format::withDifference(predicted, format::unzigzag(next()));
    }
    bool atEnd() const { return at_ == kRankTableSize; }

private:
    std::size_t at_ = 0;
};

Tables decode() {
    Tables tables;
    Reader reader;
    for (int force = format::kFirstForce; force <= format::kLastForce; ++force) {
        ForceTable& table = tables[static_cast<std::size_t>(force - format::kFirstForce)];
        table.bounds.resize(reader.next());
        for (std::size_t count = 0; count < table.bounds.size(); ++count) {
            // The first bound's prediction is 0, so its stored difference is the bound itself.
            const std::int64_t previous = count == 0 ? 0 : table.bounds[count - 1];
            table.bounds[count] =
                reader.nextAfter(format::predictedBound(previous, force, count == 0));
        }
        table.thresholds.resize(reader.next());
        std::int64_t previous = 0;
        for (auto& threshold : table.thresholds) {
            threshold = reader.nextAfter(format::predictedThreshold(previous, force));
            previous = threshold;
        }
    }
    // Bytes left over also count as damage, not only bytes that run out too early.
    if (!reader.atEnd()) throw std::logic_error("rank tables damaged");
    return tables;
}

}  // namespace

// Only exact hundredths are accepted: 1.5 gives 150, while 1.234 rounds to 123 and fails the check
// against Q. 1.0 falls below 101, and NaN fails the first test.
std::optional<int> forceHundredths(double Q) {
    if (!(Q >= 1.0 && Q <= 10.0)) return std::nullopt;
    const auto hundredths = static_cast<int>(Q * 100 + 0.5);
    if (hundredths < format::kFirstForce || hundredths / 100.0 != Q) return std::nullopt;
    return hundredths;
}

// The range is checked only in builds where assert is active.
const ForceTable& rankTable(int hundredths) {
    assert(hundredths >= format::kFirstForce && hundredths <= format::kLastForce);
    static const Tables tables = decode();
    return tables[static_cast<std::size_t>(hundredths - format::kFirstForce)];
}

}  // namespace gasort
