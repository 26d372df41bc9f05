// The evaluation loop, in two variants. The checked run looks at every result and raises the
// error of the first operation that fails, as the operations come in the program. The quick
// run raises nothing on the way (its operations give a NaN where they would raise) and adds
// up its results: when the sum is not finite, some result was not, and the program runs
// again checked, from the start. A program runs quickly when its operations depend on their
// operands alone, so that the second run computes the same as the first.
//
// Every step writes its result cell, so that a routine or the error check can read any
// operand from its cell, and keeps the result in a register for the next step. With the GNU
// compilers each step jumps straight to the next one's entry.
#include "expr_parser/FloatStatus.h"
#include "expr_parser/ParserSteps.h"

#include <cmath>

namespace expr_parser {

namespace {

// Runs the operation again with clean floating-point flags and raises the error of what it
// set: division by zero, invalid operation or overflow. Infinities and NaNs that come from
// the variables pass without error, as they do in the hardware.
[[gnu::noinline, gnu::cold]] void checkOperation(ParserOperation& op) {
    fpu::clearErrors();
    op.routine(op);
    fpu::raiseErrors(fpu::errors());
}

// The operand expressions of the sources: C its cell, L the previous result, K the constant.
#define EXPR_PARSER_FIRST_C (*ip->first)
#define EXPR_PARSER_FIRST_L r
#define EXPR_PARSER_FIRST_K ip->constant
#define EXPR_PARSER_SECOND_C (*ip->second)
#define EXPR_PARSER_SECOND_L r
#define EXPR_PARSER_SECOND_K ip->constant

// Stores the result; the checked run looks at a result that is not finite (every fault
// leaves one, and so may an operand that is not finite), the quick one adds it up.
#define EXPR_PARSER_FINISH                                                                         \
    *ip->result = r;                                                                               \
    if constexpr (kQuiet)                                                                          \
        sum += r;                                                                                  \
    else if (!std::isfinite(r)) [[unlikely]]                                                       \
        checkOperation(*ip->operation);

double runChecked(const ParserInstruction* ip) {
    return runSteps<false>(ip);
}

#if defined(__GNUC__)

// The entries of the steps; the quick run has them in its steps (the checked one looks them
// up by step code). Null `ip`: hands out the quick run's entries.
const void* const* quickEntries = nullptr;

} // namespace

template <bool kQuiet> double runSteps(const ParserInstruction* ip) {
#define EXPR_PARSER_BINARY_LABELS(NAME, EXPRESSION)                                                \
    &&NAME##CC, &&NAME##CL, &&NAME##CK, &&NAME##LC, &&NAME##LK, &&NAME##KC, &&NAME##KL,
#define EXPR_PARSER_UNARY_LABELS(NAME, EXPRESSION) &&NAME##C, &&NAME##L,
    static const void* const labels[] = {
        &&Routine,
        EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_LABELS)
                EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_LABELS) &&
            Return,
        &&Result, &&Checked};
    static_assert(sizeof labels / sizeof labels[0] == kStepCount);
    if (!ip) {
        quickEntries = labels;
        return 0;
    }
    const ParserInstruction* const start = ip;
    double r = 0, sum = 0;
#define EXPR_PARSER_NEXT                                                                           \
    ++ip;                                                                                          \
    if constexpr (kQuiet)                                                                          \
        goto * ip->code;                                                                           \
    else                                                                                           \
        goto* labels[ip->step];
#define EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, SUFFIX, A, B)                                    \
    NAME##SUFFIX : {                                                                               \
        const double a = EXPR_PARSER_FIRST_##A, b = EXPR_PARSER_SECOND_##B;                        \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }
#define EXPR_PARSER_BINARY_CODE(NAME, EXPRESSION)                                                  \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, CC, C, C)                                            \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, CL, C, L)                                            \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, CK, C, K)                                            \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, LC, L, C)                                            \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, LK, L, K)                                            \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, KC, K, C)                                            \
    EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, KL, K, L)
#define EXPR_PARSER_UNARY_CASE(NAME, EXPRESSION, SUFFIX, A)                                        \
    NAME##SUFFIX : {                                                                               \
        const double a = EXPR_PARSER_FIRST_##A;                                                    \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }
