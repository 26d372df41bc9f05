/*
 * Stores one shared group object as a dynamic property on each member widget and uses it to answer
 * where an arrow, Home, End or Tab should go. The functions here only return widgets and move no
 * focus. `focused` must be told of each focus change, because `entry` relies on the member it
 * records. An arrow key searches by position on screen first and falls back to list order.
 */
#include "ui_kit/ArrowGroup.h"

#include "ui_kit/Keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace kit {

namespace {

constexpr const char* GroupProperty = "kitArrowGroup";

// A group lives as long as its first member; members keep a pointer to it.
class Group : public QObject {
public:
    using QObject::QObject;
    // An entry turns null when its widget is destroyed but keeps its slot, so readers must go
    // through `usable`, which rejects null.
    QList<QPointer<QWidget>> members;
    QPointer<QWidget> current;
};

Group* groupOf(const QWidget* w) {
    return w ? dynamic_cast<Group*>(w->property(GroupProperty).value<QObject*>()) : nullptr;
}

// A member inside a hidden parent is not visible and so does not count. Click-only focus also
// fails the test, as it lacks the Tab bit.
bool usable(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QPointF centreInWindow(const QWidget* w) {
    return QPointF(w->mapTo(w->window(), w->rect().center()));
}

// The nearest usable member in the arrow's direction; a member straight ahead beats one
// off to the side.
QWidget* inDirection(const Group& g, QWidget* from, QPointF dir) {
    const QPointF at = centreInWindow(from);
    QWidget* best = nullptr;
    qreal bestScore = 0;
    for (QWidget* m : g.members) {
        if (m == from || !usable(m)) continue;
        const QPointF d = centreInWindow(m) - at;
        // `dir` is a unit vector, so `along` is the distance ahead and `aside` the distance off
        // the line. Going right, a member 40 ahead scores 40, while one 20 ahead and 10 aside
        // scores 20 + 30 = 50 and loses.
        const qreal along = d.x() * dir.x() + d.y() * dir.y();
        if (along <= 1) continue;
        const qreal aside = std::abs(d.x() * dir.y() - d.y() * dir.x());
        const qreal score = along + 3 * aside;
        if (!best || score < bestScore) best = m, bestScore = score;
    }
    return best;
}

// The next (or previous) usable member in the group's order, wrapping round.
QWidget* inOrder(const Group& g, QWidget* from, int step) {
    const int n = static_cast<int>(g.members.size());
    const int start = static_cast<int>(g.members.indexOf(from));
    for (int i = 1; i <= n; ++i) {
        // Adding n before the second remainder keeps the index from going negative: start 0, step
        // -1, n 4 gives -1, then 3.
        QWidget* m = g.members.value(((start + step * i) % n + n) % n);
        if (m != from && usable(m)) return m;
    }
    return nullptr;
}

QWidget* endMember(const Group& g, bool first) {
    const int n = static_cast<int>(g.members.size());
    for (int i = 0; i < n; ++i)
        if (QWidget* m = g.members.value(first ? i : n - 1 - i); usable(m)) return m;
    return nullptr;
}

} // namespace

void arrowGroup(const QList<QWidget*>& members) {
    if (members.isEmpty()) return;
    auto* g = new Group(members.front());
    for (QWidget* m : members) {
        g->members << m;
        m->setProperty(GroupProperty, QVariant::fromValue<QObject*>(g));
    }
}

void arrowGroupOf(QWidget* panel) {
    QList<QWidget*> keys;
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QAbstractButton*>(w) || isInteractive(w)) keys << w;
    arrowGroup(keys);
}

namespace groups {

bool together(const QWidget* a, const QWidget* b) {
    const Group* g = groupOf(a);
    // Without the null test two ungrouped widgets would compare equal and count as together.
    return g && g == groupOf(b);
}

bool grouped(const QWidget* w) {
    return groupOf(w) != nullptr;
}

QWidget* entry(QWidget* reached) {
    const Group* g = groupOf(reached);
    // The remembered member may since have been hidden, disabled or destroyed.
    return g && usable(g->current) ? g->current.data() : reached;
}

QWidget* neighbour(QWidget* from, int key) {
    const Group* g = groupOf(from);
    if (!g) return nullptr;
    switch (key) {
    case Qt::Key_Home:
        return endMember(*g, true);
    case Qt::Key_End:
        return endMember(*g, false);
    case Qt::Key_Right:
        // At the right end of a row nothing lies ahead, so list order leads on: in a keypad of two
        // rows of three, index 2 goes to index 3.
        if (QWidget* m = inDirection(*g, from, {1, 0})) return m;
        return inOrder(*g, from, 1);
    case Qt::Key_Down:
        if (QWidget* m = inDirection(*g, from, {0, 1})) return m;
        return inOrder(*g, from, 1);
    case Qt::Key_Left:
        if (QWidget* m = inDirection(*g, from, {-1, 0})) return m;
        return inOrder(*g, from, -1);
    case Qt::Key_Up:
        if (QWidget* m = inDirection(*g, from, {0, -1})) return m;
        return inOrder(*g, from, -1);
    default:
        return nullptr;
    }
}

void focused(QWidget* w) {
    if (Group* g = groupOf(w)) g->current = w;
}

} // namespace groups
} // namespace kit
