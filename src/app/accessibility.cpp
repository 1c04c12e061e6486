/*
 * Names each actionable or image control of the control table on the window's widget with the same
 * object name, and describes it by its purpose when the widget has no tooltip.
 */
#include "accessibility.h"

#include <QWidget>
#include <string_view>

#include "window/control_table.h"

namespace gasort {

namespace {

// The length is passed explicitly, since a string_view need not end in a null.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void nameControls(QWidget* window) {
    for (const Control& c : controlTable()) {
        if (!isActionable(c.kind) && c.kind != ControlKind::Image) continue;
        auto* control = window->findChild<QWidget*>(fromView(c.component));
        // A control absent from the layout is skipped.
        if (control == nullptr) continue;
        control->setAccessibleName(fromView(accessibleName(c)));
        // A hint stays what a screen reader describes the control by.
        if (control->toolTip().isEmpty() && !c.purpose.empty()) {
            control->setAccessibleDescription(fromView(c.purpose));
        }
    }
}

}  // namespace gasort
