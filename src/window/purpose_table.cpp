/*
 * Builds the controls' purpose table row by row from the control table, skipping every control
 * without a purpose.
 */
#include "window/purpose_table.h"

#include "window/control_table.h"

namespace gasort {

std::string purposeTableMarkdown() {
    std::string table = "| Control | What it does |\n|---|---|\n";
    for (const Control& c : controlTable()) {
        if (c.purpose.empty()) continue;
        const std::string_view caption = shownCaption(c);
        // A label is named by its accessible name even when it shows a caption.
        const std::string name = !caption.empty() && c.kind != ControlKind::Label
                                     ? "\"" + std::string(caption) + "\""
                                     : std::string(accessibleName(c));
        table += "| " + name + " | " + std::string(c.purpose) + " |\n";
    }
    return table;
}

}  // namespace gasort
