#pragma once
// The equation f1(x) = f2(x) as the pupil composed it, split into its two sides.
#include <optional>
#include <string>

namespace graph_intersections {

struct EquationSides {
    std::string formula1;
    std::string formula2;
};

// Splits at the first "="; without one the left side is empty. An empty text gives nothing
// (the formulas keep their previous texts).
std::optional<EquationSides> splitEquation(const std::string& equation);

} // namespace graph_intersections
