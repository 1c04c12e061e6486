/*
 * Sorts the rows by point, then by seed, and stable_sort keeps the read order among equal rows.
 * The table is rejected when two neighbouring rows are equal.
 */
#include "lab/merge.h"

#include <algorithm>

namespace gasort {

bool mergeRows(SweepTable& table, std::string& error) {
    const auto before = [](const SweepTable::Row& a, const SweepTable::Row& b) {
        if (pointLess(a.point, b.point)) return true;
        if (pointLess(b.point, a.point)) return false;
        return a.run.seed < b.run.seed;
    };
    std::stable_sort(table.rows.begin(), table.rows.end(), before);
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        // Once the rows are sorted, an equal point and seed can only sit side by side, so one pass
        // over neighbours finds any duplicate.
        if (!before(table.rows[i - 1], table.rows[i])) {
            error = "the row " + tableRow(table.rows[i].point, table.rows[i].run) +
                    " is there twice (a shard given twice?)";
            return false;
        }
    }
    return true;
}

}  // namespace gasort
