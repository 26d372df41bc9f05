#pragma once
// One-line edit: reports a change only when the text really changes (programmatic changes
// included) and an exit when it loses the focus.
#include "ui_kit/Control.h"

#include <QLineEdit>
#include <functional>

namespace kit {

class Edit : public QLineEdit, public Control {
    Q_OBJECT
public:
    Edit(QWidget* parent, const QString& name, int left, int top, int width, int height,
         const QString& text = QString());

    void setText(const QString& text);
    // Types `keys` as the keyboard would: in place of the selection, else at the caret.
    void insertAtCaret(const QString& keys);
    void setColor(const QColor& c);
    void setFontColor(const QColor& c);

    std::function<void()> onChange;
    std::function<void()> onExit;
    std::function<void()> onEnter;
    // Return pressed inside the edit.
    std::function<void()> onReturn;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void textMayHaveChanged();
    QString last_;
};

} // namespace kit
