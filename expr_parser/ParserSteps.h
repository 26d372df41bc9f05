#pragma once
// The evaluation steps: what the evaluation loop computes for an operation without
// calling its routine, and whether an operand is the previous operation's result (kept
// in a register). Each step's arithmetic is that of the operation's routine.
#include "expr_parser/ParserMath.h"
#include "expr_parser/ParserOperation.h"

#include <cstdint>

// X(name, expression of a and b)
#define EXPR_PARSER_BINARY_STEPS(X)                                                                \
    X(Sum, a + b)                                                                                  \
    X(Difference, a - b)                                                                           \
    X(Product, a* b)                                                                               \
    X(Quotient, a / b)                                                                             \
    X(IntegerPower, math::integerPower(a, math::exponentOf(b)))                                    \
    X(RealPower, math::realPower(a, b))                                                            \
    X(Max, math::max(a, b))                                                                        \
    X(Min, math::min(a, b))

// X(name, expression of a)
#define EXPR_PARSER_UNARY_STEPS(X)                                                                 \
    X(Negation, -a)                                                                                \
    X(Square, a* a)                                                                                \
    X(Cube, (a * a) * a)                                                                           \
    X(FourthPower, (a * a) * (a * a))                                                              \
    X(Tan, math::tan(a))                                                                           \
    X(Sin, math::sin(a))                                                                           \
    X(Cos, math::cos(a))                                                                           \
    X(Sinh, math::sinh(a))                                                                         \
    X(Cosh, math::cosh(a))                                                                         \
    X(ArcTan, math::arctan(a))                                                                     \
    X(Exp, math::exp(a))                                                                           \
    X(Ln, math::ln(a))                                                                             \
    X(Sqrt, math::sqrt(a))                                                                         \
    X(Abs, math::abs(a))                                                                           \
    X(Heav, math::heav(a))                                                                         \
    X(Sign, math::sign(a))                                                                         \
    X(Zero, math::zero(a))                                                                         \
    X(Ph, math::ph(a))

namespace expr_parser {

// A binary step has three codes (operands from their cells, first operand the previous
// result, second operand the previous result), a unary step two.
enum ParserStep : std::uint8_t {
    kStepRoutine = 0, // call the operation's routine
#define EXPR_PARSER_CODES(NAME, EXPRESSION)                                                        \
    kStep##NAME, kStep##NAME##FirstLast, kStep##NAME##SecondLast,
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_CODES)
#undef EXPR_PARSER_CODES
#define EXPR_PARSER_CODES(NAME, EXPRESSION) kStep##NAME, kStep##NAME##FirstLast,
        EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_CODES)
#undef EXPR_PARSER_CODES
};

// The step of an operation, given whether its operands are the previous result.
std::uint8_t stepOf(const ParserOperation& op, bool firstIsLast, bool secondIsLast);

} // namespace expr_parser
