#pragma once

#include <functional>

#include "window/population_view.h"

namespace gasort::web {

// Runs the busiest handlers once on a scratch form of its own, so that the browser has
// compiled and optimised their code before the user's first click: a browser compiles a
// function when it is first called and optimises it once it has run a while, which made the
// first run of a session several times slower than the next. After each handler the scratch
// form's view is handed to `drawn`, which may draw it the way the strip is drawn. The user's
// form is another object and sees nothing of it; no dialog opens.
void warmUp(const std::function<void(const PopulationView&)>& drawn);

}  // namespace gasort::web
