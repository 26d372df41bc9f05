/*
 * Builds the keypad from a key table: the panel first, then one control per entry, a coloured
 * label for a function and a speed button for the rest. Each click goes through press_ with the
 * entry it was made from. The finished controls are collected in keys_ in table order.
 */
#include "graph_common/windows/Keypad.h"

#include "ui_kit/Colors.h"
#include "ui_kit/Fonts.h"

#include <cstring>

namespace graph_common::windows {

namespace {

// A grey caption on the key's ground faded four fifths of the way into the panel's colour,
// while the keypad is disabled (the lighter grey of disabled buttons would vanish on the
// faded lime and olive grounds).
QColor faded(const QColor& ground) {
    const QColor& panel = kit::colors::clMoneyGreen;
    // Weighs the panel four to one: a ground part of 255 over a panel part of 192 gives (255 +
    // 768) / 5 = 204.
    const auto mix = [](int a, int b) { return (a + 4 * b) / 5; };
    return QColor(mix(ground.red(), panel.red()), mix(ground.green(), panel.green()),
                  mix(ground.blue(), panel.blue()));
}

} // namespace

void Keypad::build(QWidget* form, kit::Named<kit::Panel> panel,
                   const std::vector<KeypadEntry>& keys, const Look& look, Press press) {
    // Stored before any key exists, since the click handlers call it through this; the keypad must
    // therefore stay at its address once built.
    press_ = std::move(press);
    kit::buildControls(
        form, {kit::panel(panel, {8, 8, 529, 81}, kit::colors::clMoneyGreen).Bevel(look.bevel)});
    panel_ = panel.slot;
    std::size_t function = 0;
    for (const KeypadEntry& entry : keys) {
        const KeypadKey& k = entry.key;
        // Holds a reference to the table's own element, so the vector must not be reallocated
        // while the keys can be clicked.
        const auto pressed = [this, &entry] { press_(entry); };
        const QString caption = QString::fromUtf8(k.caption);
        // An entry's own spoken name wins over the common one for the key; if both are null, no
        // spoken name is set below.
        const char* spoken = entry.spoken ? entry.spoken : spokenKeyName(k.name);
        if (entry.functionLabel) {
            // The counter advances only for function labels, so buttons between them use up no
            // colours; at() throws if the look has fewer colours than the table has function
            // labels.
            const Colours& c = look.functionColours.at(function++);
            // "sqrt" has 4 characters and takes the look's long width, "sin" has 3 and takes 28.
            const int width = std::strlen(k.caption) > 3 ? look.longLabelWidth : 28;
            kit::Label* l = nullptr;
            kit::Row<kit::Label> row =
                kit::label(kit::named(l, k.name), {k.left, k.top, width, 20}, caption)
                    .Font(kit::font(look.family, 14, kit::Bold))
                    .FontColor(c.ink)
                    .Color(c.ground)
                    .Align(Qt::AlignCenter)
                    .HandCursor()
                    .OnClick(pressed);
            if (spoken) std::move(row).Speak(QString::fromUtf8(spoken));
            kit::buildControls(panel_, {std::move(row)});
            l->setDisabledColors(faded(c.ground), kit::colors::clGray);
            keys_ << l;
        } else {
            // An empty optional leaves the button's default caption colour alone.
            const std::optional<QColor>& ink = entry.numberKey ? look.numberInk : look.formulaInk;
            kit::SpeedButton* b = nullptr;
            kit::Row<kit::SpeedButton> row =
                kit::button<kit::SpeedButton>(kit::named(b, k.name), {k.left, k.top, 25, 25},
                                              caption)
                    .Font(kit::font(look.family, 15, kit::Bold))
                    .OnClick(pressed);
            if (ink) std::move(row).FontColor(*ink);
            if (spoken) std::move(row).Speak(QString::fromUtf8(spoken));
            kit::buildControls(panel_, {std::move(row)});
            keys_ << b;
        }
    }
}

} // namespace graph_common::windows
