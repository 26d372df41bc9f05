#pragma once
// The one main of the window benchmarks: an offscreen kit application with pauses off, then
// the benchmark program's own preparation, the cases, and its release.
#include <functional>

namespace bench {

// What runs after the cases, before the application goes (windows the cases used).
using Release = std::function<void()>;

// Defined by each benchmark program: builds and shows what its cases measure and registers
// the cases made at run time. An exception stops the program with its message.
Release prepare();

} // namespace bench
