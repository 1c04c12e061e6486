#pragma once

#include <string>

namespace gasort {

// The controls and their purposes as a Markdown table ("| Control | What it does |"), a row
// per control that has a purpose, in the control table's order: a control by its caption in
// quotes, or by the name a screen reader gives it when it shows none. The README carries it,
// made by `gasort-lab controls --markdown`.
std::string purposeTableMarkdown();

}  // namespace gasort
