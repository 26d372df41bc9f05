#pragma once
// The on-screen keypad: its keys, the texts they add, and which edit shows the collected text.
#include "graph_common/KeypadKeys.h"

#include <vector>

namespace function_roots {

// The keys in the order they are made and reached by Tab: function labels, the operators with
// a second "0" where the equation keypad has "=", the digits, the comma and the minus. Digits
// and the comma are number keys; the minus is a formula key here.
const std::vector<graph_common::KeypadEntry>& keypadKeys();

// What the keypad writes into: the function, or the tolerance.
enum class Entry { Function = 1, Tolerance = 2 };

enum class EntryTarget { FunctionEdit, ToleranceEdit };

// Formula keys always go into the function; number keys into the edit of the entry mode.
EntryTarget keypadTarget(bool numberKey, Entry entryMode);

} // namespace function_roots
