/*
 * Keeps a control's signed logical bounds beside the ordinary rectangle its widget needs, and
 * passes showing and repaint requests on to the shared hook and the owning form.
 */
#include "ui_kit/Control.h"

#include "ui_kit/Form.h"

#include <algorithm>
#include <cstdlib>

namespace kit {

Control::Control(QWidget* self) : self_(self) {
    self_->setMouseTracking(true);
}

void Control::SetBounds(int left, int top, int width, int height) {
    const bool changed = left != left_ || top != top_ || width != width_ || height != height_;
    const bool turned = (width < 0) != (width_ < 0) || (height < 0) != (height_ < 0);
    left_ = left, top_ = top, width_ = width, height_ = height;
    // Left 100 with width -30 becomes x 70, width 30. Left 70 with width 30 gives the same
    // rectangle, so a flip needs its own repaint.
    const QRect r(left + std::min(0, width), top + std::min(0, height), std::abs(width),
                  std::abs(height));
    self_->setGeometry(r);
    if (turned) Invalidate();
    if (changed) boundsChanged();
}

void Control::SetVisible(bool v) {
    self_->setVisible(v);
    if (v && onShown) onShown(self_);
}

void Control::Invalidate() {
    self_->update();
    if (Form* f = form()) f->invalidate(self_);
}

Form* Control::form() const {
    return Form::of(self_);
}

} // namespace kit
