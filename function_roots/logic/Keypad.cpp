/*
 * Adapts the shared formula keypad to this program and picks the edit for a key. The list is built
 * once from a copy, so the changes stay local.
 */
#include "function_roots/logic/Keypad.h"

namespace function_roots {

const std::vector<graph_common::KeypadEntry>& keypadKeys() {
    static const std::vector<graph_common::KeypadEntry> keys = [] {
        // The replaced key is the last operator: with 10 function keys and 6 operators its index
        // would be 15.
        std::vector<graph_common::KeypadEntry> k = graph_common::formulaKeypad();
        // This keypad has a second "0" where the equation keypad has "=", at the operator
        // row's end.
        graph_common::KeypadEntry& zero =
            k[graph_common::functionKeys().size() + graph_common::operatorKeys().size() - 1];
        zero.key.caption = zero.key.appends = "0";
        zero.spoken = "0 в формулу";
        k.push_back({graph_common::kCommaKey, false, true});
        k.push_back({graph_common::kMinusKey, false, false});
        return k;
    }();
    return keys;
}

// In tolerance mode the minus still goes to the function, because it is not a number key.
EntryTarget keypadTarget(bool numberKey, Entry entryMode) {
    if (numberKey && entryMode == Entry::Tolerance) return EntryTarget::ToleranceEdit;
    return EntryTarget::FunctionEdit;
}

} // namespace function_roots
