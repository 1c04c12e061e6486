/*
 * Lists every control a script can act on, as a fixed-width text table. A fresh TForm1 is made,
 * and each actionable entry of controlTable() is read from it, so ranges and start values are
 * those of a new program. factsOf gives the kind, range, start and script lines of one control,
 * padded lines them up in columns, and a footer names the controls whose upper bound follows the
 * population size.
 */
#include "lab/cli/control_list.h"

#include <cstdio>

#include "script/controls.h"
#include "window/control_table.h"
#include "window/ga_unit1.h"

namespace gasort {

namespace {

// Empty range or start strings are printed as "-" by controlsListing.
struct Facts {
    const char* kind;
    std::string range;
    std::string start;
    std::string actions;
};

Facts factsOf(TForm1& form, const Control& row) {
    const ControlInfo c{std::string(row.component), std::string(shownCaption(row)), row.kind};
    // Script lines name a control by its quoted caption, or by its component name when the caption
    // is empty.
    const std::string name = c.caption.empty() ? c.component : "\"" + c.caption + "\"";
    switch (c.kind) {
        case ControlKind::Button:
            // The record button takes its own script lines instead of a click.
            if (isRecordButton(row)) return {"button", "", "", "record FILE, record cancel"};
            return {"button", "", "", "click " + name};
        case ControlKind::SpinBox: {
            const SpinEdit& box = spinBox(form, c.component);
            const bool follows = row.followsPopulation;
            // The "*" marks an upper bound that follows the population, which the listing's footer
            // explains.
            return {"spin box",
                    std::to_string(box.MinValue()) + " to " + std::to_string(box.MaxValue()) +
                        (follows ? "*" : ""),
                    std::to_string(box.Value()), "type " + name + " N, step " + name + " +N|-N"};
        }
        case ControlKind::DecimalSpinBox: {
            const FloatSpinEdit& box = *decimalSpinBox(form, c.component);
            return {
                "decimal spin box",
                hundredthsText(box.MinValue(), '.') + " to " + hundredthsText(box.MaxValue(), '.'),
                box.text('.'), "type " + name + " X.XX, step " + name + " +N|-N (by 0.01)"};
        }
        case ControlKind::CheckBox:
            return {"check box", "", checkBox(form, c.component).Checked() ? "ticked" : "unticked",
                    "tick " + name + ", untick " + name};
        case ControlKind::TrackBar: {
            const TrackBar& bar = trackBar(form, c.component);
            return {"track bar", "0 to " + std::to_string(bar.Max()),
                    std::to_string(bar.Position()), "move " + name + " POS"};
        }
        case ControlKind::Label:
        case ControlKind::Text:
        case ControlKind::Shape:
        // These kinds end the switch and give empty Facts. controlsListing skips them through
        // isActionable.
        case ControlKind::Image: break;  // allControls() lists none of these
    }
    return {};
}

// Pads to `width` and always adds one space, so columns stay apart. Longer text is not cut:
// padded("abc", 5) is "abc" and three spaces, but a 20-character text in a 15 column pushes the
// later columns right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text + " ";
}

}  // namespace

std::string controlsListing() {
    TForm1 form(0);
    std::string out = padded("component", 15) + padded("caption", 28) + padded("kind", 17) +
                      padded("range", 13) + padded("start", 9) + "script\n";
    for (const Control& c : controlTable()) {
        if (!isActionable(c.kind)) continue;
        const Facts f = factsOf(form, c);
        const std::string_view shown = shownCaption(c);
        const std::string caption = shown.empty() ? "" : "\"" + std::string(shown) + "\"";
        out += padded(std::string(c.component), 15) + padded(caption, 28) + padded(f.kind, 17) +
               padded(f.range.empty() ? "-" : f.range, 13) +
               padded(f.start.empty() ? "-" : f.start, 9) + f.actions + "\n";
        // The purpose goes on its own line, indented 16 spaces, under the caption column.
        if (!c.purpose.empty()) out += std::string(16, ' ') + std::string(c.purpose) + "\n";
    }
    const auto quoted = [](const Control& c) { return "\"" + std::string(shownCaption(c)) + "\""; };
    std::string followers;
    for (const Control& c : controlTable()) {
        if (!c.followsPopulation) continue;
        // Joins the captions with " and ": two followers give "\"A\" and \"B\"".
        followers += (followers.empty() ? "" : " and ") + quoted(c);
    }
    out +=
        "Names: the component name, or the caption as shown in double quotes (a spin box goes\n"
        "by the caption of its label). * The upper bound of " +
        followers + " follows the\npopulation size.\n";
    return out;
}

}  // namespace gasort
