/*
 * Connects the toolkit's combo box to `onSelect` and `onChange` and changes how its list is
 * opened, picked from and placed. The handlers hang on signals for user actions, so `setText` does
 * not run them through these connections. Arrow keys open the list, Space picks from it, and a
 * list shown in a graphics scene is kept inside the scene.
 */
#include "ui_kit/ComboBox.h"

#include "ui_kit/Application.h"

#include <QAbstractItemView>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>

namespace kit {

ComboBox::ComboBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QStringList& items, bool listOnly)
    : QComboBox(parent), Control(this) {
    setObjectName(name);
    setEditable(!listOnly);
    addItems(items);
    // Adding items to an empty box selects the first one; this returns it to no selection.
    setCurrentIndex(-1);
    SetBounds(left, top, width, height);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onSelect) guarded(onSelect);
        if (onChange) guarded(onChange);
    });
    // A list-only box has no line edit to connect to.
    if (!listOnly)
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            if (onChange) guarded(onChange);
        });
    // While the list is open, key presses go to the view and not to this box, so Space has to be
    // caught there.
    view()->installEventFilter(this);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    const bool arrow = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    // With Alt held or an empty list, the arrow keeps the toolkit's own behaviour.
    if (arrow && !(e->modifiers() & Qt::AltModifier) && count() > 0) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(e);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view() && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        const int row = view()->currentIndex().row();
        if (row >= 0) {
            hidePopup();
            setCurrentIndex(row);
            // Setting the index does not emit `activated`, so it is sent here to run the handlers
            // as a mouse pick would.
            emit activated(row);
        }
        return true;
    }
    return QComboBox::eventFilter(watched, e);
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
    } else {
        // A text that is not in the list gives index -1, and the box then shows it as the
        // placeholder.
        setCurrentIndex(findText(text));
        setPlaceholderText(text);
    }
    Invalidate();
}

void ComboBox::showPopup() {
    QComboBox::showPopup();
    // Outside a graphics scene there is no proxy, and the toolkit's placement stands.
    QGraphicsProxyWidget* popup = view()->window()->graphicsProxyWidget();
    if (!popup || !popup->scene()) return;
    const QRectF area = popup->scene()->sceneRect();
    QRectF shown = popup->sceneBoundingRect();
    // With an area from 0 to 800, a list 200 wide at 700 moves to 600. The inner maximum keeps the
    // upper bound from falling below the lower one, so a list wider than the area starts at its
    // left edge.
    shown.moveLeft(
        std::clamp(shown.left(), area.left(), std::max(area.left(), area.right() - shown.width())));
    shown.moveTop(
        std::clamp(shown.top(), area.top(), std::max(area.top(), area.bottom() - shown.height())));
    const QPointF moveBy = shown.topLeft() - popup->sceneBoundingRect().topLeft();
    popup->setPos(popup->pos() + moveBy);
}

// The list's items are drawn by a plain item delegate, which takes the list's colours (the
// box's own delegate would paint them in the box's text colour).
void ComboBox::setFlatColors(const QColor& ground, const QColor& text, const QColor& frame) {
    setStyleSheet(QString("QComboBox { background-color: %1; color: %2;"
                          " border: 1px solid %3; padding-left: 4px; }"
                          " QComboBox QAbstractItemView { background: white; color: black;"
                          " selection-background-color: %1; selection-color: %2; }")
                      .arg(ground.name(), text.name(), frame.name()));
    setItemDelegate(new QStyledItemDelegate(this));
    QPalette pal = palette();
    // `setText` may show its text as the placeholder, which should look like a chosen item.
    pal.setColor(QPalette::PlaceholderText, text);
    setPalette(pal);
}

} // namespace kit
