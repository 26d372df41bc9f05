#pragma once
// A finger for window tests: touch points sent through the window that shows a control (the
// host's window when the form is scaled), by a touch-screen device, at a point of the control
// (default: its centre; any other point in the control's own coordinates).
#include "ui_kit/testing/KitTest.h"

class QComboBox;
class QLineEdit;

namespace kit::testing {

// LESSON_SCALE for the windows shown while it lives (none when `scale` is empty); scaled
// windows are shown through their host, as on a small screen.
struct ForcedScale {
    explicit ForcedScale(const QByteArray& scale) {
        if (!scale.isEmpty()) qputenv("LESSON_SCALE", scale);
    }
    ~ForcedScale() { qunsetenv("LESSON_SCALE"); }
    ForcedScale(const ForcedScale&) = delete;
    ForcedScale& operator=(const ForcedScale&) = delete;
};
// The two rows of a data table for tests that run plain and scaled: column "scale".
void plainAndScaled();

QPointingDevice* touchScreen();

bool touchDown(QWidget* control, QPoint at = Centre);
bool touchMove(QWidget* control, QPoint at);
bool touchUp(QWidget* control, QPoint at = Centre);
// Down and up at once.
bool tap(QWidget* control, QPoint at = Centre);
// Taps the controls of a window by objectName, in turn; the first that cannot be tapped, or
// empty when all were.
QString tapEach(QWidget* window, std::initializer_list<const char*> names);
// Down, a finger held still past the long-press time, up.
bool longPress(QWidget* control, QPoint at = Centre);
// Down at `from`, along to `to` in a few steps, up there (both in the control's coordinates
// at the start, so a control that follows the finger does not move the target).
bool touchDrag(QWidget* control, QPoint from, QPoint to, int steps = 6);

// Opens a drop-down list by a tap and taps its item `row` (inside the scaled view when the
// window is scaled).
bool tapComboItem(QComboBox* box, int row);

// The number pad when it is shown, else nullptr; a key of it by caption ("7", ",", "−", "⌫",
// "Ввод"), and a tap on that key.
QWidget* shownNumberPad();
bool tapPadKey(const QString& caption);
// Taps every character of `text` on the shown pad ("-" is the minus key).
bool tapPadKeys(const QString& text);
// Types a number into an entry field as at a panel: a tap on the field, the pad beside it
// (never over it, inside the window), ⌫ for what the field held, the keys, Enter, the pad gone.
// What went wrong, or empty when all did as it should.
QString typeOnNumberPad(QLineEdit* field, const QString& text);

} // namespace kit::testing
