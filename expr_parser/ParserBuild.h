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
// The steps are what evaluation runs: one per operation whose operands are not all known
// at compile time (the others are computed once, into their result cells). With no step,
// the value is the result cell alone.
struct ParserProgram {
    std::vector<ParserOperation> operations;
    std::unique_ptr<double[]> cells;
    std::size_t cellCount = 0;
    const double* result = nullptr;
    std::vector<ParserInstruction> steps; // see prepareSteps
};

// Makes the steps of a linked program; `numbers` marks the cells that hold the formula's
// numbers. The steps end with the closing step, and start with the step that runs them
// checked unless every one depends on its operands alone. A program that computes nothing
// has the one step that reads its result cell.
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
