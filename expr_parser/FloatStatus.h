#pragma once
// The floating-point error flags of the current thread: division by zero, invalid
// operation and overflow. Underflow, denormal and inexact are of no interest here.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define EXPR_PARSER_MXCSR 1
#else
#include <cfenv>
#endif

namespace expr_parser::fpu {

enum Flag : unsigned { kInvalid = 1u, kDivideByZero = 4u, kOverflow = 8u };
constexpr unsigned kErrorFlags = kInvalid | kDivideByZero | kOverflow;

#ifdef EXPR_PARSER_MXCSR
// The SSE status word holds the sticky flags in its low bits, in the order of Flag.
inline unsigned status() {
    unsigned word;
    asm volatile("stmxcsr %0" : "=m"(word) : : "memory");
    return word;
}
inline unsigned errors() {
    return status() & kErrorFlags;
}
inline void clearErrors() {
    unsigned word = status();
    if (word & kErrorFlags) {
        word &= ~kErrorFlags;
        asm volatile("ldmxcsr %0" : : "m"(word) : "memory");
    }
}
#else
inline unsigned errors() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return ((raised & FE_INVALID) ? kInvalid : 0u) |
           ((raised & FE_DIVBYZERO) ? kDivideByZero : 0u) |
           ((raised & FE_OVERFLOW) ? kOverflow : 0u);
}
inline void clearErrors() {
    if (errors()) std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}
#endif

// Raises the run-time error of the flags (invalid operation first, as the hardware
// reports it), after clearing them. Does nothing when none is set.
void raiseErrors(unsigned flags);

} // namespace expr_parser::fpu
