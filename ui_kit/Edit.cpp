#include "ui_kit/Edit.h"

#include "ui_kit/Application.h"

namespace kit {

Edit::Edit(QWidget* parent, const QString& name, int left, int top, int width, int height,
           const QString& text)
    : QLineEdit(parent), Control(this), last_(text) {
    setObjectName(name);
    QLineEdit::setText(text);
    SetBounds(left, top, width, height);
    connect(this, &QLineEdit::textChanged, this, [this] { textMayHaveChanged(); });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (onReturn) guarded(onReturn);
    });
}

void Edit::setText(const QString& text) {
    if (text == QLineEdit::text()) return;
    QLineEdit::setText(text);
}

void Edit::insertAtCaret(const QString& keys) {
    QString t = text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        t.remove(at, selectedText().size());
    }
    t.insert(at, keys);
    setText(t);
    setCursorPosition(at + static_cast<int>(keys.size()));
}

void Edit::textMayHaveChanged() {
    const QString now = text();
    if (now == last_) return;
    last_ = now;
    Invalidate();
    if (onChange) guarded(onChange);
}

void Edit::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
    Invalidate();
}

void Edit::setFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
    Invalidate();
}

void Edit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Tabbing into an entry puts the caret after what is typed there: the next key adds to
    // the text instead of replacing it unseen.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) {
        deselect();
        end(false);
    }
    if (onEnter) guarded(onEnter);
}

void Edit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Leaving the edit means the focus went to another control of the window; the window
    // itself losing the focus (another window, a menu) is no exit.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (onExit) guarded(onExit);
}

void Edit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    handlePress(e);
}

void Edit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    handleRelease(e, rect().contains(e->position().toPoint()));
}

} // namespace kit
