#pragma once
// A keypad key typed into the entry it serves, as every graphing window types it.
#include "ui_kit/Edit.h"

#include <string>

namespace graph_common::windows {

// `key` typed into `edit`; with no edit it only extends `buffer`. What the pupil typed in the
// edit stays: the key goes in at its caret, and the buffer follows what the edit shows.
inline void typeIntoEntry(kit::Edit* edit, const QString& key, std::string& buffer) {
    if (!edit) {
        buffer += key.toStdString();
        return;
    }
    edit->insertAtCaret(key);
    buffer = edit->text().toStdString();
}

} // namespace graph_common::windows
