#pragma once
// The arithmetic of the operations and standard functions, shared by their routines and
// by the evaluation loop, which computes the common ones without a call.
#include "runtime/Exception.h"
#include "runtime/Random.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace expr_parser::math {

constexpr double kTwoPow63 = 9223372036854775808.0;

// a to the power n by repeated squaring; 1 / that for negative n. A power too large for
// a 64-bit float overflows even when its reciprocal is taken.
inline double integerPower(double a, int n) {
    std::uint32_t k = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    double r = 1, base = a;
    while (k) {
        if (k & 1u) r *= base;
        k >>= 1;
        if (k) base *= base;
    }
    if (n < 0 && std::isinf(r) && std::isfinite(a)) throw runtime::FloatOverflow();
    return n < 0 ? 1 / r : r;
}

// The exponent of an integer power is a number checked at compile time to be a 32-bit
// integer; the clamp only keeps the conversion defined.
inline int exponentOf(double b) {
    if (!(b >= -2147483648.0)) return std::numeric_limits<int>::min();
    if (!(b <= 2147483647.0)) return std::numeric_limits<int>::max();
    return static_cast<int>(b);
}

// Exponent 0 gives 1, base 0 with a positive exponent 0, an integral exponent the integer
// power, anything else e^(b ln a) (computed by pow, rounded once: the same errors).
inline double realPower(double a, double b) {
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    if (std::fabs(b) <= 2147483647.0 && static_cast<double>(static_cast<int>(b)) == b)
        return integerPower(a, static_cast<int>(b));
    return std::pow(a, b);
}

// Truncation toward zero to a 64-bit integer; a value out of range is an invalid operation.
inline std::int64_t truncToInt64(double v) {
    if (!(v >= -kTwoPow63 && v < kTwoPow63)) throw runtime::InvalidFloatOperation();
    return static_cast<std::int64_t>(v);
}

inline double mod(double x, double y) {
    const std::int64_t a = truncToInt64(x), b = truncToInt64(y);
    if (b == 0) throw runtime::IntDivideByZero();
    return static_cast<double>(b == -1 ? 0 : a % b);
}

inline double div(double x, double y) {
    const std::int64_t a = truncToInt64(x), b = truncToInt64(y);
    if (b == 0) throw runtime::IntDivideByZero();
    // The one quotient that does not fit wraps, as the hardware's does.
    const bool wraps = a == std::numeric_limits<std::int64_t>::min() && b == -1;
    return static_cast<double>(wraps ? a : a / b);
}

// The hardware sine and cosine accept magnitudes below 2^63 only; beyond, the result is 0.
inline double sin(double x) {
    return std::fabs(x) >= kTwoPow63 ? 0.0 : std::sin(x);
}
inline double cos(double x) {
    return std::fabs(x) >= kTwoPow63 ? 0.0 : std::cos(x);
}
inline double tan(double x) {
    return std::tan(x);
}
inline double sinh(double x) {
    return (std::exp(x) - std::exp(-x)) * 0.5;
}
inline double cosh(double x) {
    return (std::exp(x) + std::exp(-x)) * 0.5;
}
inline double arctan(double x) {
    return std::atan(x);
}
inline double exp(double x) {
    return std::exp(x);
}
inline double ln(double x) {
    return std::log(x);
}
inline double sqrt(double x) {
    return std::sqrt(x);
}
inline double abs(double x) {
    return std::fabs(x);
}
inline double heav(double x) {
    return x >= 0 ? 1.0 : 0.0;
}
inline double sign(double x) {
    return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0);
}
inline double zero(double x) {
    return x == 0 ? 0.0 : 1.0;
}
// The phase of x in quarter turns, less its nearest whole number, times 2 pi.
inline double ph(double x) {
    const double t = x / (2 / std::numbers::pi);
    return (t - std::nearbyint(t)) * (2 * std::numbers::pi);
}
inline double rnd(double x) {
    return std::trunc(x) * runtime::Random::real();
}
inline double max(double a, double b) {
    return a < b ? b : a;
}
inline double min(double a, double b) {
    return a < b ? a : b;
}

} // namespace expr_parser::math
