// The keypad on Panel1: coloured function labels, operator and digit buttons.
#include "graph_intersections/Unit1.h"

namespace graph_intersections {

using namespace kit::colors;

namespace {

// A coloured label of the keypad. The caption is what the pupil sees and appends is what goes into
// the equation: "tg" writes "tan", "ctg" writes "1/tan" and "IxI" writes "abs". Of these keys only
// "sqrt" brings its opening bracket along.
struct FunctionKey {
    const char* name;
    const char* caption;
    const char* appends;
    int left, top, width;
    QColor fg, bg;
};

// Function keys write into the equation only (mode 1).
const FunctionKey kFunctionKeys[] = {
    {"Label9", "sin", "sin", 8, 5, 28, clYellow, QColor(170, 215, 255)},
    {"Label13", "cos", "cos", 40, 5, 28, clRed, clYellow},
    {"Label14", "tg", "tan", 72, 5, 28, clBlue, clLime},
    {"Label15", "ctg", "1/tan", 104, 5, 28, clRed, QColor(222, 222, 222)},
    {"Label16", "1/x", "1/x", 136, 5, 28, clBlack, clFuchsia},
    {"Label17", "Ln", "Ln", 168, 5, 28, clGreen, clSilver},
    {"Label20", "sqrt", "sqrt(", 200, 5, 36, clMaroon, clSkyBlue},
    {"Label27", "^", "^", 240, 5, 28, clRed, clOlive},
    {"Label19", "IxI", "abs", 272, 8, 28, clRed, clLime},
};

// An operator or digit button; its caption is also the text it writes.
struct ButtonKey {
    const char* name;
    const char* caption;
    int left, top;
    bool digitKey; // digits, "-" and "," also write into the number edits
};

// The buttons are made in this order, which is not strictly left to right: the minus at 488 comes
// before the comma at 456. There are two minus keys: SpeedButton5 is an operator for the equation,
// SpeedButton23 belongs to the digits and also serves the number edits.
const ButtonKey kButtonKeys[] = {
    {"SpeedButton8", "(", 8, 40, false},   {"SpeedButton11", "x", 48, 40, false},
    {"SpeedButton9", ")", 80, 40, false},  {"SpeedButton7", "+", 120, 40, false},
    {"SpeedButton5", "-", 152, 40, false}, {"SpeedButton10", "*", 192, 40, false},
    {"SpeedButton3", "/", 232, 40, false}, {"SpeedButton24", "=", 272, 40, false},
    {"SpeedButton13", "0", 328, 8, true},  {"SpeedButton14", "1", 360, 8, true},
    {"SpeedButton15", "2", 392, 8, true},  {"SpeedButton16", "3", 424, 8, true},
    {"SpeedButton17", "4", 456, 8, true},  {"SpeedButton18", "5", 488, 8, true},
    {"SpeedButton19", "6", 328, 48, true}, {"SpeedButton20", "7", 360, 48, true},
    {"SpeedButton21", "8", 392, 48, true}, {"SpeedButton22", "9", 424, 48, true},
    {"SpeedButton23", "-", 488, 48, true}, {"SpeedButton12", ",", 456, 48, true},
};

} // namespace

// Makes the labels and then the buttons on Panel1, which must already exist. Every key ends in
// KeyClick and differs only in its text and in whether it counts as a digit key.
void TForm1::buildKeypad() {
    for (const FunctionKey& k : kFunctionKeys) {
        auto* l = new kit::Label(Panel1, k.name, k.left, k.top, k.width, 20, k.caption);
        l->setLabelFont(kit::font("MS Sans Serif", 14, kit::Bold));
        l->setFontColor(k.fg);
        l->setColor(k.bg);
        l->setAlignment(Qt::AlignCenter);
        l->SetHandCursor(true);
        // The handler keeps its own copy of the text, as it runs long after this loop has ended.
        const std::string appends = k.appends;
        l->onClick = [this, appends] { KeyClick(appends, false); };
    }
    for (const ButtonKey& k : kButtonKeys) {
        auto* b = new kit::SpeedButton(Panel1, k.name, k.left, k.top, 25, 25, k.caption);
        b->setButtonFont(kit::font("MS Sans Serif", 15, kit::Bold));
        // Navy marks the keys that also work in the number edits, black those for the equation
        // alone.
        b->setFontColor(k.digitKey ? clNavy : clBlack);
        const std::string appends = k.caption;
        const bool digit = k.digitKey;
        b->onClick = [this, appends, digit] { KeyClick(appends, digit); };
    }
}

// The edit that receives keys in the given mode: 1 is the equation, 3 to 7 are the other entries.
// Mode 2 and any unlisted number give null, which the caller has to check.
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
    EntryBuffer += appends;
    // Mode 1 takes every key, the other modes only digit keys: in mode 3 the "-" of SpeedButton23
    // reaches Edit1, the "-" of SpeedButton5 does not.
    if (EntryMode != 1 && !digitKey) return;
    // The edit gets the whole buffer, not just the new key: "1" followed by "2" sets "12".
    if (kit::Edit* e = editOfMode(EntryMode)) e->setText(QString::fromStdString(EntryBuffer));
}

} // namespace graph_intersections
