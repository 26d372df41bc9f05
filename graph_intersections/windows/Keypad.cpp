// TForm1 (Form1): the keypad on Panel1: coloured function labels, operator and digit buttons.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/KeypadKeys.h"
#include "graph_common/windows/KeypadLook.h"

#include <string_view>

namespace graph_intersections {

using namespace kit::colors;

namespace {

struct Colours {
    QColor fg, bg;
};

// The function labels' colours, in the order of graph_common::functionKeys().
const Colours kFunctionColours[] = {
    {clYellow, QColor(170, 215, 255)},
    {clRed, clYellow},
    {clBlue, clLime},
    {clRed, QColor(222, 222, 222)},
    {clBlack, clFuchsia},
    {clGreen, clSilver},
    {clMaroon, clSkyBlue},
    {clRed, clOlive},
    {clRed, clLime},
};

} // namespace

void TForm1::buildKeypad() {
    // Function keys write into the equation only (mode 1).
    const auto functions = graph_common::functionKeys();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const graph_common::KeypadKey& k = functions[i];
        const int width = std::string_view(k.caption).size() > 3 ? 36 : 28;
        kit::Label* l = nullptr;
        kit::buildControls(Panel1, {kit::label(l, k.name, {k.left, k.top, width, 20}, k.caption)
                                        .Font(kit::font("MS Sans Serif", 14, kit::Bold))
                                        .FontColor(kFunctionColours[i].fg)
                                        .Color(kFunctionColours[i].bg)
                                        .Align(Qt::AlignCenter)
                                        .Flags(kit::HandCursor)});
        graph_common::windows::fadeWhenDisabled(l, Panel1->palette().color(QPalette::Window));
        const std::string appends = k.appends;
        l->onClick = [this, appends] { KeyClick(appends, false); };
    }
    // Digits, "-" and "," also write into the number edits.
    const auto button = [this](const graph_common::KeypadKey& k, bool digitKey) {
        kit::SpeedButton* b = nullptr;
        kit::buildControls(
            Panel1, {kit::button<kit::SpeedButton>(b, k.name, {k.left, k.top, 25, 25}, k.caption)
                         .Font(kit::font("MS Sans Serif", 15, kit::Bold))
                         .FontColor(digitKey ? clNavy : clBlack)});
        const std::string appends = k.appends;
        b->onClick = [this, appends, digitKey] { KeyClick(appends, digitKey); };
    };
    for (const graph_common::KeypadKey& k : graph_common::operatorKeys())
        button(k, false);
    for (const graph_common::KeypadKey& k : graph_common::digitKeys())
        button(k, true);
    button(graph_common::kMinusKey, true);
    button(graph_common::kCommaKey, true);
}

kit::Edit* TForm1::editOfMode(int mode) const {
    switch (mode) {
    case 1:
        return Edit3;
    case 3:
        return Edit1;
    case 4:
        return Edit2;
    case 5:
        return Edit4;
    case 6:
        return Edit6;
    case 7:
        return Edit7;
    default:
        return nullptr;
    }
}

void TForm1::KeyClick(const std::string& appends, bool digitKey) {
    kit::Edit* e = EntryMode == 1 || digitKey ? editOfMode(EntryMode) : nullptr;
    if (!e) {
        EntryBuffer += appends;
        return;
    }
    // What the pupil typed in the edit stays: the key goes in at its caret, and the buffer
    // follows what the edit shows.
    e->insertAtCaret(QString::fromStdString(appends));
    EntryBuffer = e->text().toStdString();
}

} // namespace graph_intersections
