#include "window/ga_unit1.h"

#include <charconv>
#include <string>
#include <string_view>

namespace gasort {

TForm1::TForm1(std::uint32_t seed) : random(seed) {
    SpinEdit4.OnChange = [this] { SpinEdit4Change(); };
    CheckBox3.OnChange = [this] { CheckBox3Change(); };
    TrackBar1.OnChange = [this] { TrackBar1Change(); };
    TrackBar2.OnChange = [this] { TrackBar2Change(); };
}

void TForm1::ZOBRAZ_VSE() {
    view.capture(store);
    char count[16];
    const auto end = std::to_chars(count, count + sizeof count, store.POCET).ptr;
    Label6.setCaption(std::string_view(count, static_cast<std::size_t>(end - count)));
    SpinEdit4.setMaxValue(store.POCET);
    SpinEdit5.setMaxValue(store.POCET);
    if (onRedraw) onRedraw();
}

}  // namespace gasort
