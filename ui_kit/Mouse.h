#pragma once
// Pointer handlers shared by controls and forms: press, move, release, click, double
// click and the context request, with coordinates inside the receiver.
#include <QMouseEvent>
#include <functional>

namespace kit {

enum class MouseButton { Left, Right, Middle };

struct MouseHandlers {
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(MouseButton, int x, int y)> onMouseDown;
    // `buttons` tells which buttons are held (none when the pointer only passes).
    std::function<void(Qt::MouseButtons buttons, int x, int y)> onMouseMove;
    std::function<void(MouseButton, int x, int y)> onMouseUp;
    std::function<void(int x, int y)> onContextPopup;

    // Event entry points; the widget forwards its Qt events here.
    void handlePress(QMouseEvent* e);
    void handleMove(QMouseEvent* e);
    void handleRelease(QMouseEvent* e, bool inside);
    void handleDoubleClick(QMouseEvent* e);

private:
    bool leftPressed_ = false;
};

} // namespace kit
