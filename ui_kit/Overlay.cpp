/*
 * Shows the form's canvas image by copying the rectangles of the paint region onto a widget that
 * takes neither the mouse nor the focus.
 */
#include "ui_kit/Overlay.h"

#include "ui_kit/FitHost.h"
#include "ui_kit/Form.h"

#include <QPaintEvent>
#include <QPainter>

namespace kit {

Overlay::Overlay(Form* form) : QWidget(form), form_(form) {
    setObjectName("kitOverlay");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Overlay::paintEvent(QPaintEvent* e) {
    if (form_->canvas_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, isScaledPainter(p));
    const QImage& image = form_->canvas_.image();
    // Source and target are the same rectangle, so canvas and widget coordinates must match.
    for (const QRect& r : e->region())
        p.drawImage(r, image, r);
}

} // namespace kit
