#pragma once
// The routines that compute one operation of a compiled formula.
#include "expr_parser/ParserOperation.h"

namespace expr_parser {

// The routine of an operator kind (2 to 13); kinds 0 and 1 get the routine that does
// nothing; kinds 14 and 15 take theirs from the function tables.
ParserRoutine routineOfKind(std::uint8_t kind);

// True when the operation's result depends on its operands alone: the operators and the
// standard functions but RND (and functions added by a derived parser).
bool isPure(const ParserOperation& op);

// Routines of the standard functions.
namespace routines {
void Tan(ParserOperation& op);
void Sin(ParserOperation& op);
void Cos(ParserOperation& op);
void Sinh(ParserOperation& op);
void Cosh(ParserOperation& op);
void ArcTan(ParserOperation& op);
void Exp(ParserOperation& op);
void Ln(ParserOperation& op);
void Sqrt(ParserOperation& op);
void Abs(ParserOperation& op);
void Heav(ParserOperation& op);
void Sign(ParserOperation& op);
void Zero(ParserOperation& op);
void Ph(ParserOperation& op);
void Rnd(ParserOperation& op);
void Max(ParserOperation& op);
void Min(ParserOperation& op);
} // namespace routines

} // namespace expr_parser
