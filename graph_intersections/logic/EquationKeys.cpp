#include "graph_intersections/logic/EquationKeys.h"

namespace graph_intersections {

const std::vector<graph_common::KeypadEntry>& equationKeys() {
    static const std::vector<graph_common::KeypadEntry> keys = [] {
        using graph_common::KeypadKey;
        std::vector<graph_common::KeypadEntry> k;
        for (const KeypadKey& key : graph_common::functionKeys())
            k.push_back({key, true, false});
        for (const KeypadKey& key : graph_common::operatorKeys())
            k.push_back({key, false, false});
        for (const KeypadKey& key : graph_common::digitKeys())
            k.push_back({key, false, true});
        k.push_back({graph_common::kMinusKey, false, true});
        k.push_back({graph_common::kCommaKey, false, true});
        return k;
    }();
    return keys;
}

} // namespace graph_intersections
