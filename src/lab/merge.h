#pragma once

#include <string>

#include "lab/sweep_table.h"

namespace gasort {

// Puts the rows of tables read one after the other (the shards of one run, in any order)
// back in the order of the unsharded run. Fails when a point and seed appear twice, as when
// a shard was given twice.
bool mergeRows(SweepTable& table, std::string& error);

}  // namespace gasort
