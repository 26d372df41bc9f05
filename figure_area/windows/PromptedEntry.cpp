/*
 * Ties a prompt and its box to one entry mode: entryRow has the keypad serve the box in that mode,
 * and open makes the mode current before it empties and focuses the box.
 */
#include "figure_area/windows/PromptedEntry.h"

#include "figure_area/windows/AreaLook.h"
#include "runtime/NumberText.h"

namespace figure_area {

kit::Row<kit::Label> PromptedEntry::promptRow(const char* name, kit::Bounds b,
                                              const QString& caption, const QFont& font,
                                              const QColor& colour) {
    return figure_area::prompt(kit::named(prompt_, name), b, caption, font, colour);
}

// The mode is copied into the callback, but the keypad is held by reference and must outlive it.
kit::Row<kit::Edit> PromptedEntry::entryRow(const char* name, kit::Bounds b, const QFont& font,
                                            const QColor& colour, const QString& spoken,
                                            KeypadRow& keypad) {
    return entry(kit::named(edit_, name), b, font, colour)
        .Speak(spoken)
        .Then([&keypad, mode = mode_](kit::Edit* e) { keypad.serve(mode, e); });
}

void PromptedEntry::open(KeypadRow& keypad) {
    keypad.enter(mode_);
    edit_->Show();
    edit_->setText("");
    kit::focusEntry(edit_);
}

double PromptedEntry::value() const {
    return runtime::StrToFloat(text());
}

} // namespace figure_area
