#pragma once
// The lesson's guide: a page of its own (F1 in any window of the program) that tells the
// teacher and the pupil what the lesson teaches, its steps, its results and its keys.
#include <QString>

class QWidget;

namespace kit {

// The guide's window caption and its page (an HTML resource; pictures by qrc: address).
void setGuide(const QString& caption, const QString& htmlPath);
// Opens the guide (or brings it to the front); nothing when the program has none.
void showGuide();
// The guide's window once it has been opened, else nullptr.
QWidget* guideWindow();

} // namespace kit
