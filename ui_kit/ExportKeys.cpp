/*
 * Answers the Ctrl shortcuts that save, copy or print a form's picture or save its table. A key is
 * mapped to its Latin letter, matched with the modifiers to an action and run; the result tells
 * the caller whether the key was taken.
 */
#include "ui_kit/ExportKeys.h"

#include "ui_kit/Application.h"
#include "ui_kit/PictureExport.h"
#include "ui_kit/TableExport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

namespace kit {

// With a Russian layout the S key arrives as 0x042B, which becomes Key_S; other keys pass
// unchanged.
int latinKey(int key) {
    switch (key) {
    case 0x0419: // Й
        return Qt::Key_Q;
    case 0x042B: // Ы
        return Qt::Key_S;
    case 0x0421: // С
        return Qt::Key_C;
    case 0x0417: // З
        return Qt::Key_P;
    default:
        return key;
    }
}

namespace {
// Null or any widget but a line edit gives false, leaving Ctrl+C to copy the picture.
bool copiesSelectedText(QWidget* focus) {
    auto* edit = qobject_cast<QLineEdit*>(focus);
    return edit && edit->hasSelectedText();
}
} // namespace

bool handleExportKey(Form* form, QWidget* focus, QKeyEvent* e) {
    // The modifiers are compared exactly, so a leftover keypad flag would defeat every match.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const int key = latinKey(e->key());
    std::function<void()> action;
    if (ctrl && key == Qt::Key_S)
        action = [form] { savePicture(form); };
    else if (ctrlShift && key == Qt::Key_S && hasTableExport(form))
        action = [form] { saveTable(form); };
    else if (ctrl && key == Qt::Key_C && !copiesSelectedText(focus))
        action = [form] { copyPicture(form); };
    else if (ctrl && key == Qt::Key_P)
        action = [form] { printPicture(form); };
    if (!action) return false;
    // A held key asks once: its repeats reach the dialog it opened, or nothing.
    if (!e->isAutoRepeat()) guarded(action);
    return true;
}

} // namespace kit
