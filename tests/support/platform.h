#pragma once

#include <gtest/gtest.h>

// Under WebAssembly the tests run in node, whose emulated system has no file size limits, file
// locks, FIFOs or threads: the tests of those faults skip there, with the reason.
#ifdef __EMSCRIPTEN__
#define GASORT_SKIP_UNDER_WASM(reason) GTEST_SKIP() << (reason)
#else
#define GASORT_SKIP_UNDER_WASM(reason) static_cast<void>(0)
#endif
