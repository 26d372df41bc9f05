/*
 * Draws a frame around one target widget, using a single shared ring that is created on first need
 * and moved between parents. Following a target records it, then places, shows and raises the
 * ring; a null or parentless target hides it.
 */
#include "ui_kit/FocusRing.h"

#include <QPainter>

namespace kit {

namespace {
// Becomes null when the ring is destroyed along with its parent, so the next follow creates a new
// one.
QPointer<FocusRing> ring;
} // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName(Name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

FocusRing* FocusRing::instance() {
    return ring;
}

QWidget* FocusRing::target() {
    return ring ? ring->target_.data() : nullptr;
}

void FocusRing::follow(QWidget* target) {
    if (!target || !target->parentWidget()) {
        if (ring) {
            ring->target_ = nullptr;
            ring->hide();
        }
        return;
    }
    QWidget* parent = target->parentWidget();
    // The ring must be the target's sibling, because place() uses the target's geometry in parent
    // coordinates. setParent hides the ring; place() shows it again.
    if (!ring)
        ring = new FocusRing(parent);
    else if (ring->parentWidget() != parent)
        ring->setParent(parent);
    ring->target_ = target;
    ring->place();
}

void FocusRing::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    setGeometry(target_->geometry()
                    .adjusted(-Margin, -Margin, Margin, Margin)
                    .intersected(parentWidget()->rect()));
    // Above every control and the window's drawings (the window raises its drawings over a
    // child when it is polished on its first show, so the ring rises after showing).
    show();
    raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half the widest pen, so the 5-pixel stroke stays inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5));
    p.drawRoundedRect(frame, 5, 5);
    p.setPen(QPen(QColor::fromRgb(Yellow), 3));
    p.drawRoundedRect(frame, 5, 5);
    // Dash lengths count in pen widths: 2 * 3 gives 6 black pixels, then 6 yellow.
    QPen dashes(Qt::black, 3, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({2, 2});
    p.setPen(dashes);
    p.drawRoundedRect(frame, 5, 5);
}

} // namespace kit
