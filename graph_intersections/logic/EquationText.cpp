/*
 * Cuts an equation's text in two without checking either formula.
 */
#include "graph_intersections/logic/EquationText.h"

namespace graph_intersections {

std::optional<EquationSides> splitEquation(const std::string& equation) {
    if (equation.empty()) return std::nullopt;
    const std::size_t p = equation.find('=');
    if (p == std::string::npos) return EquationSides{"", equation};
    // "x=" gives an empty right side; "x=1=2" gives "x" and "1=2".
    return EquationSides{equation.substr(0, p), equation.substr(p + 1)};
}

} // namespace graph_intersections
