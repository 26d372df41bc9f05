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

// The functions that raise an error of their own take `Quiet`: then they raise nothing and
// give a NaN instead, for a run that checks its results afterwards.
template <bool Quiet, class Error> double fault() {
    if constexpr (Quiet)
        return std::numeric_limits<double>::quiet_NaN();
    else
        throw Error();
}

// a to the power n by repeated squaring; 1 / that for negative n. A power too large for
// a 64-bit float overflows even when its reciprocal is taken.
template <bool Quiet = false> double integerPower(double a, int n) {
    std::uint32_t k = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    double r = 1, base = a;
    while (k) {
        if (k & 1u) r *= base;
        k >>= 1;
        if (k) base *= base;
    }
    if (n < 0 && std::isinf(r) && std::isfinite(a)) [[unlikely]]
        return fault<Quiet, runtime::FloatOverflow>();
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
template <bool Quiet = false> double realPower(double a, double b) {
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    if (std::fabs(b) <= 2147483647.0 && static_cast<double>(static_cast<int>(b)) == b)
        return integerPower<Quiet>(a, static_cast<int>(b));
    return std::pow(a, b);
}

// Truncation toward zero to 64-bit integers; a value out of range is an invalid operation.
inline bool fitsInt64(double v) {
    return v >= -kTwoPow63 && v < kTwoPow63;
}

template <bool Quiet = false> double mod(double x, double y) {
    if (!fitsInt64(x) || !fitsInt64(y)) [[unlikely]]
        return fault<Quiet, runtime::InvalidFloatOperation>();
    const auto a = static_cast<std::int64_t>(x), b = static_cast<std::int64_t>(y);
    if (b == 0) [[unlikely]]
        return fault<Quiet, runtime::IntDivideByZero>();
    return static_cast<double>(b == -1 ? 0 : a % b);
}

template <bool Quiet = false> double div(double x, double y) {
    if (!fitsInt64(x) || !fitsInt64(y)) [[unlikely]]
        return fault<Quiet, runtime::InvalidFloatOperation>();
    const auto a = static_cast<std::int64_t>(x), b = static_cast<std::int64_t>(y);
    if (b == 0) [[unlikely]]
        return fault<Quiet, runtime::IntDivideByZero>();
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
