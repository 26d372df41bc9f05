#pragma once
// One step of a compiled formula: reads its operand cells, writes its result cell.
#include <cstdint>

namespace expr_parser {

struct ParserOperation;
using ParserRoutine = void (*)(ParserOperation&);

// Kind codes shared by operations and term-tree nodes.
enum ParserKind : std::uint8_t {
    kVariableLeaf = 0,
    kNumberLeaf = 1,
    kNegation = 2,
    kSum = 3,
    kDifference = 4,
    kProduct = 5,
    kQuotient = 6,
    kMod = 7,
    kDiv = 8,
    kIntegerPower = 9,
    kRealPower = 10,
    kSquare = 11,
    kCube = 12,
    kFourthPower = 13,
    kCall1 = 14,
    kCall2 = 15,
};

struct ParserOperation {
    const double* first = nullptr;
    const double* second = nullptr; // null for one-operand kinds
    double* result = nullptr;
    ParserRoutine routine = nullptr;
    std::uint8_t kind = kVariableLeaf;
};

// True for the kinds that read only their first operand.
constexpr bool isOneOperandKind(std::uint8_t kind) {
    return kind == kNegation || (kind >= kSquare && kind <= kCall1);
}

} // namespace expr_parser
