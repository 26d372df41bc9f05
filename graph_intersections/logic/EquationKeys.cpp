/*
 * Extends the common formula keypad with a minus and a comma as number keys.
 */
#include "graph_intersections/logic/EquationKeys.h"

namespace graph_intersections {

const std::vector<graph_common::KeypadEntry>& equationKeys() {
    // Built once and kept, so references to its entries stay valid.
    static const std::vector<graph_common::KeypadEntry> keys = [] {
        std::vector<graph_common::KeypadEntry> k = graph_common::formulaKeypad();
        k.push_back({graph_common::kMinusKey, false, true});
        k.push_back({graph_common::kCommaKey, false, true});
        return k;
    }();
    return keys;
}

} // namespace graph_intersections
