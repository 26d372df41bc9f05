#pragma once
// What assistive technology sees of the kit's graphic controls: a clickable picture, shape,
// label or panel is a push button with the press action and a name (the name the program
// gives, else its caption); other labels are static texts that report their changes.
#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

namespace kit {

// Gives controls of a window their spoken names, by objectName; a missing name is a
// programming error and stops in debug builds.
void nameControls(QWidget* window, std::initializer_list<std::pair<const char*, QString>> names);

// The name assistive technology reads for a control: the name given, else its caption,
// else its hint.
QString spokenName(QWidget* w);

// Tells assistive technology that a control's text changed (labels call it themselves).
void announceTextChange(QWidget* w);

// Installed once by the application.
void installAccessibility();

} // namespace kit
