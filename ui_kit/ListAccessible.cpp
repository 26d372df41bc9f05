/*
 * Answers accessibility queries about a list view by reading the view and its model at the moment
 * of each call. The list object creates a line object the first time its row is asked for,
 * registers it with Qt and keeps the id in a slot numbered by the row. Line objects hold only the
 * view and that row, so the same object reports whatever text the row has now and becomes invalid
 * when the model shrinks below it.
 */
#include "ui_kit/ListAccessible.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>

namespace kit {

namespace {

// One line of a list: its text, its place, and whether it is selected or current.
class LineAccessible : public QAccessibleInterface {
public:
    LineAccessible(QListView* view, int row) : view_(view), row_(row) {}

    // The view pointer turns null when the view is destroyed, and the row count is read afresh, so
    // a client may keep a line longer than its row exists.
    bool isValid() const override {
        return view_ && view_->model() && row_ < view_->model()->rowCount(view_->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || !view_->isVisible()) return {};
        const QRect r = view_->visualRect(index());
        // The view gives item rectangles in viewport coordinates, so the viewport, not the view,
        // maps them to the screen.
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State s;
        // Everything below dereferences the view and its model, so an invalid line must leave
        // here.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QRect area = view_->viewport()->rect();
        s.invisible = !view_->isVisible();
        s.offscreen = s.invisible || !area.intersects(view_->visualRect(index()));
        s.selectable = view_->selectionMode() != QAbstractItemView::NoSelection;
        s.focusable = view_->focusPolicy() != Qt::NoFocus;
        if (QItemSelectionModel* sel = view_->selectionModel()) {
            s.selected = sel->isSelected(index());
            s.focused = view_->hasFocus() && sel->currentIndex() == index();
        }
        s.disabled = !view_->isEnabled();
        return s;
    }

    int row() const { return row_; }
    const QListView* view() const { return view_; }

private:
    // Requires a live view with a model; callers check isValid() first.
    QModelIndex index() const { return view_->model()->index(row_, 0, view_->rootIndex()); }

    QPointer<QListView> view_;
    int row_;
};

} // namespace

ListAccessible::ListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::List) {}

// Registered interfaces belong to Qt's accessibility cache and are released by id; a zero id marks
// a row never asked for.
ListAccessible::~ListAccessible() {
    for (QAccessible::Id id : lines_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

QListView* ListAccessible::view() const {
    return static_cast<QListView*>(widget());
}

int ListAccessible::childCount() const {
    QListView* v = view();
    return v->model() ? v->model()->rowCount(v->rootIndex()) : 0;
}

// Asking for row 3 first grows the slots to four, leaves 0 to 2 at zero and registers only row 3;
// later calls return that same object.
QAccessibleInterface* ListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (lines_.size() <= i) lines_.resize(i + 1, 0);
    if (!lines_[i])
        lines_[i] = QAccessible::registerAccessibleInterface(new LineAccessible(view(), index));
    return QAccessible::accessibleInterface(lines_[i]);
}

// A line of another list is refused even when its row number would fit here.
int ListAccessible::indexOfChild(const QAccessibleInterface* c) const {
    const auto* line = dynamic_cast<const LineAccessible*>(c);
    return line && line->view() == view() ? line->row() : -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
    QListView* v = view();
    const QModelIndex at = v->indexAt(v->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const {
    QListView* v = view();
    if (!v->hasFocus() || !v->currentIndex().isValid()) return nullptr;
    return child(v->currentIndex().row());
}

} // namespace kit
