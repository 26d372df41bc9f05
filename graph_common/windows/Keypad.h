#pragma once
// The on-screen keypad of the graphing windows: a panel with coloured function labels and
// operator and digit buttons, built from a program's key table in the program's own look.
// A pressed key goes to the window with its table entry.
#include "graph_common/KeypadKeys.h"
#include "ui_kit/ControlTable.h"

#include <QList>
#include <functional>
#include <optional>
#include <vector>

namespace graph_common::windows {

class Keypad {
public:
    struct Colours {
        QColor ink, ground;
    };
    struct Look {
        kit::Bevel bevel;
        const char* family;                          // of every caption
        int longLabelWidth;                          // a function label of more than three letters
        std::vector<Colours> functionColours;        // in the order of the table's function labels
        std::optional<QColor> formulaInk, numberInk; // of the buttons' captions
    };
    using Press = std::function<void(const KeypadEntry&)>;

    // Makes the panel on `form` at the keypad's place, then its keys in table order (their
    // Tab order on the keypad). The entries must outlive the keypad.
    void build(QWidget* form, kit::Named<kit::Panel> panel, const std::vector<KeypadEntry>& keys,
               const Look& look, Press press);

    kit::Panel* panel() const { return panel_; }
    // The keys in table order.
    const QList<QWidget*>& keys() const { return keys_; }

private:
    kit::Panel* panel_ = nullptr;
    QList<QWidget*> keys_;
    Press press_;
};

} // namespace graph_common::windows
