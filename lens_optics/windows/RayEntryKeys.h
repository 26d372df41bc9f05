#pragma once
// Rays through a lens symbol by keyboard: Up and Down move the point where the next ray enters
// the lens (Shift: ten pixels at a time), a small marker on the symbol shows it while the
// symbol has the keyboard's focus, and Space or Enter sends the ray there, as a click at that
// height does.
#include "ui_kit/Kit.h"

#include <QObject>
#include <functional>

namespace lens_optics {

class RayEntryKeys : public QObject {
public:
    // `send` gets the entry point's height inside the symbol.
    RayEntryKeys(kit::Picture* symbol, kit::Shape* marker, std::function<void(int y)> send);

    // The entry point's height inside the symbol; the middle (the axis) until moved.
    int entryY() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key(int key, Qt::KeyboardModifiers mods);
    void placeMarker();

    kit::Picture* symbol_;
    kit::Shape* marker_;
    std::function<void(int)> send_;
    int fromMiddle_ = 0; // below the symbol's middle, in pixels
};

} // namespace lens_optics
