#pragma once

#include <cstddef>
#include <cstdint>

namespace gasort {

// The encoded rank-draw tables (see rank_table_format.h), generated on x86-64 from the
// program's x87 arithmetic by tools/rank_tables.
extern const std::uint8_t kRankTableData[];
extern const std::size_t kRankTableSize;

}  // namespace gasort
