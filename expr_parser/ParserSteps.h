#pragma once
// The evaluation steps: what the evaluation loop computes for an operation without calling
// its routine, and where each operand comes from: its cell, the previous step's result
// (kept in a register) or a constant held in the step itself. Each step's arithmetic is that
// of the operation's routine.
#include "expr_parser/ParserMath.h"
#include "expr_parser/ParserOperation.h"

#include <cstdint>

// X(name, expression of a and b, ...); kQuiet: the run checks its results afterwards.
#define EXPR_PARSER_BINARY_STEPS(X, ...)                                                           \
    EXPR_PARSER_ARITHMETIC(X, __VA_ARGS__)                                                         \
    X(Mod, math::mod<kQuiet>(a, b), __VA_ARGS__)                                                   \
    X(Div, math::div<kQuiet>(a, b), __VA_ARGS__)                                                   \
    X(IntegerPower, math::integerPower<kQuiet>(a, math::exponentOf(b)), __VA_ARGS__)               \
    X(RealPower, math::realPower<kQuiet>(a, b), __VA_ARGS__)                                       \
    X(Max, math::max(a, b), __VA_ARGS__)                                                           \
    X(Min, math::min(a, b), __VA_ARGS__)

// The four arithmetic operations come first; the quick run also has them paired with another
// operation in one step. The list is given twice, for pairs of two of them.
#define EXPR_PARSER_ARITHMETIC(X, ...)                                                             \
    X(Sum, a + b, __VA_ARGS__)                                                                     \
    X(Difference, a - b, __VA_ARGS__)                                                              \
    X(Product, a* b, __VA_ARGS__)                                                                  \
    X(Quotient, a / b, __VA_ARGS__)
#define EXPR_PARSER_ARITHMETIC_AGAIN(X, ...)                                                       \
    X(Sum, a + b, __VA_ARGS__)                                                                     \
    X(Difference, a - b, __VA_ARGS__)                                                              \
    X(Product, a* b, __VA_ARGS__)                                                                  \
    X(Quotient, a / b, __VA_ARGS__)
constexpr int kArithmeticCount = 4;

// X(name, expression of a, ...)
#define EXPR_PARSER_UNARY_STEPS(X, ...)                                                            \
    X(Negation, -a, __VA_ARGS__)                                                                   \
    X(Square, a* a, __VA_ARGS__)                                                                   \
    X(Cube, (a * a) * a, __VA_ARGS__)                                                              \
    X(FourthPower, (a * a) * (a * a), __VA_ARGS__)                                                 \
    X(Tan, math::tan(a), __VA_ARGS__)                                                              \
    X(Sin, math::sin(a), __VA_ARGS__)                                                              \
    X(Cos, math::cos(a), __VA_ARGS__)                                                              \
    X(Sinh, math::sinh(a), __VA_ARGS__)                                                            \
    X(Cosh, math::cosh(a), __VA_ARGS__)                                                            \
    X(ArcTan, math::arctan(a), __VA_ARGS__)                                                        \
    X(Exp, math::exp(a), __VA_ARGS__)                                                              \
    X(Ln, math::ln(a), __VA_ARGS__)                                                                \
    X(Sqrt, math::sqrt(a), __VA_ARGS__)                                                            \
    X(Abs, math::abs(a), __VA_ARGS__)                                                              \
    X(Heav, math::heav(a), __VA_ARGS__)                                                            \
    X(Sign, math::sign(a), __VA_ARGS__)                                                            \
    X(Zero, math::zero(a), __VA_ARGS__)                                                            \
    X(Ph, math::ph(a), __VA_ARGS__)
constexpr int kUnaryCount = 18;

