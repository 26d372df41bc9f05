#include "ui_kit/ComboBox.h"

#include "ui_kit/Application.h"

#include <QLineEdit>

namespace kit {

ComboBox::ComboBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QStringList& items, bool listOnly)
    : QComboBox(parent), Control(this) {
    setObjectName(name);
    setEditable(!listOnly);
    addItems(items);
    setCurrentIndex(-1);
    SetBounds(left, top, width, height);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onSelect) guarded(onSelect);
        if (onChange) guarded(onChange);
    });
    if (!listOnly)
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            if (onChange) guarded(onChange);
        });
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
    } else {
        setCurrentIndex(findText(text));
        setPlaceholderText(text);
    }
    Invalidate();
}

} // namespace kit
