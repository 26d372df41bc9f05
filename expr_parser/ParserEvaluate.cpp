// The evaluation loops. The checked run takes the operations in program order, looks at
// every result and raises the error of the first operation that fails. The quick run takes
// them in any order that computes operands first, two to a step where it can; it raises
// nothing on the way (its operations give a NaN where they would raise) and adds up its
// results: when the sum is not finite, some result was not, and the checked run starts
// afresh. Only programs whose operations depend on their operands alone run quickly, so the
// checked run computes the same values again.
//
// Every step writes its result cell, so that a routine, the error check or a later step can
// read it there, and keeps the result in a register for the next step. With the GNU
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
    // Earlier steps may have left flags set without looking at them, so they are cleared before
    // this operation alone is repeated: 1 / 0 then shows only its own division by zero. The
    // routine reads cells, not registers, so earlier results must be stored by now.
    fpu::clearErrors();
    op.routine(op);
    fpu::raiseErrors(fpu::errors());
}

} // namespace

// The operand expressions of the sources: C its cell, L the previous result, K the constant;
// for a pair's second operation, L is the first one's result and C and K its other operand.
#define EXPR_PARSER_FIRST_C (*ip->first)
// r is the result of the step run just before, so an L form is right only directly after the step
// that computes that operand.
#define EXPR_PARSER_FIRST_L r
#define EXPR_PARSER_FIRST_K ip->constant
#define EXPR_PARSER_SECOND_C (*ip->second)
#define EXPR_PARSER_SECOND_L r
#define EXPR_PARSER_SECOND_K ip->constant
// A pair has separate fields for the second operation's operand because both operations may need a
// constant. X * 2 + 3 run as one pair reads 2 from constant and 3 from otherConstant; with X = 5,
// t is 10 and r is 13.
#define EXPR_PARSER_OTHER_C (*ip->other)
#define EXPR_PARSER_OTHER_L t
#define EXPR_PARSER_OTHER_K ip->otherConstant

// The code of the single steps, given FINISH (what follows the result) and NEXT (the jump).
#define EXPR_PARSER_BINARY_CASE(NAME, EXPRESSION, SUFFIX, A, B)                                    \
    NAME##SUFFIX : {                                                                               \
        const double a = EXPR_PARSER_FIRST_##A, b = EXPR_PARSER_SECOND_##B;                        \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }
// K with K is missing because such an operation is computed at compile time. Both orders of a mix
// are needed: with X = 5, X - 1 is CK and gives 5 - 1 = 4, while 1 - X is KC, takes a from
// constant and b from *second, and gives -4.
#define EXPR_PARSER_BINARY_CODE(NAME, EXPRESSION, ...)                                             \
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
#define EXPR_PARSER_UNARY_CODE(NAME, EXPRESSION, ...)                                              \
    EXPR_PARSER_UNARY_CASE(NAME, EXPRESSION, C, C)                                                 \
    EXPR_PARSER_UNARY_CASE(NAME, EXPRESSION, L, L)
// The order of the forms fixes their numbers: CL is the operation's first number plus 1, KL plus
// 6. The switch used without the GNU compilers has the same offsets, so the two must change
// together.
#define EXPR_PARSER_BINARY_LABELS(NAME, EXPRESSION, ...)                                           \
    &&NAME##CC, &&NAME##CL, &&NAME##CK, &&NAME##LC, &&NAME##LK, &&NAME##KC, &&NAME##KL,
#define EXPR_PARSER_UNARY_LABELS(NAME, EXPRESSION, ...) &&NAME##C, &&NAME##L,

#if defined(__GNUC__)

// Takes no end pointer: the list must be closed by a kStepReturn step, whose entry leaves the
// function with the last r.
double runChecked(const ParserInstruction* ip) {
    // For the expressions expanded below: false stands for the raising form of the ParserMath.h
    // functions, true in runQuick for the form that gives NaN.
    constexpr bool kQuiet = false;
    static const void* const labels[] = {
        &&Routine,
        EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_LABELS, )
                EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_LABELS, ) &&
            Return,
        &&Return, &&Return};
    // Catches a step that is numbered but missing from the table, or the reverse; it compares the
    // counts only, not the order.
    static_assert(sizeof labels / sizeof labels[0] == kStepCount);
    double r = 0;
