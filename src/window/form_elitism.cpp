// The elite slot and the two track bars.
#include <string>

#include "population/elite.h"
#include "window/ga_unit1.h"

namespace gasort {

void TForm1::CheckBox3Change() {
    if (CheckBox3.Checked()) {
        copyBestToElite(store);
        SET_ELITISM();
    } else {
        STOP_ELITISM();
    }
    ZOBRAZ_VSE();
}

void TForm1::SET_ELITISM() {
    store.ELITISM = true;
    SpinEdit4.setMinValue(0);
    SpinEdit5.setMinValue(0);
    CheckBox3.setChecked(true);
}

void TForm1::STOP_ELITISM() {
    store.ELITISM = false;
    // Raising the lower bound lifts a 0 by itself unless the bounds end up equal.
    SpinEdit4.setMinValue(1);
    if (SpinEdit4.Value() == 0) SpinEdit4.setValue(1);
    SpinEdit5.setMinValue(1);
    if (SpinEdit5.Value() == 0) SpinEdit5.setValue(1);
    // While the box is ticked this re-enters CheckBox3Change, which redraws the view.
    CheckBox3.setChecked(false);
}

void TForm1::TrackBar1Change() {
    CheckBox1.setChecked(true);
    Label7.setCaption(std::to_string(TrackBar1.Position()));
}

void TForm1::TrackBar2Change() {
    CheckBox1.setChecked(TrackBar2.Position() >= 20);
    Label7.setCaption(std::to_string(TrackBar2.Position()));
}

}  // namespace gasort
