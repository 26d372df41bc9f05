#include "expr_parser/ParserRoutines.h"

#include "expr_parser/FloatStatus.h"
#include "runtime/Exception.h"
#include "runtime/Random.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace expr_parser {

namespace fpu {
void raiseErrors(unsigned flags) {
    if (!(flags & kErrorFlags)) return;
    clearErrors();
    if (flags & kInvalid) throw runtime::InvalidFloatOperation();
    if (flags & kDivideByZero) throw runtime::FloatDivideByZero();
    throw runtime::FloatOverflow();
}
} // namespace fpu

namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;

// Truncation toward zero to a 64-bit integer; a value out of range is an invalid operation.
std::int64_t truncToInt64(double v) {
    if (!(v >= -kTwoPow63 && v < kTwoPow63)) throw runtime::InvalidFloatOperation();
    return static_cast<std::int64_t>(v);
}

void nothing(ParserOperation&) {}
void negation(ParserOperation& op) { *op.result = -*op.first; }
void sum(ParserOperation& op) { *op.result = *op.first + *op.second; }
void difference(ParserOperation& op) { *op.result = *op.first - *op.second; }
void product(ParserOperation& op) { *op.result = *op.first * *op.second; }
void quotient(ParserOperation& op) { *op.result = *op.first / *op.second; }

void mod(ParserOperation& op) {
    const std::int64_t a = truncToInt64(*op.first), b = truncToInt64(*op.second);
    if (b == 0) throw runtime::IntDivideByZero();
    *op.result = static_cast<double>(b == -1 ? 0 : a % b);
}

void div(ParserOperation& op) {
    const std::int64_t a = truncToInt64(*op.first), b = truncToInt64(*op.second);
    if (b == 0) throw runtime::IntDivideByZero();
    // The one quotient that does not fit wraps, as the hardware's does.
    const bool wraps = a == std::numeric_limits<std::int64_t>::min() && b == -1;
    *op.result = static_cast<double>(wraps ? a : a / b);
}

// The exponent of an integer power is a number checked at compile time to be a 32-bit
// integer; the clamp only keeps the conversion defined.
int exponentOf(double b) {
    const double t = std::trunc(b);
    if (!(t >= -2147483648.0)) return std::numeric_limits<int>::min();
    if (!(t <= 2147483647.0)) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

void intPower(ParserOperation& op) { *op.result = integerPower(*op.first, exponentOf(*op.second)); }

void realPower(ParserOperation& op) {
    const double a = *op.first, b = *op.second;
    if (b == 0) *op.result = 1;
    else if (a == 0 && b > 0) *op.result = 0;
    else if (std::fabs(b) <= 2147483647.0 && static_cast<double>(static_cast<int>(b)) == b)
        *op.result = integerPower(a, static_cast<int>(b));
    else *op.result = std::pow(a, b); // e^(b ln a), rounded once: same errors, closer value
}

void square(ParserOperation& op) {
    const double a = *op.first;
    *op.result = a * a;
}
void cube(ParserOperation& op) {
    const double a = *op.first;
    *op.result = (a * a) * a;
}
void fourthPower(ParserOperation& op) {
    const double a = *op.first;
    *op.result = (a * a) * (a * a);
}

} // namespace

double integerPower(double a, int n) {
    std::uint32_t k = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    double r = 1, base = a;
    while (k) {
        if (k & 1u) r *= base;
        k >>= 1;
        if (k) base *= base;
    }
    // A power too large for a 64-bit float overflows even when its reciprocal is taken.
    if (n < 0 && std::isinf(r) && std::isfinite(a)) throw runtime::FloatOverflow();
    return n < 0 ? 1 / r : r;
}

ParserRoutine routineOfKind(std::uint8_t kind) {
    switch (kind) {
    case kNegation: return negation;
    case kSum: return sum;
    case kDifference: return difference;
    case kProduct: return product;
    case kQuotient: return quotient;
    case kMod: return mod;
    case kDiv: return div;
    case kIntegerPower: return intPower;
    case kRealPower: return realPower;
    case kSquare: return square;
    case kCube: return cube;
    case kFourthPower: return fourthPower;
    default: return nothing;
    }
}

namespace routines {

void Tan(ParserOperation& op) { *op.result = std::tan(*op.first); }
// The hardware sine and cosine accept magnitudes below 2^63 only; beyond, the result is 0.
void Sin(ParserOperation& op) {
    const double x = *op.first;
    *op.result = std::fabs(x) >= kTwoPow63 ? 0.0 : std::sin(x);
}
void Cos(ParserOperation& op) {
    const double x = *op.first;
    *op.result = std::fabs(x) >= kTwoPow63 ? 0.0 : std::cos(x);
}
void Sinh(ParserOperation& op) {
    const double x = *op.first;
    *op.result = (std::exp(x) - std::exp(-x)) * 0.5;
}
void Cosh(ParserOperation& op) {
    const double x = *op.first;
    *op.result = (std::exp(x) + std::exp(-x)) * 0.5;
}
void ArcTan(ParserOperation& op) { *op.result = std::atan(*op.first); }
void Exp(ParserOperation& op) { *op.result = std::exp(*op.first); }
void Ln(ParserOperation& op) { *op.result = std::log(*op.first); }
void Sqrt(ParserOperation& op) { *op.result = std::sqrt(*op.first); }
void Abs(ParserOperation& op) { *op.result = std::fabs(*op.first); }
void Heav(ParserOperation& op) { *op.result = *op.first >= 0 ? 1.0 : 0.0; }
void Sign(ParserOperation& op) {
    const double x = *op.first;
    *op.result = x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0);
}
void Zero(ParserOperation& op) { *op.result = *op.first == 0 ? 0.0 : 1.0; }
// The phase of x in quarter turns, reduced to the nearest whole number and scaled by 2 pi.
void Ph(ParserOperation& op) {
    const double t = *op.first / (2 / std::numbers::pi);
    *op.result = (t - std::nearbyint(t)) * (2 * std::numbers::pi);
}
void Rnd(ParserOperation& op) { *op.result = std::trunc(*op.first) * runtime::Random::real(); }
void Max(ParserOperation& op) {
    const double a = *op.first, b = *op.second;
    *op.result = a < b ? b : a;
}
void Min(ParserOperation& op) {
    const double a = *op.first, b = *op.second;
    *op.result = a < b ? a : b;
}

} // namespace routines
} // namespace expr_parser
