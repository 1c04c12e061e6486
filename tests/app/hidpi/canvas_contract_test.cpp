// The window's strip at pixel ratio 2 under the contract every Canvas keeps.
#include "app/population_image_probe.h"

namespace gasort::test {

INSTANTIATE_TYPED_TEST_SUITE_P(CanvasContractAtRatio2, CanvasContract,
                               testing::Types<PopulationImageProbe>);

}  // namespace gasort::test
