// PNG charts in a build without Qt Gui and Svg: SVG charts only.
#include "lab/charts/chart_png.h"

namespace gasort {

std::string renderPng(std::string_view, std::string&) {
    return "this build of gasort-lab writes charts as .svg only (it was built without Qt Gui "
           "and Svg)";
}

}  // namespace gasort
