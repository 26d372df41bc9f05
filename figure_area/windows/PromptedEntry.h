#pragma once
// A prompt the pupil clicks and the entry box it opens: the box the keypad writes into in the
// prompt's entry mode, named for the screen reader by what it holds.
#include "figure_area/windows/KeypadRow.h"

namespace figure_area {

class PromptedEntry {
public:
    explicit PromptedEntry(Entry mode) : mode_(mode) {}

    // The prompt's row: the window adds its place in the look and its click.
    kit::Row<kit::Label> promptRow(const char* name, kit::Bounds b, const QString& caption,
                                   const QFont& font, const QColor& colour);
    // The box's row, served by the keypad in the prompt's mode.
    kit::Row<kit::Edit> entryRow(const char* name, kit::Bounds b, const QFont& font,
                                 const QColor& colour, const QString& spoken, KeypadRow& keypad);

    // Shows the box empty with the caret in it; the keypad types into it afresh.
    void open(KeypadRow& keypad);
    kit::Label* prompt() const { return prompt_; }
    kit::Edit* edit() const { return edit_; }
    std::string text() const { return edit_->text().toStdString(); }
    // The typed number (0 for a text that is none).
    double value() const;

private:
    Entry mode_;
    kit::Label* prompt_ = nullptr;
    kit::Edit* edit_ = nullptr;
};

} // namespace figure_area
