#pragma once
// Controls that make one Tab stop (a keypad, a tool panel, a row of like buttons): Tab enters
// the group at the member used last and leaves it as a whole; the arrow keys, Home and End
// move among its members, as on a toolbar.
#include <QList>

class QWidget;

namespace kit {

// Makes `members` one group (a member of an earlier group leaves that one).
void arrowGroup(const QList<QWidget*>& members);
// Makes the keys of a panel (its buttons and clickable controls, in creation order) one group.
void arrowGroupOf(QWidget* panel);

namespace groups {

// Whether `a` and `b` belong to one group.
bool together(const QWidget* a, const QWidget* b);
bool grouped(const QWidget* w);
// Where Tab enters the group of `reached` (the member used last while it can take the focus,
// else `reached` itself).
QWidget* entry(QWidget* reached);
// The member an arrow key (or Home, End) moves to from `from`; nullptr when `from` is in no
// group or no other member can take the focus.
QWidget* neighbour(QWidget* from, int key);
// Remembers the member that got the focus.
void focused(QWidget* w);

} // namespace groups
} // namespace kit
