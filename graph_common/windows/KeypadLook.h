#pragma once
// How a coloured function key of the graphing keypads looks while its keypad is disabled.
// Read by the windows only: the graph_common library itself stays Qt-free.
#include "ui_kit/Colors.h"
#include "ui_kit/Label.h"

namespace graph_common::windows {

// A grey caption on the key's ground faded four fifths of the way into the panel's colour
// (the lighter grey of disabled buttons would vanish on the faded lime and olive grounds).
inline void fadeWhenDisabled(kit::Label* key, const QColor& panel) {
    QPalette pal = key->palette();
    const QColor ground = pal.color(QPalette::Active, QPalette::Window);
    const auto mix = [](int a, int b) { return (a + 4 * b) / 5; };
    pal.setColor(QPalette::Disabled, QPalette::Window,
                 QColor(mix(ground.red(), panel.red()), mix(ground.green(), panel.green()),
                        mix(ground.blue(), panel.blue())));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, kit::colors::clGray);
    key->setPalette(pal);
}

} // namespace graph_common::windows
