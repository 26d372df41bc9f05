#pragma once
// The programs' random generator: one process-wide stream.
#include <cstdint>

namespace runtime {

class Random {
public:
    // Uniform real in [0, 1).
    static double real();
    // Uniform integer in [0, n); 0 when n <= 0.
    static int below(int n);
    // Reseeds from the clock, or from the fixed seed when one is set.
    static void randomize();
    // Makes every later reseed (and the stream from now on) deterministic, for tests.
    static void fixSeed(std::uint64_t seed);
};

} // namespace runtime
