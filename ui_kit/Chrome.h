#pragma once
// Widgets the kit lays over a window's controls for a moment (the long-press ring, the number
// pad): showing, hiding or moving them repaints no drawing of the window away.
#include <functional>

class QWidget;

namespace kit {

void markAsChrome(QWidget* w);
// The widget, or a widget it lies in within its window, is such a widget.
bool isChrome(const QWidget* w);
// Runs a change of a control's own geometry that leaves what it shows where it was, so it
// repaints no drawing away either.
void withoutRepaint(QWidget* w, const std::function<void()>& change);

} // namespace kit
