#include "accessibility.h"

#include <QWidget>
#include <string_view>

#include "window/control_table.h"

namespace gasort {

namespace {

struct AccessibleText {
    const char* component;
    const char* name;         // null: the caption of the label that names the control
    const char* description;  // for a control without a hint: what it is for
};

const AccessibleText kControls[] = {
    {"Image1", "Population", "The elite slot and the first 24 individuals with their penalties"},
    {"SpinEdit1", "Creation size", "How many individuals New makes and Best10 keeps"},
    {"SpinEdit4", nullptr, "Index of the selected individual A"},
    {"SpinEdit5", nullptr, "Index of the selected individual B"},
    {"SpinEdit6", "repeat x", "Number of roulette cycles"},
    {"FloatSpinEdit1", "priority", nullptr},
    {"SpinEdit2", nullptr, "Number of crossovers of the ranked generation"},
    {"BitBtn1", "Record file", "Opens a record file, or closes the open one"},
    {"TrackBar1", "M1 : M2 ratio", nullptr},
    {"TrackBar2", "Intensity of mutation", nullptr},
    {"SpinEdit3", "Tournament4 + Crossover steps per cycle", nullptr},
    {"SpinEdit7", "Tournament 2 & M steps per cycle", nullptr},
    {"SpinEdit8", "Tournament run cycles", nullptr},
};

}  // namespace

void nameControls(QWidget* window) {
    for (const AccessibleText& text : kControls) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(text.component));
        if (control == nullptr) continue;
        const std::string_view name =
            text.name != nullptr ? text.name : shownCaption(*findComponent(text.component));
        control->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
        if (text.description != nullptr) {
            control->setAccessibleDescription(QString::fromUtf8(text.description));
        }
    }
}

}  // namespace gasort
