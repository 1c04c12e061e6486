// The program's generator beside the standard library's MT19937 in the browser: the
// WebAssembly build of both, timed by the page (bench/web_generator_speed.py reads the figures).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <random>

#include "runtime/mt19937.h"

namespace {

gasort::Mt19937 fast(0);
std::mt19937 standard(0);
volatile std::uint32_t sink;

template <typename Engine>
double nanosecondsPerOutput(Engine& engine, int outputs) {
    std::uint32_t sum = 0;
    const double start = emscripten_get_now();
    for (int i = 0; i < outputs; ++i) sum += static_cast<std::uint32_t>(engine());
    const double took = emscripten_get_now() - start;
    sink = sum;
    return took * 1e6 / outputs;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE double fastNanoseconds(int outputs) {
    return nanosecondsPerOutput(fast, outputs);
}

EMSCRIPTEN_KEEPALIVE double stdNanoseconds(int outputs) {
    return nanosecondsPerOutput(standard, outputs);
}

// The same outputs from both: 1 when the next `outputs` of fresh engines agree.
EMSCRIPTEN_KEEPALIVE int sameOutputs(int outputs) {
    gasort::Mt19937 a(0);
    std::mt19937 b(0);
    for (int i = 0; i < outputs; ++i) {
        if (a() != b()) return 0;
    }
    return 1;
}
}
