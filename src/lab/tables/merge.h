#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gasort {

// Puts the rows of the tables of the shards of one batch or sweep (in any order, or
// concatenated into one file) back in the order of the unsharded run and hands the table,
// header first, to `write` piece by piece. Each shard's table is in that order already, so
// the rows are merged as they are read: the memory follows the number of tables, not rows.
// Throws LabError, before anything is written, on a table that cannot be read, a shard
// missing, given twice, cut short or of another run; and, as it comes, on a row given twice.
// Tables without shard lines (of older versions) are merged without the shard checks, and
// `warning` says so.
void mergeTables(const std::vector<std::string>& files,
                 const std::function<void(const std::string&)>& write, std::string& warning);

}  // namespace gasort
