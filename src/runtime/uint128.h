#pragma once

namespace gasort {

// The 128-bit integer of g++ and clang, on every 64-bit target and on WebAssembly.
__extension__ typedef unsigned __int128 UInt128;

}  // namespace gasort
