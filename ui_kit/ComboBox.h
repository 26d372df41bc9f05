#pragma once
// A drop-down box, list-only or editable; the change handler runs when the pupil picks an
// item or edits the text.
#include "ui_kit/Control.h"

#include <QComboBox>
#include <functional>

namespace kit {

class ComboBox : public QComboBox, public Control {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QStringList& items = {}, bool listOnly = true);

    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int i) { setCurrentIndex(i); }
    QString text() const { return currentText(); }
    // Editable boxes show the text; list-only boxes show it as a prompt until a pick.
    void setText(const QString& text);
    // A flat box on `ground` with its text and prompt in `text` and a frame in `frame`; the
    // opened list stays dark on white with the item under the pointer on `ground`.
    void setFlatColors(const QColor& ground, const QColor& text, const QColor& frame);

    std::function<void()> onChange;
    std::function<void()> onSelect;

    // In a scaled window the list opens inside the window's view, kept whole within it.
    void showPopup() override;

protected:
    // Up and Down on the closed box open its list rather than choose: a choice runs the change
    // handler, which may take the box away. In the open list the arrows move, and Enter or
    // Space chooses.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace kit
