// The window's strip at pixel ratio 2 under the contract every Canvas keeps.
#include "app/population_image_probe.h"

namespace gasort::test {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Ratio2, CanvasContract, testing::Types<PopulationImageProbe>,
                               ProbeName);

}  // namespace
}  // namespace gasort::test
