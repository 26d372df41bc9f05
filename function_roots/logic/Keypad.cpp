#include "function_roots/logic/Keypad.h"

namespace function_roots {

const std::vector<graph_common::KeypadEntry>& keypadKeys() {
    static const std::vector<graph_common::KeypadEntry> keys = [] {
        using graph_common::KeypadKey;
        std::vector<graph_common::KeypadEntry> k;
        for (const KeypadKey& key : graph_common::functionKeys())
            k.push_back({key, true, false});
        for (const KeypadKey& key : graph_common::operatorKeys())
            k.push_back({key, false, false});
        // This keypad has a second "0" where the equation keypad has "=".
        graph_common::KeypadEntry& zero = k.back();
        zero.key.caption = zero.key.appends = "0";
        zero.spoken = "0 в формулу";
        for (const KeypadKey& key : graph_common::digitKeys())
            k.push_back({key, false, true});
        k.push_back({graph_common::kCommaKey, false, true});
        k.push_back({graph_common::kMinusKey, false, false});
        return k;
    }();
    return keys;
}

EntryTarget keypadTarget(bool numberKey, Entry entryMode) {
    if (numberKey && entryMode == Entry::Tolerance) return EntryTarget::ToleranceEdit;
    return EntryTarget::FunctionEdit;
}

} // namespace function_roots
