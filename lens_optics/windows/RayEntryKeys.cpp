/*
 * Turns key presses on a focused lens symbol into a stored offset from its middle, from which the
 * entry height is worked out anew on each use. Key presses arrive through the symbol's key
 * callback, focus and hide events through an event filter; both paths end in moving, showing or
 * hiding the marker.
 */
#include "lens_optics/windows/RayEntryKeys.h"

#include <QEvent>
#include <algorithm>

namespace lens_optics {

RayEntryKeys::RayEntryKeys(kit::Picture* symbol, kit::Shape* marker,
                           std::function<void(int y)> send)
    : QObject(symbol), symbol_(symbol), marker_(marker), send_(std::move(send)) {
    symbol_->onKey = [this](int k, Qt::KeyboardModifiers mods) { return key(k, mods); };
    symbol_->installEventFilter(this);
}

int RayEntryKeys::entryY() const {
    const int h = symbol_->Height();
    // Offset 60 on a symbol 101 high gives 50 + 60 = 110, clamped to 100. The inner max keeps the
    // upper bound at 0 for an empty symbol, since std::clamp needs ordered bounds.
    return std::clamp(h / 2 + fromMiddle_, 0, std::max(0, h - 1));
}

bool RayEntryKeys::key(int key, Qt::KeyboardModifiers mods) {
    const int step = (mods & Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        fromMiddle_ += key == Qt::Key_Up ? -step : step;
        // Without this write-back, presses past the edge would pile up and have to be undone
        // before the marker moved again.
        fromMiddle_ = entryY() - symbol_->Height() / 2; // kept on the symbol
        placeMarker();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        send_(entryY());
        placeMarker();
        return true;
    default:
        return false;
    }
}

void RayEntryKeys::placeMarker() {
    const int side = marker_->Width();
    marker_->SetBounds(symbol_->Left() + symbol_->Width() / 2 - side / 2,
                       symbol_->Top() + entryY() - side / 2, side, side);
    marker_->Show();
}

bool RayEntryKeys::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only for the keyboard: the focus also passes on when a step button hides itself.
        if (kit::lastInput() == kit::InputKind::Keys) placeMarker();
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        marker_->Hide();
        break;
    default:
        break;
    }
    // The filter only watches: false lets the symbol handle the event too.
    return false;
}

} // namespace lens_optics
