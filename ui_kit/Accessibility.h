#pragma once
// What assistive technology sees of the kit's windows and controls: a window is a window
// named by its caption without padding blanks; a clickable picture, shape, label or panel is
// a push button with the press action and a name (the name the program gives, else its
// caption); a control the pupil slides or turns is a slider with its value; other labels are
// static texts that report their changes; list boxes are lists of their lines.
// Changes reach assistive technology once each, and a control that keeps changing (a held
// knob, a running count) at most a few times a second.
#include <QAccessible>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;
class QLabel;

namespace kit {

// Gives controls of a window their spoken names, by objectName; a missing name is a
// programming error and stops in debug builds.
void nameControls(QWidget* window, std::initializer_list<std::pair<const char*, QString>> names);

// Gives a control its spoken name.
void speak(QWidget* control, const QString& name);

// A control labelled by a prompt or heading of its window: the label becomes its buddy (the
// labelled-by relation assistive technology follows) and its caption, on one line, the
// control's spoken name.
void labelBy(QWidget* control, QLabel* label);

// Controls labelled by a prompt or heading of their window, as (control, label) objectNames:
// the label becomes the control's buddy (the labelled-by relation assistive technology
// follows) and its caption, on one line, the control's spoken name.
void labelControls(QWidget* window,
                   std::initializer_list<std::pair<const char*, const char*>> pairs);

// A caption as one spoken line: blanks and line breaks collapsed, a word broken by "- " joined.
QString spokenLine(const QString& caption);

// The name assistive technology reads for a control: the name given, else its caption,
// else its hint.
QString spokenName(QWidget* w);

// Tells assistive technology that a control's text changed (labels call it themselves).
void announceTextChange(QWidget* w);

// A control the pupil slides or turns: read as a slider whose value `value` gives, between
// `minimum` and `maximum`.
void describeAsSlider(QWidget* w, double minimum, double maximum, std::function<double()> value);
// Tells assistive technology that such a control's value changed.
void announceValueChange(QWidget* w);

// Changes of one control closer together than this reach assistive technology as one.
constexpr int AnnounceIntervalMs = 250;

// Where events go once the kit has passed them: the platform's bridge when empty (tests
// put a recorder there).
void setAccessibilitySink(QAccessible::UpdateHandler sink);

// Installed once by the application.
void installAccessibility();

} // namespace kit
