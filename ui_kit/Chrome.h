#pragma once
// Widgets the kit lays over a window's controls for a moment (the long-press ring, the number
// pad): showing, hiding or moving them repaints no drawing of the window away.
class QWidget;

namespace kit {

void markAsChrome(QWidget* w);
// The widget, or a widget it lies in within its window, is such a widget.
bool isChrome(const QWidget* w);

} // namespace kit
