#include "graph_common/FormulaSampling.h"

namespace graph_common {

double evaluateAt(expr_parser::TParser& parser, double x, double& xBack) {
    parser.AssignVariable("x", x);
    const double y = parser.Value();
    xBack = parser.VariableValue("x");
    return y;
}

Samples sampleFormula(expr_parser::TParser& parser, double start, double end, double step,
                      int cap) {
    Samples s;
    const int n = countArguments(start, end, step, cap);
    if (n > cap) throw SampleCapExceeded();
    s.x.reserve(static_cast<std::size_t>(n));
    s.y.reserve(static_cast<std::size_t>(n));
    forEachArgument(start, end, step, [&](int, double x) {
        double back = 0;
        s.y.push_back(evaluateAt(parser, x, back));
        s.x.push_back(back);
    });
    return s;
}

} // namespace graph_common
