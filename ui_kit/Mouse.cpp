/*
 * Turns Qt mouse events into calls of whichever handlers are set, each run through guarded. A left
 * press is remembered until its release, which makes a click only if it ends inside the receiver.
 */
#include "ui_kit/Mouse.h"

#include "ui_kit/Application.h"

namespace kit {

namespace {
MouseButton toButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}
} // namespace

void MouseHandlers::handlePress(QMouseEvent* e) {
    e->accept();
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) leftPressed_ = true;
    if (onMouseDown) guarded([&] { onMouseDown(toButton(e->button()), p.x(), p.y()); });
}

void MouseHandlers::handleMove(QMouseEvent* e) {
    e->accept();
    const QPoint p = e->position().toPoint();
    if (onMouseMove) guarded([&] { onMouseMove(e->buttons(), p.x(), p.y()); });
}

void MouseHandlers::handleRelease(QMouseEvent* e, bool inside) {
    e->accept();
    const QPoint p = e->position().toPoint();
    const MouseButton button = toButton(e->button());
    // As the platform does it: the click comes first, then the release.
    if (button == MouseButton::Left && leftPressed_) {
        // Cleared before the click handler runs and also for a release outside, so one press can
        // give at most one click.
        leftPressed_ = false;
        if (inside && onClick) guarded(onClick);
    }
    if (onMouseUp) guarded([&] { onMouseUp(button, p.x(), p.y()); });
    if (button == MouseButton::Right && inside && onContextPopup)
        guarded([&] { onContextPopup(p.x(), p.y()); });
}

// A full double click gives down, click, up, then down, double click, click, up, because
// handlePress arms the second release again.
void MouseHandlers::handleDoubleClick(QMouseEvent* e) {
    e->accept();
    // A double click is also a press; the click of its release comes after.
    handlePress(e);
    if (e->button() == Qt::LeftButton && onDblClick) guarded(onDblClick);
}

} // namespace kit