// The cell is written before the check, and the floating-point flags are left alone after a finite
// result, which keeps the usual path to a single test.
#define EXPR_PARSER_FINISH                                                                         \
    *ip->result = r;                                                                               \
    if (!std::isfinite(r)) [[unlikely]]                                                            \
        checkOperation(*ip->operation);
// Looks the entry up by step, not by code: code holds an address inside runQuick, and jumping to
// another function's label is not valid.
#define EXPR_PARSER_NEXT                                                                           \
    ++ip;                                                                                          \
    goto* labels[ip->step];
    goto* labels[ip->step];
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_CODE, )
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_CODE, )
Routine:
    // The routine leaves its result in the cell; r is loaded from there because the next step may
    // take it as its L operand.
    ip->operation->routine(*ip->operation);
    r = *ip->result;
    if (!std::isfinite(r)) [[unlikely]]
        checkOperation(*ip->operation);
    EXPR_PARSER_NEXT
Return:
    return r;
#undef EXPR_PARSER_FINISH
#undef EXPR_PARSER_NEXT
}

namespace {

// Filled by the null call of runQuick, since a label's address can be taken only inside the
// function that contains it.
const void* const* quickEntries = nullptr;

} // namespace

// The pairs: the first operation's result is t, the second's r.
#define EXPR_PARSER_PAIR_FINISH                                                                    \
    *ip->result = r;                                                                               \
    sum += t + r;                                                                                  \
    EXPR_PARSER_NEXT
// t is declared outside the inner block so that it outlives a and b, which the second operation
// declares again. It goes into the sum but not into a cell, so after a pair only the second result
// can be read from memory.
#define EXPR_PARSER_LEAF_FIRST(EXPRESSION, A, B)                                                   \
    double t;                                                                                      \
    {                                                                                              \
        const double a = EXPR_PARSER_FIRST_##A, b = EXPR_PARSER_SECOND_##B;                        \
        t = EXPRESSION;                                                                            \
    }
// Leaf then unary.
#define EXPR_PARSER_LU_CASE(UNARY, UNARY_EXPRESSION, FIRST, EXPRESSION, SOURCE, A, B)              \
    FIRST##SOURCE##UNARY : {                                                                       \
        EXPR_PARSER_LEAF_FIRST(EXPRESSION, A, B) {                                                 \
            const double a = t;                                                                    \
            r = UNARY_EXPRESSION;                                                                  \
        }                                                                                          \
        EXPR_PARSER_PAIR_FINISH                                                                    \
    }
// The first operation has only the forms CC, CK and KC. It takes nothing from the step before, so
// such a pair can start whatever r holds.
#define EXPR_PARSER_LU_SOURCES(FIRST, EXPRESSION, ...)                                             \
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_LU_CASE, FIRST, EXPRESSION, CC, C, C)                      \
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_LU_CASE, FIRST, EXPRESSION, CK, C, K)                      \
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_LU_CASE, FIRST, EXPRESSION, KC, K, C)
#define EXPR_PARSER_LU_LABEL(UNARY, UNARY_EXPRESSION, FIRST, SOURCE) &&FIRST##SOURCE##UNARY,
// The order of the labels gives each pair its number. With U unary operations, number j after
// source CK of arithmetic operation i, both counted from 0, is entry (3i + 1)U + j of this group.
#define EXPR_PARSER_LU_LABELS(FIRST, EXPRESSION, ...)                                              \
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_LU_LABEL, FIRST, CC)                                       \
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_LU_LABEL, FIRST, CK)                                       \
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_LU_LABEL, FIRST, KC)
// Leaf then arithmetic.
#define EXPR_PARSER_LA_CASE(FIRST, EXPRESSION, SOURCE, A, B, SECOND, SECOND_EXPRESSION, OTHER, C,  \
                            D)                                                                     \
    FIRST##SOURCE##SECOND##OTHER : {                                                               \
        EXPR_PARSER_LEAF_FIRST(EXPRESSION, A, B) {                                                 \
            const double a = EXPR_PARSER_OTHER_##C, b = EXPR_PARSER_OTHER_##D;                     \
            r = SECOND_EXPRESSION;                                                                 \
        }                                                                                          \
        EXPR_PARSER_PAIR_FINISH                                                                    \
    }
