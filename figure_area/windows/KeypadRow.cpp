// The keypad row: the keys on Panel1 in one row, and typing a key into the entry of the mode.
#include "figure_area/windows/KeypadRow.h"

#include "figure_area/windows/AreaLook.h"
#include "graph_common/KeypadKeys.h"
#include "graph_common/windows/EntryTyping.h"
#include "ui_kit/ArrowGroup.h"

namespace figure_area {

using namespace kit;
using namespace kit::colors;

namespace {
// A key of the row, named for the screen reader where its caption says too little.
Row<SpeedButton> key(SpeedButton*& slot, const graph_common::KeypadKey& k, int left,
                     const QFont& font, const QColor& colour) {
    // The key's pointer is passed by reference so that the built button lands in the caller's
    // member. The click handler is left to the caller, as it differs from key to key.
    Row<SpeedButton> row = button<SpeedButton>(named(slot, k.name), {left, 8, 25, 25}, k.caption)
                               .Font(font)
                               .FontColor(colour);
    if (const char* spoken = graph_common::spokenKeyName(k.name))
        std::move(row).Speak(QString::fromUtf8(spoken));
    return row;
}
} // namespace

void KeypadRow::build(QWidget* window) {
    buildControls(window,
                  {panel(KIT_NAMED(Panel1), {56, 8, 497, 49}, clMoneyGreen).Bevel(Bevel::Lowered)});
    const auto digits = graph_common::digitKeys();
    // Keys are 25 wide but set 24 apart, so neighbours share a border: the digits stand at 8, 32
    // and so on up to 224, and the comma at 248 and the minus at 272 carry on the same step.
    for (std::size_t k = 0; k < DigitKeys.size(); ++k)
        buildControls(
            Panel1,
            {key(DigitKeys[k], digits[k], 8 + 24 * static_cast<int>(k), bold(13, "Arial"), clPurple)
                 .OnClick([this](SpeedButton* b) { typeKey(b->caption(), Entry::PointCount); })});
    buildControls(
        Panel1,
        {
            key(SpeedButton12, graph_common::kCommaKey, 248, bold(21, "Arial"), clPurple)
                .OnClick([this] { typeKey(",", Entry::RightLimit); }),
            key(SpeedButton23, graph_common::kMinusKey, 272, bold(19), clMaroon).OnClick([this] {
                typeKey("-", Entry::RightLimit);
            }),
        });
    arrowGroupOf(Panel1);
}

// The mode's number is the index into edits_. A mode that was never served keeps a null pointer
// there.
void KeypadRow::serve(Entry mode, Edit* edit) {
    edits_[static_cast<std::size_t>(mode)] = edit;
}

// Without emptying the buffer, the first key would continue the text of the entry before.
void KeypadRow::enter(Entry mode) {
    EntryMode = mode;
    EntryBuffer.clear();
}

void KeypadRow::typeKey(const QString& key, Entry last) {
    // The comparison relies on the order of the Entry values, so inserting or moving one changes
    // which keys it accepts. A minus in PointCount mode lies past RightLimit and gets no edit.
    Edit* e = EntryMode <= last ? edits_[static_cast<std::size_t>(EntryMode)] : nullptr;
    graph_common::windows::typeIntoEntry(e, key, EntryBuffer);
}

} // namespace figure_area
