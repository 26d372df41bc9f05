#pragma once
// The evaluation steps: what the evaluation loop computes for an operation without calling
// its routine, and where each operand comes from: its cell, the previous step's result
// (kept in a register) or a constant held in the step itself. Each step's arithmetic is that
// of the operation's routine.
#include "expr_parser/ParserMath.h"
#include "expr_parser/ParserOperation.h"

#include <cstdint>

// X(name, expression of a and b); kQuiet: the run checks its results afterwards.
#define EXPR_PARSER_BINARY_STEPS(X)                                                                \
    X(Sum, a + b)                                                                                  \
    X(Difference, a - b)                                                                           \
    X(Product, a* b)                                                                               \
    X(Quotient, a / b)                                                                             \
    X(Mod, math::mod<kQuiet>(a, b))                                                                \
    X(Div, math::div<kQuiet>(a, b))                                                                \
    X(IntegerPower, math::integerPower<kQuiet>(a, math::exponentOf(b)))                            \
    X(RealPower, math::realPower<kQuiet>(a, b))                                                    \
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

// Where an operand of a step comes from.
enum class Source : std::uint8_t { Cell, Last, Constant };

// Step codes: the routine call first, then each binary step with its seven source pairs,
// then each unary step with its two sources, and the closing step.
enum ParserStep : std::uint16_t {
    kStepRoutine = 0, // call the operation's routine
#define EXPR_PARSER_CODES(NAME, EXPRESSION) kStep##NAME, kStep##NAME##End = kStep##NAME + 6,
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_CODES)
#undef EXPR_PARSER_CODES
#define EXPR_PARSER_CODES(NAME, EXPRESSION) kStep##NAME, kStep##NAME##End = kStep##NAME + 1,
        EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_CODES)
#undef EXPR_PARSER_CODES
            kStepReturn, // closes the steps: the last result is the value
    kStepResult,         // the only step of a program that computes nothing: the value is its cell
    kStepChecked,        // opens the steps of a program that always runs checked
    kStepCount
};

// One step of the evaluation loop, made from one operation of the program.
struct ParserInstruction {
    const void* code = nullptr;     // the loop's entry for the step (see stepEntries)
    const double* first = nullptr;  // operand cells, as in the operation
    const double* second = nullptr; //
    double constant = 0;            // the operand that is a number known at compile time
    double* result = nullptr;       // the operation's result cell
    ParserOperation* operation = nullptr;
    std::uint16_t step = kStepRoutine;
};

// The step of an operation with its operands' sources; kStepRoutine when the loop has no
// step of its own for it.
std::uint16_t stepOf(const ParserOperation& op, Source first, Source second);

// Runs the steps up to the closing one and returns the last result; raises the errors of the
// operations, the first one's in program order. The quick run is the entry of every program
// (ParserCore.h); the checked one is what it falls back on.
template <bool kQuiet> double runSteps(const ParserInstruction* steps);

// The steps of no program: the value 0.
const ParserInstruction* noProgramSteps();

// The quick run's entries, indexed by step code (null without the GNU compilers).
const void* const* stepEntries();

} // namespace expr_parser
