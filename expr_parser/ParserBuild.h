#pragma once
// The compiler from formula text to a flat list of operations.
#include "expr_parser/ParserCore.h"
#include "expr_parser/ParserSteps.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace expr_parser {

// A compiled formula: the operations in evaluation order and the cells they own
// (numbers of the formula and results). The last operation's result is the value.
// Operations whose operands are all known at compile time are computed once, into their
// result cells; the others are the steps of the two evaluation runs (ParserSteps.h).
struct ParserProgram {
    std::vector<ParserOperation> operations;
    std::unique_ptr<double[]> cells;
    std::size_t cellCount = 0;
    const double* result = nullptr;
    // One step per operation in program order, closed by the closing step; empty when
    // nothing is computed.
    std::vector<ParserInstruction> checked;
    // The quick run's steps; or its one step that reads the result cell (nothing computed)
    // or that hands over to the checked run (an operation depends on more than its operands).
    std::vector<ParserInstruction> quick;
};

// Makes the steps of a linked program; `numbers` marks the cells that hold the formula's
// numbers.
void prepareSteps(ParserProgram& program, const std::vector<bool>& numbers);

struct BuildTables {
    const TCustomParser::VariableTable& variables;
    const TCustomParser::FunctionTable& functionsOne;
    const TCustomParser::FunctionTable& functionsTwo;
    bool dotNumbers;
};

// Compiles a non-empty formula text: upper case, blanks stripped and checked, brackets
// counted, enclosing brackets removed, the term tree built and the operations linked.
// Raises the parser's compile errors. `checks`, when given, receives the number of the
// recognisers' checks the compile took, refused or not: the measure of its work.
std::unique_ptr<ParserProgram> compileFormula(std::string_view text, const BuildTables& tables,
                                              std::uint64_t* checks = nullptr);

} // namespace expr_parser
