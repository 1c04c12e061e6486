#pragma once

namespace gasort::test {

// A short roulette run whose force and intensity come from placeholders.
constexpr const char* kGridScript =
    "# ${ignored} in a comment needs no values\n"
    "record run\n"
    "type SpinEdit1 40\n"
    "type FloatSpinEdit1 ${force}\n"
    "click \"New\"\n"
    "move TrackBar2 ${intensity}\n"
    "type SpinEdit6 30\n"
    "click \"do_Roulette\"\n"
    "record run\n";

}  // namespace gasort::test
