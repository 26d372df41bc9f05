#include "function_roots/logic/Keypad.h"

namespace function_roots {

const std::vector<KeyDef>& keypadKeys() {
    using K = KeyKind;
    using L = KeyLook;
    static const std::vector<KeyDef> keys = {
        {"Label9", "sin", "sin", 8, 5, K::Formula, L::Label},
        {"Label13", "cos", "cos", 40, 5, K::Formula, L::Label},
        {"Label14", "tg", "tan", 72, 5, K::Formula, L::Label},
        {"Label15", "ctg", "1/tan", 104, 5, K::Formula, L::Label},
        {"Label16", "1/x", "1/x", 136, 5, K::Formula, L::Label},
        {"Label17", "Ln", "Ln", 168, 5, K::Formula, L::Label},
        {"Label20", "sqrt", "sqrt(", 200, 5, K::Formula, L::Label},
        {"Label27", "^", "^", 240, 5, K::Formula, L::Label},
        {"Label19", "IxI", "abs", 272, 8, K::Formula, L::Label},
        {"SpeedButton8", "(", "(", 8, 40},
        {"SpeedButton11", "x", "x", 48, 40},
        {"SpeedButton9", ")", ")", 80, 40},
        {"SpeedButton7", "+", "+", 120, 40},
        {"SpeedButton5", "-", "-", 152, 40},
        {"SpeedButton10", "*", "*", 192, 40},
        {"SpeedButton3", "/", "/", 232, 40},
        // This keypad has a second "0" where the other program's keypad has "=".
        {"SpeedButton24", "0", "0", 272, 40},
        {"SpeedButton13", "0", "0", 328, 8, K::Number},
        {"SpeedButton14", "1", "1", 360, 8, K::Number},
        {"SpeedButton15", "2", "2", 392, 8, K::Number},
        {"SpeedButton16", "3", "3", 424, 8, K::Number},
        {"SpeedButton17", "4", "4", 456, 8, K::Number},
        {"SpeedButton18", "5", "5", 488, 8, K::Number},
        {"SpeedButton19", "6", "6", 328, 48, K::Number},
        {"SpeedButton20", "7", "7", 360, 48, K::Number},
        {"SpeedButton21", "8", "8", 392, 48, K::Number},
        {"SpeedButton22", "9", "9", 424, 48, K::Number},
        {"SpeedButton12", ",", ",", 456, 48, K::Number},
        {"SpeedButton23", "-", "-", 488, 48},
    };
    return keys;
}

EntryTarget keypadTarget(KeyKind kind, int entryMode) {
    if (kind == KeyKind::Formula) return EntryTarget::FunctionEdit;
    if (entryMode == 1) return EntryTarget::FunctionEdit;
    if (entryMode == 2) return EntryTarget::ToleranceEdit;
    return EntryTarget::None;
}

} // namespace function_roots