#define EXPR_PARSER_UNARY_CODE(NAME, EXPRESSION)                                                   \
    EXPR_PARSER_UNARY_CASE(NAME, EXPRESSION, C, C)                                                 \
    EXPR_PARSER_UNARY_CASE(NAME, EXPRESSION, L, L)
    if constexpr (kQuiet)
        goto * ip->code;
    else
        goto* labels[ip->step];
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_CODE)
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_CODE)
Routine:
    ip->operation->routine(*ip->operation);
    r = *ip->result;
    if (!std::isfinite(r)) [[unlikely]]
        checkOperation(*ip->operation);
    EXPR_PARSER_NEXT
Return:
    if constexpr (kQuiet)
        if (!std::isfinite(sum)) [[unlikely]]
            return runChecked(start);
    return r;
Result:
    return *ip->first;
Checked:
    return runChecked(ip + 1);
#undef EXPR_PARSER_NEXT
#undef EXPR_PARSER_BINARY_LABELS
#undef EXPR_PARSER_UNARY_LABELS
#undef EXPR_PARSER_BINARY_CASE
#undef EXPR_PARSER_BINARY_CODE
#undef EXPR_PARSER_UNARY_CASE
#undef EXPR_PARSER_UNARY_CODE
}

#else

} // namespace

template <bool kQuiet> double runSteps(const ParserInstruction* ip) {
    const ParserInstruction* const start = ip;
    double r = 0, sum = 0;
#define EXPR_PARSER_BINARY_CASE(NAME, OFFSET, EXPRESSION, A, B)                                    \
    case kStep##NAME + OFFSET: {                                                                   \
        const double a = EXPR_PARSER_FIRST_##A, b = EXPR_PARSER_SECOND_##B;                        \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH break;                                                                  \
    }
#define EXPR_PARSER_BINARY_CODE(NAME, EXPRESSION)                                                  \
    EXPR_PARSER_BINARY_CASE(NAME, 0, EXPRESSION, C, C)                                             \
    EXPR_PARSER_BINARY_CASE(NAME, 1, EXPRESSION, C, L)                                             \
    EXPR_PARSER_BINARY_CASE(NAME, 2, EXPRESSION, C, K)                                             \
    EXPR_PARSER_BINARY_CASE(NAME, 3, EXPRESSION, L, C)                                             \
    EXPR_PARSER_BINARY_CASE(NAME, 4, EXPRESSION, L, K)                                             \
    EXPR_PARSER_BINARY_CASE(NAME, 5, EXPRESSION, K, C)                                             \
    EXPR_PARSER_BINARY_CASE(NAME, 6, EXPRESSION, K, L)
#define EXPR_PARSER_UNARY_CASE(NAME, OFFSET, EXPRESSION, A)                                        \
    case kStep##NAME + OFFSET: {                                                                   \
        const double a = EXPR_PARSER_FIRST_##A;                                                    \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH break;                                                                  \
    }
#define EXPR_PARSER_UNARY_CODE(NAME, EXPRESSION)                                                   \
    EXPR_PARSER_UNARY_CASE(NAME, 0, EXPRESSION, C)                                                 \
    EXPR_PARSER_UNARY_CASE(NAME, 1, EXPRESSION, L)
    for (;; ++ip) {
        switch (ip->step) {
            EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_CODE)
            EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_CODE)
        case kStepRoutine:
            ip->operation->routine(*ip->operation);
            r = *ip->result;
            if (!std::isfinite(r)) [[unlikely]]
                checkOperation(*ip->operation);
            break;
        case kStepReturn:
            if constexpr (kQuiet)
                if (!std::isfinite(sum)) [[unlikely]]
                    return runChecked(start);
            return r;
        case kStepResult:
            return *ip->first;
        case kStepChecked:
            return runChecked(ip + 1);
        }
    }
#undef EXPR_PARSER_BINARY_CASE
#undef EXPR_PARSER_BINARY_CODE
#undef EXPR_PARSER_UNARY_CASE
#undef EXPR_PARSER_UNARY_CODE
}

#endif

template double runSteps<true>(const ParserInstruction*);
template double runSteps<false>(const ParserInstruction*);

const ParserInstruction* noProgramSteps() {
    static const ParserInstruction steps = [] {
        static constexpr double zero = 0;
        ParserInstruction step;
        step.step = kStepResult;
        step.first = &zero;
        if (const void* const* entries = stepEntries()) step.code = entries[kStepResult];
        return step;
    }();
    return &steps;
}

const void* const* stepEntries() {
#if defined(__GNUC__)
    static const bool ready = (runSteps<true>(nullptr), true);
    (void)ready;
    return quickEntries;
#else
    return nullptr;
#endif
}

} // namespace expr_parser
