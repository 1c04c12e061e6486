#pragma once

#include "population/store.h"

namespace gasort {

// Copies the genes and penalty of the best individual (the first of equal penalties) into the
// elite slot, coloured as the elite. An empty population copies A[1], the spare record there.
void copyBestToElite(Store& store);

}  // namespace gasort
