#pragma once
// The keys of the graphing programs' on-screen keypads, as data: control name, caption, the
// text a key adds to the entry, and its place on the keypad panel. Each window builds its
// controls from these tables with its own fonts and colours.
#include <span>
#include <vector>

namespace graph_common {

struct KeypadKey {
    const char* name;
    const char* caption;
    const char* appends;
    int left, top;
};

// One key of a program's keypad: drawn as a coloured function label or as a button, and a
// number key (a digit or what a number needs, which also goes into the number edits) or a
// formula key. `spoken`, when given, is what a screen reader says instead of the key's own name.
struct KeypadEntry {
    KeypadKey key;
    bool functionLabel = false;
    bool numberKey = false;
    const char* spoken = nullptr;
};

// The function labels of the formula keypad: sin, cos, tg, ctg, 1/x, Ln, sqrt, ^, IxI.
std::span<const KeypadKey> functionKeys();
// The operator row: ( x ) + - * / and the "=" of the equation (SpeedButton24).
std::span<const KeypadKey> operatorKeys();
// The digits 0 … 9 (SpeedButton13 … SpeedButton22), in two rows right of the operators.
std::span<const KeypadKey> digitKeys();
// The decimal comma and the minus of the number block.
extern const KeypadKey kCommaKey;
extern const KeypadKey kMinusKey;

// The keys both graphing keypads begin with: the function labels, the operator row and the
// digits, the digits as number keys.
std::vector<KeypadEntry> formulaKeypad();

// What a screen reader says for a key (UTF-8): what the key does, where its caption alone
// sounds like another key or like nothing ("IxI" is the absolute value). Digits say their
// caption. Null for a name that is no key of these tables.
const char* spokenKeyName(const char* controlName);

} // namespace graph_common
