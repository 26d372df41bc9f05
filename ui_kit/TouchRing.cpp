/*
 * Draws a ring that fills while a press is held. One shared widget moves between windows: start
 * places it hidden and starts the clock and ticker, tick reveals and repaints it, and stop hides
 * it and invalidates the clock. The ring only shows elapsed time and triggers nothing when full.
 */
#include "ui_kit/TouchRing.h"

#include "ui_kit/Chrome.h"

#include <QPainter>
#include <algorithm>

namespace kit {

namespace {
// Clears itself when the parent window destroys the ring, so the next start makes a new one.
QPointer<TouchRing> ring;
// Leaves 6 pixels around the circle, enough for the 10-pixel track, which reaches 5 beyond it.
constexpr int Side = 2 * TouchRing::Radius + 12;
} // namespace

TouchRing::TouchRing(QWidget* parent) : QWidget(parent) {
    setObjectName(Name);
    markAsChrome(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Side, Side);
    ticker_.setInterval(16);
    QObject::connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
}

TouchRing* TouchRing::instance() {
    return ring;
}

void TouchRing::start(QWidget* window, const QPoint& centre, int durationMs) {
    if (!window) return;
    if (!ring)
        ring = new TouchRing(window);
    else if (ring->parentWidget() != window)
        ring->setParent(window);
    ring->hide();
    // At least 1, because progress divides by it.
    ring->durationMs_ = std::max(1, durationMs);
    ring->move(centre - QPoint(Side / 2, Side / 2));
    ring->clock_.start();
    ring->ticker_.start();
}

void TouchRing::stop() {
    if (!ring) return;
    ring->ticker_.stop();
    ring->clock_.invalidate();
    ring->hide();
}

// Halfway through the duration this gives 0.5, which paintEvent turns into 2880 sixteenths of a
// degree, half the circle.
double TouchRing::progress() const {
    if (!clock_.isValid()) return 0.0;
    return std::clamp(double(clock_.elapsed()) / durationMs_, 0.0, 1.0);
}

void TouchRing::tick() {
    if (!clock_.isValid()) return;
    if (clock_.elapsed() >= ShowAfterMs && isHidden()) {
        show();
        raise(); // above the window's drawings
    }
    update();
}

void TouchRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(6, 6, 2 * Radius, 2 * Radius);
    // A pale track on any picture, and the blue part that fills it.
    p.setPen(QPen(QColor(255, 255, 255, 210), 10));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(circle);
    p.setPen(QPen(QColor(0, 0, 0, 60), 6));
    p.drawEllipse(circle);
    p.setPen(QPen(QColor(0, 84, 210), 6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // From twelve o'clock, clockwise.
    p.drawArc(circle, 90 * 16, -int(progress() * 360 * 16));
}

} // namespace kit
