#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "support/fixtures.h"
#include "support/recording_canvas.h"
#include "window/ga_unit1.h"

namespace gasort::test {

// A freshly started program whose view draws into a recording canvas.
class FormTest : public testing::Test {
protected:
    // Redraws since the last markRedraws().
    int redraws() const { return static_cast<int>(form.view.redraws() - redrawMark_); }
    void markRedraws() { redrawMark_ = form.view.redraws(); }
    // The picture the last redraw defines, drawn into a recording canvas.
    RecordingCanvas drawn() const {
        RecordingCanvas canvas;
        form.view.render(canvas);
        return canvas;
    }
    std::uint64_t outputs() const { return form.random.outputs(); }
    Store& store() { return form.store; }

    // "New" with the given creation size.
    void makeNew(std::int32_t count) {
        form.SpinEdit1.setValue(count);
        form.Button1Click();
    }

    // A population with the given penalties, shown once so the selectors' bounds follow it.
    void population(std::initializer_list<std::int32_t> penalties) {
        setPenalties(form.store, penalties);
        form.ZOBRAZ_VSE();
        markRedraws();
    }

    TForm1 form;

private:
    std::uint64_t redrawMark_ = 0;
};

}  // namespace gasort::test
