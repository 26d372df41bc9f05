#pragma once
// A list of text lines: tens of thousands of lines in milliseconds (uniform item sizes,
// lines appended in blocks to the model). Lines appended in one go reach the view, and
// assistive technology, as one insertion when the event loop next runs: a fill costs the
// same with a screen reader as without.
#include "ui_kit/Control.h"

#include <QAbstractListModel>
#include <QListView>
#include <vector>

namespace kit {

class LinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void append(const QString& line);
    void replace(int row, const QString& line);
    void clear();
    // Every line, those not yet announced to the views included.
    int size() const { return static_cast<int>(lines_.size()); }
    const QString& line(int row) const { return lines_[static_cast<std::size_t>(row)]; }
    // Announces the lines appended since the last announcement, as one insertion.
    void flush();

private:
    std::vector<QString> lines_;
    int announced_ = 0;
    bool flushQueued_ = false;
};

class ListBox : public QListView, public Control {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    int count() const { return model_->size(); }
    QString line(int i) const;
    QStringList lines() const;
    void addLine(const QString& line);
    void clear();
    // The selected line's index, -1 when none is selected.
    int itemIndex() const;
    void setItemIndex(int i);
    // Replaces the selected line when one is selected, appends otherwise.
    void writeLine(const QString& line);
    void setColor(const QColor& c);
    void setFontColor(const QColor& c);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    LinesModel* model_;
};

} // namespace kit
