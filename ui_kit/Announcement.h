#pragma once
// Short spoken messages about what just happened ("Изображение сохранено"), for assistive
// technology only: nothing changes on the window.
#include <QString>

class QWidget;

namespace kit {

// Tells screen readers the text on behalf of the window. The window's accessible description
// keeps the last message, so it can be read again.
void announce(QWidget* window, const QString& text);

} // namespace kit
