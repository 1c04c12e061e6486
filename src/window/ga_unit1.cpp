/*
 * Connects the control models to the form's handlers and carries out every redraw. A redraw is a
 * full capture of the store, or a single-record capture inside a mutation phase once the view is
 * in step, followed by the count label, the selectors' upper bound and the onRedraw callback.
 */
#include "window/ga_unit1.h"

#include <charconv>
#include <string>
#include <string_view>

#include "window/control_table.h"

namespace gasort {

TForm1::TForm1(std::uint32_t seed) : random(seed) {
    // A model raises its control's handler inside the write that changes it, whoever writes.
    for (const Control& control : controlTable()) {
        if (control.handler == nullptr) continue;
        // The lambda keeps this, which stays valid because a TForm1 can be neither copied nor
        // moved.
        const auto handler = [this, h = control.handler] { (this->*h)(); };
        if (auto* box = control.modelIn<SpinEdit>(*this)) box->OnChange = handler;
        if (auto* box = control.modelIn<CheckBox>(*this)) box->OnChange = handler;
        if (auto* bar = control.modelIn<TrackBar>(*this)) bar->OnChange = handler;
    }
}

void TForm1::ZOBRAZ_VSE() {
    view.capture(store);
    showRedrawn();
}

void TForm1::redrawAfterMutation(std::int32_t N) {
    if (mutationPhase_ == MutationPhase::InStep) {
        view.captureRecord(store, N);
    } else {
        view.capture(store);
    }
    if (mutationPhase_ != MutationPhase::Off) mutationPhase_ = MutationPhase::InStep;
    showRedrawn();
}

void TForm1::showRedrawn() {
    char count[16];
    const auto end = std::to_chars(count, count + sizeof count, store.POCET).ptr;
    Label6.setCaption(std::string_view(count, static_cast<std::size_t>(end - count)));
    // With POCET 0 and a lower bound of 1, the box raises its upper bound to 1 as well.
    SpinEdit4.setMaxValue(store.POCET);
    SpinEdit5.setMaxValue(store.POCET);
    if (onRedraw) onRedraw();
}

}  // namespace gasort