// Each form has t on one side and a cell or constant on the other. LC and CL differ for
// subtraction: with t = 10 and a cell of 4 they give 6 and -6.
#define EXPR_PARSER_LA_OTHERS(SECOND, SECOND_EXPRESSION, FIRST, EXPRESSION, SOURCE, A, B)          \
    EXPR_PARSER_LA_CASE(FIRST, EXPRESSION, SOURCE, A, B, SECOND, SECOND_EXPRESSION, LC, L, C)      \
    EXPR_PARSER_LA_CASE(FIRST, EXPRESSION, SOURCE, A, B, SECOND, SECOND_EXPRESSION, LK, L, K)      \
    EXPR_PARSER_LA_CASE(FIRST, EXPRESSION, SOURCE, A, B, SECOND, SECOND_EXPRESSION, CL, C, L)      \
    EXPR_PARSER_LA_CASE(FIRST, EXPRESSION, SOURCE, A, B, SECOND, SECOND_EXPRESSION, KL, K, L)
// A macro is not expanded again inside its own expansion, and runQuick already reaches this one
// through EXPR_PARSER_ARITHMETIC, so the second operation must come from a list of another name.
#define EXPR_PARSER_LA_SOURCES(FIRST, EXPRESSION, ...)                                             \
    EXPR_PARSER_ARITHMETIC_AGAIN(EXPR_PARSER_LA_OTHERS, FIRST, EXPRESSION, CC, C, C)               \
    EXPR_PARSER_ARITHMETIC_AGAIN(EXPR_PARSER_LA_OTHERS, FIRST, EXPRESSION, CK, C, K)               \
    EXPR_PARSER_ARITHMETIC_AGAIN(EXPR_PARSER_LA_OTHERS, FIRST, EXPRESSION, KC, K, C)
#define EXPR_PARSER_LA_LABEL(SECOND, SECOND_EXPRESSION, FIRST, SOURCE)                             \
    &&FIRST##SOURCE##SECOND##LC, &&FIRST##SOURCE##SECOND##LK, &&FIRST##SOURCE##SECOND##CL,         \
        &&FIRST##SOURCE##SECOND##KL,
#define EXPR_PARSER_LA_LABELS(FIRST, EXPRESSION, ...)                                              \
    EXPR_PARSER_ARITHMETIC_AGAIN(EXPR_PARSER_LA_LABEL, FIRST, CC)                                  \
    EXPR_PARSER_ARITHMETIC_AGAIN(EXPR_PARSER_LA_LABEL, FIRST, CK)                                  \
    EXPR_PARSER_ARITHMETIC_AGAIN(EXPR_PARSER_LA_LABEL, FIRST, KC)
// Unary then arithmetic.
#define EXPR_PARSER_UA_CASE(UNARY, UNARY_EXPRESSION, SECOND, SECOND_EXPRESSION, OTHER, C, D)       \
    UNARY##Then##SECOND##OTHER : {                                                                 \
        double t;                                                                                  \
        {                                                                                          \
            const double a = *ip->first;                                                           \
            t = UNARY_EXPRESSION;                                                                  \
        }                                                                                          \
        {                                                                                          \
            const double a = EXPR_PARSER_OTHER_##C, b = EXPR_PARSER_OTHER_##D;                     \
            r = SECOND_EXPRESSION;                                                                 \
        }                                                                                          \
        EXPR_PARSER_PAIR_FINISH                                                                    \
    }
