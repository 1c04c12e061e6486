/*
 * Drives a scratch TForm1 the way a user might: types 120 into SpinEdit1 and runs Button1Click,
 * then ticks CheckBox1, sets SpinEdit6 to 30 and runs six more handlers, handing the view to drawn
 * after each.
 */
#include "warm_up.h"

#include "window/ga_unit1.h"

namespace gasort::web {

void warmUp(const std::function<void(const PopulationView&)>& drawn) {
    try {
        TForm1 scratch;
        scratch.SpinEdit1.userType("120");
        scratch.Button1Click();
        drawn(scratch.view);
        scratch.CheckBox1.setChecked(true);
        scratch.SpinEdit6.setValue(30);
        for (const auto handler :
             {&TForm1::Button8Click, &TForm1::Button2Click, &TForm1::Button13Click,
              &TForm1::Button15Click, &TForm1::Button14Click, &TForm1::Button7Click}) {
            (scratch.*handler)();
            drawn(scratch.view);
        }
    } catch (...) {
        // A scratch form's error concerns nobody.
    }
}

}  // namespace gasort::web
