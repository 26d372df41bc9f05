#pragma once
// The keys that take a window's picture or table out of the program, in every window:
// Ctrl+S saves the picture, Ctrl+C copies it, Ctrl+P prints it, Ctrl+Shift+S saves the
// window's table of results. With the Russian layout on, the same keys (Ы, С, З) work.
class QKeyEvent;
class QWidget;

namespace kit {

class Form;

// The Latin letter on the same key of the Russian layout (Й → Q, Ы → S, С → C, З → P), so the
// program's Ctrl keys work in either layout.
int latinKey(int key);

// Runs the key's action for the form; false when the key is none of these (or belongs to the
// focused control: Ctrl+C in a text field with selected text copies that text).
bool handleExportKey(Form* form, QWidget* focus, QKeyEvent* e);

} // namespace kit