namespace expr_parser {

// Where an operand of a step comes from.
enum class Source : std::uint8_t { Cell, Last, Constant };

// Step codes: the routine call first, then each binary step with its seven source pairs,
// then each unary step with its two sources, the closing steps, and the quick run's pairs.
enum ParserStep : std::uint16_t {
    kStepRoutine = 0, // call the operation's routine
#define EXPR_PARSER_CODES(NAME, EXPRESSION, ...) kStep##NAME, kStep##NAME##End = kStep##NAME + 6,
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_CODES, )
#undef EXPR_PARSER_CODES
#define EXPR_PARSER_CODES(NAME, EXPRESSION, ...) kStep##NAME, kStep##NAME##End = kStep##NAME + 1,
        EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_CODES, )
#undef EXPR_PARSER_CODES
            kStepReturn, // closes the checked run's steps: the last result is the value
    kStepResult,         // the quick run of a program that computes nothing: the value is a cell
    kStepChecked,        // the quick run of a program that always runs checked
    kStepCount
};

// Pairs of operations in one step of the quick run: a first operation whose operands are
// cells or a constant, and a second that takes the first one's result.
//  - leaf then unary: arithmetic of (cell, cell), (cell, constant) or (constant, cell), then
//    a unary step;
//  - leaf then arithmetic: the same first operation, then arithmetic of the result and the
//    second operation's other operand (a cell or a constant, on either side);
//  - unary then arithmetic: a unary step of a cell, then the same arithmetic.
// The codes follow each other in this order, the first operation's choices outermost.
enum ParserPairSource : std::uint8_t { kPairCC, kPairCK, kPairKC }; // of the first operation
enum ParserOtherSource : std::uint8_t { kOtherLC, kOtherLK, kOtherCL, kOtherKL }; // the second
constexpr int kLeafThenUnary = kStepCount;
constexpr int kLeafThenArithmetic = kLeafThenUnary + kArithmeticCount * 3 * kUnaryCount;
constexpr int kUnaryThenArithmetic =
    kLeafThenArithmetic + kArithmeticCount * 3 * kArithmeticCount * 4;
constexpr int kCodeCount = kUnaryThenArithmetic + kUnaryCount * kArithmeticCount * 4;

constexpr int leafThenUnary(int first, int source, int unary) {
    return kLeafThenUnary + (first * 3 + source) * kUnaryCount + unary;
}
constexpr int leafThenArithmetic(int first, int source, int second, int other) {
    return kLeafThenArithmetic + ((first * 3 + source) * kArithmeticCount + second) * 4 + other;
}
constexpr int unaryThenArithmetic(int unary, int second, int other) {
    return kUnaryThenArithmetic + (unary * kArithmeticCount + second) * 4 + other;
}

// One step of an evaluation loop, made from one operation of the program (or two).
struct ParserInstruction {
    const void* code = nullptr;     // the quick loop's entry for the step (see stepEntries)
    const double* first = nullptr;  // operand cells, as in the (first) operation
    const double* second = nullptr; //
    double constant = 0;            // the operand that is a number known at compile time
    const double* other = nullptr;  // a pair's second operation: its other operand's cell
    double otherConstant = 0;       // or constant
    double* result = nullptr;       // the (second) operation's result cell
    ParserOperation* operation = nullptr;
    std::uint16_t step = kStepRoutine;
};

// The step of an operation with its operands' sources; kStepRoutine when the loop has no
// step of its own for it.
std::uint16_t stepOf(const ParserOperation& op, Source first, Source second);

// The checked run: the steps in program order up to the closing one; returns the last result
// and raises the error of the first operation that fails.
double runChecked(const ParserInstruction* steps);

// The quick run of [begin, end), with `checked` the program's checked steps to fall back on;
// gives the same value or error as the checked run.
double runQuick(const ParserInstruction* begin, const ParserInstruction* end,
                const ParserInstruction* checked);

// The quick step of no program: the value 0.
const ParserInstruction* noProgramStep();

// The quick loop's entries, indexed by step code (null without the GNU compilers).
const void* const* stepEntries();

} // namespace expr_parser
