#include "function_roots/logic/Keypad.h"

#include "graph_common/KeypadKeys.h"

namespace function_roots {

const std::vector<KeyDef>& keypadKeys() {
    static const std::vector<KeyDef> keys = [] {
        using graph_common::KeypadKey;
        std::vector<KeyDef> k;
        const auto add = [&k](const KeypadKey& key, KeyKind kind, KeyLook look) {
            k.push_back({key.name, key.caption, key.appends, key.left, key.top, kind, look});
        };
        for (const KeypadKey& key : graph_common::functionKeys())
            add(key, KeyKind::Formula, KeyLook::Label);
        for (const KeypadKey& key : graph_common::operatorKeys())
            add(key, KeyKind::Formula, KeyLook::Button);
        // This keypad has a second "0" where the equation keypad has "=".
        KeyDef& zero = k.back();
        zero.caption = zero.appends = "0";
        for (const KeypadKey& key : graph_common::digitKeys())
            add(key, KeyKind::Number, KeyLook::Button);
        add(graph_common::kCommaKey, KeyKind::Number, KeyLook::Button);
        add(graph_common::kMinusKey, KeyKind::Formula, KeyLook::Button);
        return k;
    }();
    return keys;
}

EntryTarget keypadTarget(KeyKind kind, int entryMode) {
    if (kind == KeyKind::Formula) return EntryTarget::FunctionEdit;
    if (entryMode == 1) return EntryTarget::FunctionEdit;
    if (entryMode == 2) return EntryTarget::ToleranceEdit;
    return EntryTarget::None;
}

} // namespace function_roots