#define EXPR_PARSER_UA_OTHERS(SECOND, SECOND_EXPRESSION, UNARY, UNARY_EXPRESSION)                  \
    EXPR_PARSER_UA_CASE(UNARY, UNARY_EXPRESSION, SECOND, SECOND_EXPRESSION, LC, L, C)              \
    EXPR_PARSER_UA_CASE(UNARY, UNARY_EXPRESSION, SECOND, SECOND_EXPRESSION, LK, L, K)              \
    EXPR_PARSER_UA_CASE(UNARY, UNARY_EXPRESSION, SECOND, SECOND_EXPRESSION, CL, C, L)              \
    EXPR_PARSER_UA_CASE(UNARY, UNARY_EXPRESSION, SECOND, SECOND_EXPRESSION, KL, K, L)
// The unary operation reads its operand from a cell and has no L form, so this pair does not
// depend on r either. ABS(X) - 1 run this way with X = -5 gives t = 5 and r = 4.
#define EXPR_PARSER_UA_SECONDS(UNARY, UNARY_EXPRESSION, ...)                                       \
    EXPR_PARSER_ARITHMETIC(EXPR_PARSER_UA_OTHERS, UNARY, UNARY_EXPRESSION)
#define EXPR_PARSER_UA_LABEL(SECOND, SECOND_EXPRESSION, UNARY)                                     \
    &&UNARY##Then##SECOND##LC, &&UNARY##Then##SECOND##LK, &&UNARY##Then##SECOND##CL,               \
        &&UNARY##Then##SECOND##KL,
#define EXPR_PARSER_UA_LABELS(UNARY, UNARY_EXPRESSION, ...)                                        \
    EXPR_PARSER_ARITHMETIC(EXPR_PARSER_UA_LABEL, UNARY)

// With null `ip`, hands out the entries and runs nothing.
double runQuick(const ParserInstruction* ip, const ParserInstruction* end,
                const ParserInstruction* checked) {
    constexpr bool kQuiet = true;
    // The single steps come first, in the same order as in runChecked, so one step number serves
    // both tables; only the closing entries differ. The three groups of pairs follow, and their
    // order here must match their numbering.
    static const void* const labels[] = {
        &&Routine,
        EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_LABELS, )
                EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_LABELS, ) &&
            Done,
        &&Result, &&Checked,
        EXPR_PARSER_ARITHMETIC(EXPR_PARSER_LU_LABELS, )
            EXPR_PARSER_ARITHMETIC(EXPR_PARSER_LA_LABELS, )
                EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UA_LABELS, )};
    static_assert(sizeof labels / sizeof labels[0] == kCodeCount);
    if (!ip) {
        quickEntries = labels;
        return 0;
    }
    // One sum is enough to find a bad result: inf + -inf is NaN, and NaN stays NaN whatever is
    // added. Two results of 1e308 overflow the sum although both are finite; the checked run then
    // costs time but raises nothing for them. Compiler options that assume finite arithmetic would
    // defeat this test.
    double r = 0, sum = 0;
#define EXPR_PARSER_FINISH                                                                         \
    *ip->result = r;                                                                               \
    sum += r;
// The end is tested after a step and not before the first, so the list must hold at least one.
// Jumping through code saves the table lookup of the checked run.
#define EXPR_PARSER_NEXT                                                                           \
    if (++ip == end) goto Done;                                                                    \
    goto * ip->code;
    goto * ip->code;
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_CODE, )
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_CODE, )
    EXPR_PARSER_ARITHMETIC(EXPR_PARSER_LU_SOURCES, )
    EXPR_PARSER_ARITHMETIC(EXPR_PARSER_LA_SOURCES, )
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UA_SECONDS, )
Routine:
    ip->operation->routine(*ip->operation);
    r = *ip->result;
    EXPR_PARSER_FINISH
    EXPR_PARSER_NEXT
