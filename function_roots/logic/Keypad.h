#pragma once
// The on-screen keypad: its keys, the texts they add, and which edit shows the collected text.
#include <string>
#include <vector>

namespace function_roots {

enum class KeyKind {
    Formula, // function and operator keys: always into the function edit
    Number,  // digits and the comma: the function edit in mode 1, the tolerance edit in mode 2
};

enum class KeyLook { Label, Button };

struct KeyDef {
    std::string name;    // control name
    std::string caption; // shown on the key
    std::string appends; // text added to the entry buffer
    int left = 0, top = 0;
    KeyKind kind = KeyKind::Formula;
    KeyLook look = KeyLook::Button;
};

const std::vector<KeyDef>& keypadKeys();

enum class EntryTarget { None, FunctionEdit, ToleranceEdit };

// Entry modes: 1 the function, 2 the tolerance.
EntryTarget keypadTarget(KeyKind kind, int entryMode);

} // namespace function_roots
