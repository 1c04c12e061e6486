// The window's strip at pixel ratio 1 under the contract every Canvas keeps.
#include "app/population_image_probe.h"

namespace gasort::test {

INSTANTIATE_TYPED_TEST_SUITE_P(CanvasContract, CanvasContract,
                               testing::Types<PopulationImageProbe>);

}  // namespace gasort::test
