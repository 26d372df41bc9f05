#pragma once
// The look of the figure area window: its bold fonts and the row presets its parts share
// (wrapped prompts, texts on a ground, the number entries, the action buttons, the result
// lists).
#include "ui_kit/Kit.h"

namespace figure_area {

// Bold text of the layout. The stand-in for MS Sans Serif runs wider than the original face,
// so its sizes shrink to keep the captions inside their boxes; Arial keeps its metrics.
QFont bold(int size, const QString& family = "MS Sans Serif");

// A number as the lesson writes it, with the decimal comma.
QString num(double v);

// A prompt the pupil clicks: wrapped, on the window's ground, with the hand pointer.
kit::Row<kit::Label> prompt(kit::Named<kit::Label> n, kit::Bounds b, const QString& caption,
                            const QFont& font, const QColor& colour);
// A text on a ground of its own.
kit::Row<kit::Label> plate(kit::Named<kit::Label> n, kit::Bounds b, const QString& caption,
                           const QFont& font, const QColor& colour, const QColor& ground);
// A number or formula entry, shown by its prompt.
kit::Row<kit::Edit> entry(kit::Named<kit::Edit> n, kit::Bounds b, const QFont& font,
                          const QColor& colour);
// A step of the lesson, shown when it can be taken.
kit::Row<kit::PushButton> action(kit::Named<kit::PushButton> n, kit::Bounds b,
                                 const QString& caption, const QFont& font = bold(13),
                                 const QColor& colour = kit::colors::clPurple);
// A list of result lines, shown with its column.
kit::Row<kit::ListBox> resultList(kit::Named<kit::ListBox> n, kit::Bounds b);

} // namespace figure_area
