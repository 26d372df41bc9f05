#pragma once
// What assistive technology sees of a list of text lines (the kit's list boxes and the lists
// drop-down boxes open): a list whose items are its lines, shown only while the list is.
// Lines are made on demand, so filling a list costs the same with a reader as without.
#include <QAccessibleWidget>
#include <vector>

class QListView;

namespace kit {

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QListView* view);
    ~ListAccessible() override;

    QAccessible::Role role() const override { return QAccessible::List; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QListView* view() const;

private:
    mutable std::vector<QAccessible::Id> lines_;
};

} // namespace kit
