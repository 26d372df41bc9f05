#pragma once
// The keypad row of the figure area window (Panel1): the digits, the comma and the minus, and
// the entry they type into. Each key goes to the edit box of the current entry mode, where
// that mode is one the key serves, else it only extends the buffer.
#include "ui_kit/Kit.h"

#include <array>
#include <string>

namespace figure_area {

// The entry the keypad writes into: the two functions, the argument range, the limits of
// the figure and the number of Monte Carlo points, in the lesson's order.
enum class Entry {
    None,
    Function1,
    Function2,
    ArgStart,
    ArgEnd,
    LeftLimit,
    RightLimit,
    PointCount
};

class KeypadRow {
public:
    Entry EntryMode = Entry::None;
    std::string EntryBuffer;

    // Builds the panel and its keys on the window, disabled until the first function is asked.
    void build(QWidget* window);
    // The edit box the keypad writes into in `mode`.
    void serve(Entry mode, kit::Edit* edit);
    // A prompt opened the entry of `mode`: the keys go there, typed afresh.
    void enter(Entry mode);
    void enable() { Panel1->SetEnabled(true); }
    kit::Panel* keys() const { return Panel1; }

    // A key or a function name: typed into the edit of EntryMode when the mode comes up to
    // `last` (the digits serve every entry, the comma and the minus all but the number of
    // points).
    void typeKey(const QString& key, Entry last);

private:
    kit::Panel* Panel1 = nullptr;
    std::array<kit::SpeedButton*, 10> DigitKeys{}; // SpeedButton13 … SpeedButton22
    kit::SpeedButton *SpeedButton12 = nullptr, *SpeedButton23 = nullptr;
    std::array<kit::Edit*, 8> edits_{};
};

} // namespace figure_area
