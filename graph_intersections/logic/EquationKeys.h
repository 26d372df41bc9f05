#pragma once
// The keys of the equation keypad, in the order they are made and reached by Tab.
#include "graph_common/KeypadKeys.h"

#include <vector>

namespace graph_intersections {

// Function labels, the operators with "=", the digits, the minus and the comma; digits, minus
// and comma are number keys: they also write into the bound and tolerance edits.
const std::vector<graph_common::KeypadEntry>& equationKeys();

} // namespace graph_intersections
