#pragma once

#include <cstddef>

#include "window/control_table.h"

namespace gasort::test {

// The control table's row of a named component that the table holds.
inline std::size_t row(const char* component) { return rowOf(*findComponent(component)); }

}  // namespace gasort::test
