#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gasort {

// The rank-draw tables computed with the x87 arithmetic, encoded as rank_table_format.h says.
// Fails with std::logic_error where the arithmetic breaks an assumption of the tables (a weight
// sum that fits after one that did not, a place that steps back as the draw grows).
std::vector<std::uint8_t> encodedRankTables();

// The C++ source of src/evolution/generated/rank_table_data.cpp holding those bytes.
std::string rankTableSource(const std::vector<std::uint8_t>& bytes);

}  // namespace gasort
