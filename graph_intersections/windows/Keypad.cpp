// TForm1 (Form1): what a key of the keypad writes, and into which edit.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/windows/EntryTyping.h"

namespace graph_intersections {

// Sends a keypad key to the edit chosen by EntryMode: KeyClick asks editOfMode for the target and
// passes it with EntryBuffer to typeIntoEntry.
kit::Edit* TForm1::editOfMode(Entry mode) const {
    switch (mode) {
    case Entry::Equation:
        return Edit3;
    case Entry::StartF1:
        return Edit1;
    case Entry::EndF1:
        return Edit2;
    case Entry::Tolerance:
        return Edit4;
    case Entry::StartF2:
        return Edit6;
    case Entry::EndF2:
        return Edit7;
    case Entry::None:
        break;
    }
    return nullptr;
}

void TForm1::KeyClick(const std::string& appends, bool digitKey) {
    // Bounds and tolerance accept number keys only; for another key, or in mode None, e is null.
    kit::Edit* e = EntryMode == Entry::Equation || digitKey ? editOfMode(EntryMode) : nullptr;
    graph_common::windows::typeIntoEntry(e, QString::fromStdString(appends), EntryBuffer);
}

} // namespace graph_intersections
