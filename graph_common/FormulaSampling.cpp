/*
 * Evaluates a compiled formula over a range of x, checking the argument count against the cap
 * before the first evaluation.
 */
#include "graph_common/FormulaSampling.h"

namespace graph_common {

// Assigning x its own current value yields its cell and leaves the value unchanged.
FormulaOfX::FormulaOfX(expr_parser::TParser& parser)
    : parser_(&parser), x_(parser.AssignVariable("x", parser.VariableValue("x"))) {}

Samples sampleFormula(expr_parser::TParser& parser, double start, double end, double step,
                      int cap) {
    Samples s;
    const int n = checkedArgumentCount(start, end, step, cap);
    s.x.reserve(static_cast<std::size_t>(n));
    s.y.reserve(static_cast<std::size_t>(n));
    FormulaOfX f(parser);
    forEachArgument(start, end, step, [&](int, double x) {
        double back = 0;
        // at() fills back, so the value is stored before x.
        s.y.push_back(f.at(x, back));
        s.x.push_back(back);
    });
    return s;
}

} // namespace graph_common
