/*
 * Computes single operations of a compiled formula and maps each operation to the step code that
 * the evaluation loop can run instead. Operators get their routine by kind, while functions are
 * known by the address of their routine. Each routine reads its operands through the operation's
 * pointers and writes through its result pointer, so no state is kept here between calls. The
 * purity test is built on the step mapping, so a change to that mapping can also change what
 * counts as pure.
 */
#include "expr_parser/ParserRoutines.h"

#include "expr_parser/FloatStatus.h"
#include "expr_parser/ParserMath.h"
#include "expr_parser/ParserSteps.h"

namespace expr_parser {

namespace fpu {
// When several flags are set, the invalid operation wins over division by zero, and any remaining
// error flag is reported as overflow. The flags are cleared before the throw, so that the error
// just raised is not found again by a later check.
void raiseErrors(unsigned flags) {
    if (!(flags & kErrorFlags)) return;
    clearErrors();
    if (flags & kInvalid) throw runtime::InvalidFloatOperation();
    if (flags & kDivideByZero) throw runtime::FloatDivideByZero();
    throw runtime::FloatOverflow();
}
} // namespace fpu

namespace {

void nothing(ParserOperation&) {}
void negation(ParserOperation& op) {
    *op.result = -*op.first;
}
void sum(ParserOperation& op) {
    *op.result = *op.first + *op.second;
}
void difference(ParserOperation& op) {
    *op.result = *op.first - *op.second;
}
void product(ParserOperation& op) {
    *op.result = *op.first * *op.second;
}
void quotient(ParserOperation& op) {
    *op.result = *op.first / *op.second;
}
void mod(ParserOperation& op) {
    *op.result = math::mod(*op.first, *op.second);
}
void div(ParserOperation& op) {
    *op.result = math::div(*op.first, *op.second);
}
void intPower(ParserOperation& op) {
    *op.result = math::integerPower(*op.first, math::exponentOf(*op.second));
}
void realPower(ParserOperation& op) {
    *op.result = math::realPower(*op.first, *op.second);
}
void square(ParserOperation& op) {
    const double a = *op.first;
    *op.result = a * a;
}
// The grouping matches the Cube step's expression. Floating-point products are not associative, so
// another grouping could round differently in the routine and in the step.
void cube(ParserOperation& op) {
    const double a = *op.first;
    *op.result = (a * a) * a;
}
void fourthPower(ParserOperation& op) {
    const double a = *op.first;
    *op.result = (a * a) * (a * a);
}

} // namespace

// Call kinds also end in the default, so their routine must come from elsewhere; the one returned
// here would leave the result cell unwritten.
ParserRoutine routineOfKind(std::uint8_t kind) {
    switch (kind) {
    case kNegation:
        return negation;
    case kSum:
        return sum;
    case kDifference:
        return difference;
    case kProduct:
        return product;
    case kQuotient:
        return quotient;
    case kMod:
        return mod;
    case kDiv:
        return div;
    case kIntegerPower:
        return intPower;
    case kRealPower:
        return realPower;
    case kSquare:
        return square;
    case kCube:
        return cube;
    case kFourthPower:
        return fourthPower;
    default:
        return nothing;
    }
}

namespace routines {
void Tan(ParserOperation& op) {
    *op.result = math::tan(*op.first);
}
void Sin(ParserOperation& op) {
    *op.result = math::sin(*op.first);
}
void Cos(ParserOperation& op) {
    *op.result = math::cos(*op.first);
}
void Sinh(ParserOperation& op) {
    *op.result = math::sinh(*op.first);
}
void Cosh(ParserOperation& op) {
    *op.result = math::cosh(*op.first);
}
void ArcTan(ParserOperation& op) {
    *op.result = math::arctan(*op.first);
}
void Exp(ParserOperation& op) {
    *op.result = math::exp(*op.first);
}
void Ln(ParserOperation& op) {
    *op.result = math::ln(*op.first);
}
void Sqrt(ParserOperation& op) {
    *op.result = math::sqrt(*op.first);
}
void Abs(ParserOperation& op) {
    *op.result = math::abs(*op.first);
}
void Heav(ParserOperation& op) {
    *op.result = math::heav(*op.first);
}
void Sign(ParserOperation& op) {
    *op.result = math::sign(*op.first);
}
void Zero(ParserOperation& op) {
    *op.result = math::zero(*op.first);
}
void Ph(ParserOperation& op) {
    *op.result = math::ph(*op.first);
}
void Rnd(ParserOperation& op) {
    *op.result = math::rnd(*op.first);
}
void Max(ParserOperation& op) {
    *op.result = math::max(*op.first, *op.second);
}
void Min(ParserOperation& op) {
    *op.result = math::min(*op.first, *op.second);
}
} // namespace routines

namespace {

// The offset of a binary step's source pair within its seven codes.
std::uint16_t binaryOffset(Source first, Source second) {
    // Nine source pairs share seven offsets: two Last operands give 3, like Last with Cell, and
    // two constants give 5, like Constant with Cell.
    switch (first) {
    case Source::Last:
        return second == Source::Constant ? 4 : 3;
    case Source::Constant:
        return second == Source::Last ? 6 : 5;
    case Source::Cell:
        break;
    }
    return second == Source::Last ? 1 : second == Source::Constant ? 2 : 0;
}

} // namespace

// Adds the source offset to the operation's base code. For example, kStepSum is 1, so a sum of the
// last result and a constant gives 1 + 4 = 5; kStepDifference is 8, so a constant minus the last
// result gives 8 + 6 = 14.
std::uint16_t stepOf(const ParserOperation& op, Source first, Source second) {
    const auto binary = [&](ParserStep step) {
        return static_cast<std::uint16_t>(step + binaryOffset(first, second));
    };
    // Unary steps have only two codes, so a Constant source gets the same code as a Cell.
    const auto unary = [&](ParserStep step) {
        return static_cast<std::uint16_t>(step + (first == Source::Last ? 1 : 0));
    };
    switch (op.kind) {
    case kSum:
        return binary(kStepSum);
    case kDifference:
        return binary(kStepDifference);
    case kProduct:
        return binary(kStepProduct);
    case kQuotient:
        return binary(kStepQuotient);
    case kMod:
        return binary(kStepMod);
    case kDiv:
        return binary(kStepDiv);
    case kIntegerPower:
        return binary(kStepIntegerPower);
    case kRealPower:
        return binary(kStepRealPower);
    case kNegation:
        return unary(kStepNegation);
    case kSquare:
        return unary(kStepSquare);
    case kCube:
        return unary(kStepCube);
    case kFourthPower:
        return unary(kStepFourthPower);
    default:
        break;
    }
    using namespace routines;
    // Rnd is absent, so it falls through to kStepRoutine and isPure rejects it. A routine added
    // here becomes pure as well, so its result must depend on its operand alone.
    const struct {
        ParserRoutine routine;
        ParserStep step;
    } unaries[] = {{Tan, kStepTan},   {Sin, kStepSin},       {Cos, kStepCos},   {Sinh, kStepSinh},
                   {Cosh, kStepCosh}, {ArcTan, kStepArcTan}, {Exp, kStepExp},   {Ln, kStepLn},
                   {Sqrt, kStepSqrt}, {Abs, kStepAbs},       {Heav, kStepHeav}, {Sign, kStepSign},
                   {Zero, kStepZero}, {Ph, kStepPh}};
    if (op.kind == kCall1)
        for (const auto& u : unaries)
            if (op.routine == u.routine) return unary(u.step);
    if (op.kind == kCall2 && op.routine == Max) return binary(kStepMax);
    if (op.kind == kCall2 && op.routine == Min) return binary(kStepMin);
    return kStepRoutine;
}

bool isPure(const ParserOperation& op) {
    // The range test relies on the operator kinds being numbered without a gap from kNegation to
    // kFourthPower.
    if (op.kind >= kNegation && op.kind <= kFourthPower) return true;
    // The sources passed are arbitrary: they only shift a code within its own group, and whether
    // the operation has a step does not depend on them. Leaves have none and so are not pure.
    return stepOf(op, Source::Cell, Source::Cell) != kStepRoutine;
}

} // namespace expr_parser
