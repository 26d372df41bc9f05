/*
 * Serves random draws from one engine, created on first use and shared by all callers, so each
 * draw moves the same stream on.
 */
#include "runtime/Random.h"

#include <chrono>
#include <optional>
#include <random>

namespace runtime {

namespace {

struct State {
    std::mt19937_64 engine{std::random_device{}()};
    std::optional<std::uint64_t> fixedSeed;
};

State& state() {
    static State s;
    return s;
}

} // namespace

double Random::real() {
    // 53 random bits give every double in [0, 1) on the 2^-53 grid.
    return static_cast<double>(state().engine() >> 11) * 0x1.0p-53;
}

int Random::below(int n) {
    if (n <= 0) return 0;
    // The factor stays below 1, so truncation gives at most n - 1: 0.999 * 7 = 6.993 becomes 6.
    return static_cast<int>(real() * n);
}

void Random::randomize() {
    State& s = state();
    if (s.fixedSeed) {
        s.engine.seed(*s.fixedSeed);
    } else {
        s.engine.seed(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
    }
}

void Random::fixSeed(std::uint64_t seed) {
    state().fixedSeed = seed;
    state().engine.seed(seed);
}

} // namespace runtime
