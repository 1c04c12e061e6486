#include "web_program.h"

#include <cmath>
#include <exception>

#include "error_text.h"
#include "shown_state.h"
#include "warm_up.h"
#include "window/control_table.h"

namespace gasort::web {

WebProgram::WebProgram(char decimalSeparator, int stripWidth, int stripHeight)
    : strip_(stripWidth, stripHeight) {
    form_.setDecimalSeparator(decimalSeparator);
    form_.setDialogs(&dialogs_);
}

WebProgram::~WebProgram() { form_.setDialogs(nullptr); }

void WebProgram::failed(std::string_view message) { errorText_ = errorBoxText(message); }

template <typename Action>
bool WebProgram::guarded(Action action) {
    try {
        action(controlTable());
        return true;
    } catch (const std::exception& e) {
        failed(e.what());
        return false;
    }
}

bool WebProgram::click(int control) {
    const bool ran = guarded([&](auto table) {
        const Control& c = table[static_cast<std::size_t>(control)];
        if (c.kind == ControlKind::Button && c.handler != nullptr) (form_.*c.handler)();
    });
    dialogs_.forgetAnswer();
    return ran;
}

bool WebProgram::clickAsksRecordFileName(int control) const {
    const Control& c = controlTable()[static_cast<std::size_t>(control)];
    return c.kind == ControlKind::Button && c.handler == &TForm1::BitBtn1Click &&
           form_.BitBtn1AsksFileName();
}

bool WebProgram::type(int control, std::string_view text) {
    return guarded([&](auto table) {
        const Control& c = table[static_cast<std::size_t>(control)];
        if (auto* box = c.template modelIn<FloatSpinEdit>(form_)) {
            box->userType(text, form_.decimalSeparator());
        } else if (auto* box = c.template modelIn<SpinEdit>(form_)) {
            box->userType(text);
        }
    });
}

bool WebProgram::step(int control, std::int64_t steps) {
    return guarded([&](auto table) {
        const Control& c = table[static_cast<std::size_t>(control)];
        if (auto* box = c.template modelIn<FloatSpinEdit>(form_)) {
            box->userStep(steps);
        } else if (auto* box = c.template modelIn<SpinEdit>(form_)) {
            box->userStep(steps);
        }
    });
}

bool WebProgram::setChecked(int control, bool checked) {
    return guarded([&](auto table) {
        const Control& c = table[static_cast<std::size_t>(control)];
        if (auto* box = c.template modelIn<CheckBox>(form_)) box->setChecked(checked);
    });
}

bool WebProgram::move(int control, std::int64_t position) {
    return guarded([&](auto table) {
        const Control& c = table[static_cast<std::size_t>(control)];
        if (auto* bar = c.template modelIn<TrackBar>(form_)) bar->userMove(position);
    });
}

bool WebProgram::close() {
    return guarded([&](auto) { form_.FormClose(); });
}

std::string WebProgram::shownState() const { return gasort::web::shownState(form_); }

void WebProgram::resizeStrip(double ratio, int textHeight) {
    pixels_.reset();
    // At more than four device pixels a CSS pixel the strip's own pixels would take tens of
    // megabytes: it is drawn call by call there, as at a fractional ratio.
    if (ratio >= 1 && ratio <= 4 && ratio == std::floor(ratio)) {
        pixels_.emplace(strip_.width(), strip_.height(), static_cast<int>(ratio), textHeight,
                        painter_);
    }
}

bool WebProgram::drawStrip(bool always) {
    // Before the first redraw there is no picture: the strip shows the window beneath.
    if (form_.view.redraws() == 0) return false;
    if (!always && form_.view.redraws() == drawnRedraw_) return false;
    if (pixels_) {
        form_.view.render(*pixels_);
        pixels_->finish();
        showOnPage(*pixels_);
    } else {
        strip_.clear();
        form_.view.render(strip_);
    }
    drawnRedraw_ = form_.view.redraws();
    return true;
}

void WebProgram::warmUp() {
    gasort::web::warmUp([this](const PopulationView& view) {
        if (pixels_) {
            view.render(*pixels_);
            pixels_->finish();
        }
    });
}

void WebProgram::lastWords() {
    try {
        if (form_.record.DO_CSV) form_.record.CSV.flush();
    } catch (const std::exception&) {
    }
}

}  // namespace gasort::web
