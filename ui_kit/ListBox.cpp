/*
 * Keeps lines in a vector while telling the view about them in batches. Appending stores the line
 * at once and queues a single flush, which announces all lines gathered until the event loop runs.
 * Between the two, the box's own count and text accessors see every line, but the view sees only
 * the announced ones, so selecting a line flushes first.
 */
#include "ui_kit/ListBox.h"

#include "ui_kit/Application.h"

#include <QMouseEvent>

namespace kit {

// The view must not learn of waiting lines before their insertion is signalled, so this returns
// the announced count, not size().
int LinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : announced_;
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return line(index.row());
    return {};
}

void LinesModel::append(const QString& l) {
    lines_.push_back(l);
    if (flushQueued_) return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, &LinesModel::flush, Qt::QueuedConnection);
}

void LinesModel::flush() {
    flushQueued_ = false;
    // A queued flush finds nothing to do when setItemIndex has already flushed or the lines were
    // cleared.
    if (size() <= announced_) return;
    // With 2 lines announced and 5 stored, rows 2 to 4 are inserted; the count changes only
    // between the begin and end calls, as the model protocol requires.
    beginInsertRows(QModelIndex(), announced_, size() - 1);
    announced_ = size();
    endInsertRows();
}

void LinesModel::replace(int row, const QString& l) {
    if (row < 0 || row >= size()) return;
    lines_[static_cast<std::size_t>(row)] = l;
    // A waiting row needs no signal: the view reads its new text once it is announced.
    if (row < announced_) emit dataChanged(index(row), index(row));
}

void LinesModel::clear() {
    beginResetModel();
    lines_.clear();
    announced_ = 0;
    endResetModel();
}

ListBox::ListBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QListView(parent), Control(this), model_(new LinesModel(this)) {
    setObjectName(name);
    setModel(model_);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(2000);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetBounds(left, top, width, height);
}

QString ListBox::line(int i) const {
    return i >= 0 && i < count() ? model_->line(i) : QString();
}

QStringList ListBox::lines() const {
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << model_->line(i);
    return out;
}

void ListBox::addLine(const QString& l) {
    model_->append(l);
}
void ListBox::clear() {
    model_->clear();
}

// The current row alone is not enough, since a view can have a current item that isn't selected.
int ListBox::itemIndex() const {
    const QModelIndex i = currentIndex();
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

void ListBox::setItemIndex(int i) {
    model_->flush(); // the line to select must be known to the view
    if (i < 0 || i >= count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(model_->index(i));
    selectionModel()->select(model_->index(i), QItemSelectionModel::ClearAndSelect);
}

void ListBox::writeLine(const QString& l) {
    const int selected = itemIndex();
    if (selected >= 0)
        model_->replace(selected, l);
    else
        model_->append(l);
}

void ListBox::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

void ListBox::setFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    QListView::mousePressEvent(e);
    handlePress(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    QListView::mouseReleaseEvent(e);
    handleRelease(e, viewport()->rect().contains(e->position().toPoint()));
}

} // namespace kit