Done:
    // The sum stays finite while every result is (or overflows itself: then the checked run
    // is merely not needed).
    if (!std::isfinite(sum)) [[unlikely]]
        return runChecked(checked);
    // The steps may be ordered differently from the operations, but the last one must compute the
    // formula's value, because r is returned as it stands.
    return r;
Result:
    // Nothing is computed, so end and checked are not used, and checked may be null.
    return *ip->first;
Checked:
    // Going straight there keeps both loops from running an operation that depends on more than
    // its operands and could give another value the second time.
    return runChecked(checked);
#undef EXPR_PARSER_FINISH
#undef EXPR_PARSER_NEXT
}

const void* const* stepEntries() {
    // The static initialiser makes the null call once, on first use, and other threads wait for
    // it, so quickEntries is set before it is returned.
    static const bool ready = (runQuick(nullptr, nullptr, nullptr), true);
    (void)ready;
    return quickEntries;
}

#else

// Without the GNU compilers: the checked run alone, and a quick run of the closing steps.
double runChecked(const ParserInstruction* ip) {
    constexpr bool kQuiet = false;
    double r = 0;
#define EXPR_PARSER_SWITCH_CASE(NAME, OFFSET, EXPRESSION, A, B)                                    \
    case kStep##NAME + OFFSET: {                                                                   \
        const double a = EXPR_PARSER_FIRST_##A, b = EXPR_PARSER_SECOND_##B;                        \
        r = EXPRESSION;                                                                            \
        break;                                                                                     \
    }
#define EXPR_PARSER_SWITCH_BINARY(NAME, EXPRESSION, ...)                                           \
    EXPR_PARSER_SWITCH_CASE(NAME, 0, EXPRESSION, C, C)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 1, EXPRESSION, C, L)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 2, EXPRESSION, C, K)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 3, EXPRESSION, L, C)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 4, EXPRESSION, L, K)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 5, EXPRESSION, K, C)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 6, EXPRESSION, K, L)
#define EXPR_PARSER_SWITCH_UNARY(NAME, EXPRESSION, ...)                                            \
    EXPR_PARSER_SWITCH_CASE(NAME, 0, EXPRESSION, C, C)                                             \
    EXPR_PARSER_SWITCH_CASE(NAME, 1, EXPRESSION, L, L)
    // Stops at the closing step without running it; a list that holds just that step gives 0.
    for (; ip->step != kStepReturn; ++ip) {
        switch (ip->step) {
            EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_SWITCH_BINARY, )
            EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_SWITCH_UNARY, )
        default:
            // Reached by the routine step and by any step number that has no case of its own.
            ip->operation->routine(*ip->operation);
            r = *ip->result;
        }
        *ip->result = r;
        if (!std::isfinite(r)) [[unlikely]]
            checkOperation(*ip->operation);
    }
    return r;
#undef EXPR_PARSER_SWITCH_CASE
#undef EXPR_PARSER_SWITCH_BINARY
#undef EXPR_PARSER_SWITCH_UNARY
}

// Any step but the result step means there is something to compute; the checked list then does it
// from the start, so the quick list is not walked and its end is not needed.
double runQuick(const ParserInstruction* ip, const ParserInstruction*,
                const ParserInstruction* checked) {
    return ip->step == kStepResult ? *ip->first : runChecked(checked);
}

const void* const* stepEntries() {
    // Null says that steps have no code address and are told apart by step alone.
    return nullptr;
}

#endif

const ParserInstruction* noProgramStep() {
    // One read-only step, built on first use and shared by all parsers without a program. The zero
    // it points to is static so that its address outlives the lambda.
    static const ParserInstruction step = [] {
        static constexpr double zero = 0;
        ParserInstruction s;
        s.step = kStepResult;
        s.first = &zero;
        // The quick run jumps through code and does not look at step, so code must be set wherever
        // labels are in use.
        if (const void* const* entries = stepEntries()) s.code = entries[kStepResult];
        return s;
    }();
    return &step;
}

} // namespace expr_parser
