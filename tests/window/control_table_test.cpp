#include "window/control_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "window/purpose_table.h"

namespace gasort {
namespace {

struct LayoutWidget {
    std::string className;
    std::string caption;  // as shown: entities decoded, a doubled "&" shown as one
};

std::string decodeEntities(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : entities) {
            if (text.compare(i, std::strlen(entity), entity) == 0) {
                out += character;
                i += std::strlen(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// A widget's text shows "&&" as "&" and hides a single "&" (it marks the shortcut key).
std::string shownText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::string between(const std::string& text, std::size_t from, const std::string& open,
                    const std::string& close, std::size_t limit) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos || start >= limit) return {};
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// The widgets inside the window of the layout file, by component name. The layout nests no
// widget inside another below the window.
std::map<std::string, LayoutWidget> layoutWidgets() {
    std::ifstream in(GASORT_LAYOUT);
    std::stringstream s;
    s << in.rdbuf();
    const std::string ui = s.str();
    std::map<std::string, LayoutWidget> widgets;
    const std::size_t window = ui.find("<widget ");
    for (std::size_t at = ui.find("<widget ", window + 1); at != std::string::npos;
         at = ui.find("<widget ", at + 1)) {
        const std::size_t end = ui.find("</widget>", at);
        const std::string name = between(ui, at, "name=\"", "\"", end);
        LayoutWidget& widget = widgets[name];
        widget.className = between(ui, at, "class=\"", "\"", end);
        const std::size_t text = ui.find("<property name=\"text\">", at);
        if (text < end) {
            widget.caption =
                shownText(decodeEntities(between(ui, text, "<string>", "</string>", end)));
        }
    }
    return widgets;
}

const char* classOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: return "QPushButton";
        case ControlKind::SpinBox: return "gasort::ModelSpinBox";
        case ControlKind::DecimalSpinBox: return "gasort::ModelDecimalSpinBox";
        case ControlKind::CheckBox: return "QCheckBox";
        case ControlKind::TrackBar: return "QSlider";
        case ControlKind::Label:
        case ControlKind::Text: return "QLabel";
        case ControlKind::Shape: return "gasort::ShapeWidget";
        case ControlKind::Image: return "gasort::PopulationImage";
    }
    return "";
}

// A control missed in the table or the layout, or a caption that differs, fails here.
TEST(ControlTable, MatchesTheLayout) {
    auto widgets = layoutWidgets();
    ASSERT_FALSE(widgets.empty()) << "no widget read from " << GASORT_LAYOUT;
    for (const Control& c : controlTable()) {
        const std::string component(c.component);
        const auto found = widgets.find(component);
        ASSERT_NE(found, widgets.end()) << component << " is not in the layout";
        EXPECT_EQ(found->second.className, classOf(c.kind)) << component;
        EXPECT_EQ(found->second.caption, c.caption) << component;
        widgets.erase(found);
    }
    for (const auto& [name, widget] : widgets) ADD_FAILURE() << name << " has no row in the table";
}

TEST(ControlTable, EveryRowReachesAModelOfItsKind) {
    TForm1 form;
    for (const Control& c : controlTable()) {
        const std::string component(c.component);
        switch (c.kind) {
            case ControlKind::SpinBox: EXPECT_NE(c.modelIn<SpinEdit>(form), nullptr); break;
            case ControlKind::DecimalSpinBox:
                EXPECT_NE(c.modelIn<FloatSpinEdit>(form), nullptr);
                break;
            case ControlKind::CheckBox: EXPECT_NE(c.modelIn<CheckBox>(form), nullptr); break;
            case ControlKind::TrackBar: EXPECT_NE(c.modelIn<TrackBar>(form), nullptr); break;
            case ControlKind::Label:
                ASSERT_NE(c.modelIn<Label>(form), nullptr) << component;
                // The layout's text is the label's first caption.
                EXPECT_EQ(c.modelIn<Label>(form)->Caption(), c.caption) << component;
                break;
            default: EXPECT_TRUE(std::holds_alternative<std::monostate>(c.model)) << component;
        }
        if (c.kind == ControlKind::Button) {
            EXPECT_NE(c.handler, nullptr) << component;
        }
        EXPECT_EQ(findComponent(c.component), &c) << component << " is in the table twice";
    }
}

// A naming label that points at a wrong row would give a box the caption of something else.
TEST(ControlTable, NamingLabelsJoinASpinBoxToAFixedText) {
    for (const NamingLabel& n : namingLabels()) {
        const Control* box = findComponent(n.spinBox);
        const Control* label = findComponent(n.label);
        ASSERT_NE(box, nullptr) << n.spinBox;
        ASSERT_NE(label, nullptr) << n.label;
        EXPECT_EQ(box->kind, ControlKind::SpinBox) << n.spinBox;
        EXPECT_EQ(label->kind, ControlKind::Text) << n.label;
        EXPECT_EQ(shownCaption(*box), label->caption) << n.spinBox;
    }
    EXPECT_EQ(shownCaption(*findComponent("SpinEdit4")), "No:");
    EXPECT_EQ(shownCaption(*findComponent("Button14")), "Mix_it");
    EXPECT_EQ(shownCaption(*findComponent("SpinEdit1")), "");
}

// Every control a user acts on or reads is named for a screen reader and says what it does; no
// two share a name.
TEST(ControlTable, EveryControlOfTheUserHasANameAndAPurpose) {
    std::map<std::string_view, std::string_view> names;
    for (const Control& c : controlTable()) {
        if (!isActionable(c.kind) && c.kind != ControlKind::Image && c.kind != ControlKind::Label) {
            continue;
        }
        EXPECT_FALSE(accessibleName(c).empty()) << c.component;
        EXPECT_FALSE(c.purpose.empty()) << c.component;
        EXPECT_TRUE(names.emplace(accessibleName(c), c.component).second)
            << c.component << " shares the name " << accessibleName(c);
    }
    EXPECT_EQ(accessibleName(*findComponent("SpinEdit5")), "No B:");
    EXPECT_EQ(accessibleName(*findComponent("BitBtn1")), "Record file");
}

// The README's table of the controls is this table's purposes, row for row, so that a purpose
// is written once.
TEST(ControlTable, TheReadmeListsEveryPurpose) {
    const std::string expected = purposeTableMarkdown();
    std::ifstream in(GASORT_README);
    std::stringstream readme;
    readme << in.rdbuf();
    EXPECT_NE(readme.str().find(expected), std::string::npos)
        << "README.md should hold the table (make docs writes it)\n"
        << expected;
}

}  // namespace
}  // namespace gasort
