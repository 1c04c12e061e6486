#include "warm_up.h"

#include "window/ga_unit1.h"

namespace gasort::web {

void warmUp() {
    try {
        TForm1 scratch;
        scratch.SpinEdit1.userType("120");
        scratch.Button1Click();
        scratch.CheckBox1.setChecked(true);
        scratch.SpinEdit6.setValue(30);
        scratch.Button8Click();
        scratch.Button2Click();
        scratch.Button13Click();
        scratch.Button15Click();
        scratch.Button14Click();
        scratch.Button7Click();
    } catch (...) {
        // A scratch form's error concerns nobody.
    }
}

}  // namespace gasort::web
