/*
 * Builds the text table of scriptable controls. A freshly built form supplies each control's range
 * and start value, factsOf turns one control into its kind, range, start and script verbs, and
 * padded lines the columns up. A control with a known purpose gets a second, indented line, and a
 * closing note explains names and the starred bounds.
 */
#include "lab/replay/control_list.h"

#include <cstdio>

#include "lab/replay/control_purposes.h"
#include "lab/replay/controls.h"
#include "window/ga_unit1.h"

namespace gasort {

namespace {

// The cells of one row; an empty range or start prints as "-".
struct Facts {
    const char* kind;
    std::string range;
    std::string start;
    std::string actions;
};

Facts factsOf(TForm1& form, const ControlInfo& c) {
    // The name shown in the script column: the caption in double quotes when there is one, else
    // the component name.
    const std::string name = c.caption.empty() ? c.component : "\"" + c.caption + "\"";
    switch (c.kind) {
        case ControlKind::Button:
            if (c.component == "BitBtn1") return {"button", "", "", "record FILE, record cancel"};
            return {"button", "", "", "click " + name};
        case ControlKind::SpinBox: {
            const SpinEdit& box = spinBox(form, c.component);
            // These two upper bounds get a * that the note at the end of the listing explains.
            const bool follows = c.component == "SpinEdit4" || c.component == "SpinEdit5";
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
        case ControlKind::Image: break;  // allControls() lists none of these
    }
    return {};
}

// Pads to the width, then adds one separating space; longer text is kept whole and pushes later
// columns right. For example, padded("kind", 17) is 18 characters long.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text + " ";
}

}  // namespace

std::string controlsListing() {
    // A new form, so the listing shows the controls' initial ranges and values rather than those
    // of a run.
    TForm1 form(0);
    std::string out = padded("component", 15) + padded("caption", 28) + padded("kind", 17) +
                      padded("range", 13) + padded("start", 9) + "script\n";
    for (const ControlInfo& c : allControls()) {
        const Facts f = factsOf(form, c);
        const std::string caption = c.caption.empty() ? "" : "\"" + c.caption + "\"";
        out += padded(c.component, 15) + padded(caption, 28) + padded(f.kind, 17) +
               padded(f.range.empty() ? "-" : f.range, 13) +
               padded(f.start.empty() ? "-" : f.start, 9) + f.actions + "\n";
        if (const std::string_view purpose = controlPurpose(c.component); !purpose.empty()) {
            // Sixteen spaces is the component column's width plus its separator, so the purpose
            // starts under the caption.
            out += std::string(16, ' ') + std::string(purpose) + "\n";
        }
    }
    const auto quoted = [](const char* component) {
        return "\"" + std::string(shownCaption(*findComponent(component))) + "\"";
    };
    // The quoted helper looks up each spin box's shown caption, so the note names them the way a
    // script would.
    out +=
        "Names: the component name, or the caption as shown in double quotes (a spin box goes\n"
        "by the caption of its label). * The upper bound of " +
        quoted("SpinEdit4") + " and " + quoted("SpinEdit5") + " follows the\npopulation size.\n";
    return out;
}

}  // namespace gasort
