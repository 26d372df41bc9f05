#include "ui_kit/Shape.h"

#include "ui_kit/Chrome.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/Form.h"

#include <QPainter>
#include <cmath>

namespace kit {

Shape::Shape(QWidget* parent, const QString& name, int left, int top, int width, int height,
             ShapeKind kind)
    : QWidget(parent), Control(this), kind_(kind) {
    setObjectName(name);
    SetBounds(left, top, width, height);
}

void Shape::setPenColor(const QColor& c) {
    if (c != penColor_) penColor_ = c, Invalidate();
}
void Shape::setPenWidth(int w) {
    if (w != penWidth_) penWidth_ = w, Invalidate();
}
void Shape::setPenStyle(PenStyle s) {
    if (s != penStyle_) penStyle_ = s, Invalidate();
}
void Shape::setBrushColor(const QColor& c) {
    if (c != brushColor_) brushColor_ = c, Invalidate();
}
void Shape::setBrushStyle(BrushStyle s) {
    if (s != brushStyle_) brushStyle_ = s, Invalidate();
}

void Shape::resolutionChanged() {
    keepThinShown();
}

void Shape::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    keepThinShown(); // bounds set anew go back to one pixel
}

void Shape::keepThinShown() {
    const double s = shownScale(this);
    const int need = s < 1.0 ? int(std::ceil(1.0 / s - 1e-9)) : 1;
    QSize want(std::abs(Width()), std::abs(Height()));
    if (want.width() == 1) want.setWidth(need);
    if (want.height() == 1) want.setHeight(need);
    if (want != size()) withoutRepaint(this, [&] { resize(want); });
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int pw = std::max(1, penWidth_);
    const int lw = std::abs(Width()), lh = std::abs(Height());
    if (lw != width() || lh != height()) {
        // One layout pixel in a widget made thicker for a scaled-down window: a hairline (one
        // screen pixel) along the middle of the widget, which the scaled window always shows.
        p.setPen(QPen(penColor_, 0));
        const QPointF mid(width() / 2.0, height() / 2.0);
        if (lw <= 1)
            p.drawLine(QPointF(mid.x(), 0.25), QPointF(mid.x(), lh - 0.25));
        else
            p.drawLine(QPointF(0.25, mid.y()), QPointF(lw - 0.25, mid.y()));
        return;
    }
    // The figure's box: inset by half the pen so the outline stays inside the control.
    int x = pw / 2, y = pw / 2;
    int w = lw - pw + 1, h = lh - pw + 1;
    if (kind_ == ShapeKind::Square || kind_ == ShapeKind::RoundSquare ||
        kind_ == ShapeKind::Circle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    if (w <= 0 || h <= 0) return;
    const bool round = kind_ == ShapeKind::Circle || kind_ == ShapeKind::Ellipse;
    if ((w <= 1 || h <= 1) && penStyle_ != PenStyle::Clear) {
        // A pen as wide as the shape leaves only the pen: a filled dot or block.
        p.setPen(Qt::NoPen);
        p.setBrush(penColor_);
        p.setRenderHint(QPainter::Antialiasing, round);
        const QRect all = rect();
        if (round)
            p.drawEllipse(all);
        else
            p.fillRect(all, penColor_);
        return;
    }
    QPen pen(penColor_, pw);
    pen.setJoinStyle(Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dot) pen.setDashPattern({1.0, 1.0});
    if (penStyle_ == PenStyle::Dash) pen.setDashPattern({6.0, 2.0});
    if (penStyle_ == PenStyle::Clear) pen = Qt::NoPen;
    p.setPen(pen);
    p.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
    if (round) p.setRenderHint(QPainter::Antialiasing, pw > 2);
    // Outline centred on the box edge, one pixel inside the far edges.
    const QRectF box(x + (pw % 2 ? 0.0 : -0.5), y + (pw % 2 ? 0.0 : -0.5), w - 1, h - 1);
    switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        p.drawRect(box);
        break;
    case ShapeKind::RoundRect:
    case ShapeKind::RoundSquare: {
        const qreal r = std::min(w, h) / 4.0;
        p.drawRoundedRect(box, r, r);
        break;
    }
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        p.drawEllipse(box);
        break;
    }
}

} // namespace kit
