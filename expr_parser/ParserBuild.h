#pragma once
// The compiler from formula text to a flat list of operations.
#include "expr_parser/ParserCore.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace expr_parser {

// A compiled formula: the operations in evaluation order and the cells they own
// (numbers of the formula and results). The last operation's result is the value.
struct ParserProgram {
    std::vector<ParserOperation> operations;
    std::unique_ptr<double[]> cells;
    const double* result = nullptr;
};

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
