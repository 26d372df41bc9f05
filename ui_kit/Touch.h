#pragma once
// Touch at an interactive panel. Taps and drags reach the controls through the toolkit's
// touch-to-mouse path as they always did. A long press (the finger held still) on a control
// that answers a right click is that right click, with a filling ring under the finger while
// it is held; nothing else fires when the finger lifts. An entry field that is touched gets
// the number pad beside it. The mouse and the keyboard work as before and show no pad.
#include <QMouseEvent>

class QWidget;

namespace kit {

constexpr int LongPressMs = 600;
// How far (in screen pixels) the finger may move and still be holding.
constexpr int LongPressSlop = 8;

// A pointer event that comes from a finger (or a pen) rather than from a mouse.
bool isTouchPointer(const QMouseEvent* e);

// An entry field typed through its window's own keypad: touching it opens no number pad.
void useOwnKeypad(QWidget* edit);

// Installed once by the application.
void installTouchAccess();

} // namespace kit
