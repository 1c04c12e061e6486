/*
 * Connects Qt widgets to their models: each model's onShow asks a DeferredShow, owned by the
 * widget, to copy the model's state into the widget, and each user signal becomes a UserAction for
 * the control's row, passed to act.
 */
#include "bindings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "deferred_show.h"
#include "window/check_box.h"
#include "window/label.h"
#include "window/track_bar.h"

namespace gasort {

void bindButton(QAbstractButton* button, std::size_t row, Act act) {
    QObject::connect(button, &QAbstractButton::clicked, button, [row, act = std::move(act)] {
        act({UserAction::Kind::Click, row});
    });
}

void bindCheckBox(QCheckBox* box, CheckBox& model, std::size_t row, Act act) {
    const auto show = [box, &model] {
        // The blocker keeps the programmatic setChecked from emitting toggled, which would send a
        // Tick or Untick the user never made.
        const QSignalBlocker blocker(box);
        box->setChecked(model.Checked());
    };
    model.onShow = [sync = new DeferredShow(box, show)] { sync->request(); };
    show();
    QObject::connect(box, &QAbstractButton::toggled, box, [box, &model, row, act](bool checked) {
        act({checked ? UserAction::Kind::Tick : UserAction::Kind::Untick, row});
        // A handler may have changed the state again; the box shows what the model holds.
        const QSignalBlocker blocker(box);
        box->setChecked(model.Checked());
    });
}

void bindTrackBar(QSlider* bar, TrackBar& model, std::size_t row, Act act) {
    bar->setRange(0, model.Max());
    bar->setTickInterval(model.Frequency());
    const auto show = [bar, &model] {
        const QSignalBlocker blocker(bar);
        bar->setValue(model.Position());
    };
    model.onShow = [sync = new DeferredShow(bar, show)] { sync->request(); };
    show();
    QObject::connect(bar, &QSlider::valueChanged, bar, [row, act = std::move(act)](int position) {
        // The slider's position goes in the action's fourth field; the third is left empty.
        act({UserAction::Kind::Move, row, {}, position});
    });
}

void bindLabel(QLabel* label, Label& model) {
    const auto show = [label, &model] {
        label->setText(QString::fromStdString(model.Caption()));
        label->adjustSize();  // a label sizes itself to its text
    };
    model.onShow = [sync = new DeferredShow(label, show)] { sync->request(); };
    // The first caption is set directly, without the adjustSize the show lambda does.
    label->setText(QString::fromStdString(model.Caption()));
}

}  // namespace gasort
