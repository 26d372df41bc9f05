/*
 * Holds the formula keypad as constant tables and hands them out in two ways: as spans over each
 * table, or as one list in which every key is marked as function label, button or number key. The
 * spans point into static storage and stay valid for the whole run, while the list holds its own
 * KeypadKey copies. Screen reader names live in a separate table joined to the keys by control
 * name.
 */
#include "graph_common/KeypadKeys.h"

#include <string_view>

namespace graph_common {

namespace {

// Caption and appended text may differ: "tg" adds "tan", "ctg" adds "1/tan", and of these keys
// "sqrt" alone brings its opening bracket along.
const KeypadKey kFunctionKeys[] = {
    {"Label9", "sin", "sin", 8, 5},       {"Label13", "cos", "cos", 40, 5},
    {"Label14", "tg", "tan", 72, 5},      {"Label15", "ctg", "1/tan", 104, 5},
    {"Label16", "1/x", "1/x", 136, 5},    {"Label17", "Ln", "Ln", 168, 5},
    {"Label20", "sqrt", "sqrt(", 200, 5}, {"Label27", "^", "^", 240, 5},
    {"Label19", "IxI", "abs", 272, 8},
};

const KeypadKey kOperatorKeys[] = {
    {"SpeedButton8", "(", "(", 8, 40},   {"SpeedButton11", "x", "x", 48, 40},
    {"SpeedButton9", ")", ")", 80, 40},  {"SpeedButton7", "+", "+", 120, 40},
    {"SpeedButton5", "-", "-", 152, 40}, {"SpeedButton10", "*", "*", 192, 40},
    {"SpeedButton3", "/", "/", 232, 40}, {"SpeedButton24", "=", "=", 272, 40},
};

const KeypadKey kDigitKeys[] = {
    {"SpeedButton13", "0", "0", 328, 8},  {"SpeedButton14", "1", "1", 360, 8},
    {"SpeedButton15", "2", "2", 392, 8},  {"SpeedButton16", "3", "3", 424, 8},
    {"SpeedButton17", "4", "4", 456, 8},  {"SpeedButton18", "5", "5", 488, 8},
    {"SpeedButton19", "6", "6", 328, 48}, {"SpeedButton20", "7", "7", 360, 48},
    {"SpeedButton21", "8", "8", 392, 48}, {"SpeedButton22", "9", "9", 424, 48},
};

// Joined to a key by its name: a control renamed in one table only loses its spoken text.
struct Spoken {
    const char* name;
    const char* spoken;
};

const Spoken kSpoken[] = {
    {"Label9", "синус"},
    {"Label13", "косинус"},
    {"Label14", "тангенс"},
    {"Label15", "котангенс"},
    {"Label16", "единица, делённая на x"},
    {"Label17", "натуральный логарифм"},
    {"Label20", "квадратный корень"},
    {"Label27", "возведение в степень"},
    {"Label19", "модуль"},
    {"SpeedButton8", "открывающая скобка"},
    {"SpeedButton11", "x"},
    {"SpeedButton9", "закрывающая скобка"},
    {"SpeedButton7", "плюс"},
    {"SpeedButton5", "минус"},
    {"SpeedButton10", "умножить"},
    {"SpeedButton3", "разделить"},
    {"SpeedButton24", "равно"},
    {"SpeedButton12", "запятая"},
    {"SpeedButton23", "минус числа"},
};

} // namespace

const char* spokenKeyName(const char* controlName) {
    // The view makes == compare characters, not addresses; controlName must not be null.
    const std::string_view name(controlName);
    for (const Spoken& s : kSpoken)
        if (name == s.name) return s.spoken;
    for (const KeypadKey& k : kDigitKeys)
        if (name == k.name) return k.caption;
    return nullptr;
}

// These two are in none of the tables above, so formulaKeypad leaves them out and a window adds
// them itself.
const KeypadKey kCommaKey = {"SpeedButton12", ",", ",", 456, 48};
const KeypadKey kMinusKey = {"SpeedButton23", "-", "-", 488, 48};

std::vector<KeypadEntry> formulaKeypad() {
    std::vector<KeypadEntry> k;
    for (const KeypadKey& key : kFunctionKeys)
        k.push_back({key, true, false});
    for (const KeypadKey& key : kOperatorKeys)
        k.push_back({key, false, false});
    for (const KeypadKey& key : kDigitKeys)
        k.push_back({key, false, true});
    return k;
}

std::span<const KeypadKey> functionKeys() {
    return kFunctionKeys;
}
std::span<const KeypadKey> operatorKeys() {
    return kOperatorKeys;
}
std::span<const KeypadKey> digitKeys() {
    return kDigitKeys;
}

} // namespace graph_common
