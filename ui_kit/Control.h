#pragma once
// What every control has: logical bounds that may be negative, visibility, enabled
// state, hint, cursor, and the pointer handlers.
#include "runtime/Bounds.h"
#include "ui_kit/Mouse.h"

#include <QString>
#include <QWidget>

namespace kit {

class Form;

class Control : public MouseHandlers {
public:
    // Told of every control a handler shows, visible before or not (the keyboard takes the
    // focus on to the step a step showed).
    static inline void (*onShown)(QWidget* w) = nullptr;

    explicit Control(QWidget* self);
    virtual ~Control() = default;

    // A key the focused control answers itself before the kit's own keys (Space clicks,
    // arrows drag); it returns whether it took the key.
    std::function<bool(int key, Qt::KeyboardModifiers mods)> onKey;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    // A negative width or height places the control in the rectangle that ends at (left, top).
    void SetBounds(int left, int top, int width, int height);
    void SetBounds(const runtime::Bounds& b) { SetBounds(b.left, b.top, b.width, b.height); }
    runtime::Bounds BoundsRect() const { return {left_, top_, width_, height_}; }

    bool Visible() const { return !self_->isHidden(); }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { self_->hide(); }
    bool Enabled() const { return self_->isEnabled(); }
    void SetEnabled(bool v) { self_->setEnabled(v); }
    void SetHint(const QString& hint) { self_->setToolTip(hint); }
    // The pointer passes through the control to what lies beneath it.
    void SetClickThrough(bool through) {
        self_->setAttribute(Qt::WA_TransparentForMouseEvents, through);
    }
    void SetCursorShape(Qt::CursorShape shape) { self_->setCursor(shape); }
    // Moves reach onMouseMove while no button is held, too.
    void SetTrackPointer(bool track) { self_->setMouseTracking(track); }
    void SetHandCursor(bool hand) {
        self_->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Repaints the control's area (the overlay goes there too).
    void Invalidate();
    bool mirroredX() const { return width_ < 0; }
    bool mirroredY() const { return height_ < 0; }

    QWidget* widget() const { return self_; }
    Form* form() const;

protected:
    // Called after the logical bounds changed (auto-size pictures re-render, for one).
    virtual void boundsChanged() {}

private:
    QWidget* self_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace kit

// The pointer overrides every control class forwards to its handlers.
#define KIT_CONTROL_MOUSE_EVENTS(Base)                                                             \
protected:                                                                                         \
    void mousePressEvent(QMouseEvent* e) override {                                                \
        handlePress(e);                                                                            \
    }                                                                                              \
    void mouseMoveEvent(QMouseEvent* e) override {                                                 \
        handleMove(e);                                                                             \
    }                                                                                              \
    void mouseReleaseEvent(QMouseEvent* e) override {                                              \
        handleRelease(e, rect().contains(e->position().toPoint()));                                \
    }                                                                                              \
    void mouseDoubleClickEvent(QMouseEvent* e) override {                                          \
        handleDoubleClick(e);                                                                      \
    }                                                                                              \
                                                                                                   \
private:

// Graphic controls (pictures, shapes, labels) let the pointer through to what lies beneath
// them while they are disabled, as the platform's graphic controls do.
#define KIT_GRAPHIC_CONTROL_ENABLING(Base)                                                         \
protected:                                                                                         \
    void changeEvent(QEvent* e) override {                                                         \
        Base::changeEvent(e);                                                                      \
        if (e->type() == QEvent::EnabledChange)                                                    \
            setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());                          \
    }                                                                                              \
                                                                                                   \
private:
