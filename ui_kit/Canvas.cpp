/*
 * Draws on an image through a painter that is opened at the first drawing and kept open for the
 * following ones. The setters only store pen, brush and font and raise a flag; `painter()` applies
 * them before the next drawing. Code that reads, writes or replaces the image directly must call
 * `endPainting` first. Drawings report the rectangle they touched to the callback, while `clear`
 * reports nothing. Erasing copies pixels back from the image as given, or from the fill colour.
 */
#include "ui_kit/Canvas.h"

#include <QFontMetrics>
#include <algorithm>

namespace kit {

Canvas::Canvas(std::function<void(const QRect&)> changed) : changed_(std::move(changed)) {}

Canvas::~Canvas() {
    endPainting();
}

QImage& Canvas::image() {
    endPainting();
    return image_;
}

void Canvas::setImage(QImage image) {
    endPainting();
    image_ = std::move(image);
    // One fixed format lets `restorePixel` copy stored values and `eraseLine` read rows as 32-bit
    // pixels without conversion.
    if (!image_.isNull() && image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ground_ = image_; // shared until the first drawing
    groundFill_ = Qt::transparent;
}

void Canvas::resize(const QSize& size, const QColor& fill) {
    endPainting();
    // A side of zero would give a null image, on which the drawing methods do nothing, so 0 by 40
    // becomes 1 by 40.
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image_.fill(fill);
    // With no ground image, `restorePixel` falls back to the fill for every pixel.
    ground_ = QImage();
    groundFill_ = fill;
}

void Canvas::endPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter& Canvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        if (!clip_.isEmpty()) painter_->setClipRegion(clip_);
        // A new painter starts with default settings, so the stored pen, brush and font must be
        // applied again.
        penDirty_ = true;
    }
    if (penDirty_) applyPen();
    return *painter_;
}

void Canvas::applyPen() {
    penDirty_ = false;
    if (penStyle_ == PenStyle::Clear) {
        painter_->setPen(Qt::NoPen);
    } else {
        QPen pen(penColor_, std::max(1, penWidth_));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (penStyle_ == PenStyle::Dot) {
            pen.setCapStyle(Qt::FlatCap);
            // Dash lengths count in pen widths: at width 2 the pattern {6, 2} gives 12 pixels
            // drawn and 4 left out. The flat caps matter, since round ones would reach into the
            // gaps.
            pen.setDashPattern({1.0, 1.0});
        } else if (penStyle_ == PenStyle::Dash) {
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({6.0, 2.0});
        }
        painter_->setPen(pen);
    }
    if (brushStyle_ == BrushStyle::Solid)
        painter_->setBrush(brushColor_);
    else
        painter_->setBrush(Qt::NoBrush);
    painter_->setFont(font_);
}

void Canvas::setPenColor(const QColor& c) {
    // While erasing, even an unchanged colour must pass, as choosing a colour is what ends the
    // erase pen.
    if (c != penColor_ || erasing_) penColor_ = c, erasing_ = false, penDirty_ = true;
}
void Canvas::setErasePen() {
    if (!erasing_) erasing_ = true, penDirty_ = true;
}
void Canvas::setClip(const QRegion& r) {
    if (r == clip_) return;
    clip_ = r;
    if (painter_) {
        // An empty clip region would make the painter draw nothing, whereas here it means no clip,
        // so clipping is switched off instead.
        if (clip_.isEmpty())
            painter_->setClipping(false);
        else
            painter_->setClipRegion(clip_);
    }
}

// Direct pixel writes bypass the painter and its clipping, so they need this test.
bool Canvas::inside(int x, int y) const {
    return image_.rect().contains(x, y) && (clip_.isEmpty() || clip_.contains(QPoint(x, y)));
}
void Canvas::setPenWidth(int w) {
    if (w != penWidth_) penWidth_ = w, penDirty_ = true;
}
void Canvas::setPenStyle(PenStyle s) {
    if (s != penStyle_) penStyle_ = s, penDirty_ = true;
}
void Canvas::setBrushColor(const QColor& c) {
    if (c != brushColor_) brushColor_ = c, penDirty_ = true;
}
void Canvas::setBrushStyle(BrushStyle s) {
    if (s != brushStyle_) brushStyle_ = s, penDirty_ = true;
}
void Canvas::setFont(const QFont& f) {
    font_ = f;
    penDirty_ = true;
}
void Canvas::setFontColor(const QColor& c) {
    fontColor_ = c;
}

void Canvas::touched(const QRect& r) {
    if (changed_) changed_(r);
}

QRect Canvas::penBounds(int x1, int y1, int x2, int y2) const {
    // Half the pen width plus two spare pixels: width 5 gives 4, so a line from (10, 10) to (20,
    // 10) reports (6, 6) to (24, 14).
    const int m = std::max(1, penWidth_) / 2 + 2;
    return QRect(QPoint(std::min(x1, x2) - m, std::min(y1, y2) - m),
                 QPoint(std::max(x1, x2) + m, std::max(y1, y2) + m));
}

void Canvas::moveTo(int x, int y) {
    penPos_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y) {
    line(penPos_.x(), penPos_.y(), x, y);
    penPos_ = QPoint(x, y);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    // A clear pen draws nothing here, but `lineTo` still moves the pen position.
    if (image_.isNull() || penStyle_ == PenStyle::Clear) return;
    if (erasing_) return eraseLine(x1, y1, x2, y2);
    QPainter& p = painter();
    if (x1 == x2 && y1 == y2 && penWidth_ > 1) {
        // A zero-length wide line is a round dot of the pen's width, as tall as it is wide:
        // the pixels of a w × w box whose centres lie within w/2 of the box's centre, row by
        // row (the rasterised ellipse of an even box comes out a pixel short).
        const int w = penWidth_;
        const int left = x1 - w / 2, top = y1 - w / 2;
        const double r = w / 2.0;
        // For w = 4 the radius is 2. In the top row dy is -1.5, the first pixel's squared distance
        // is 4.5 > 4 and the second's is 2.5, so the row loses one pixel at each end. The four
        // rows are 2, 4, 4 and 2 pixels wide.
        for (int j = 0; j < w; ++j) {
            const double dy = j + 0.5 - r;
            int i = 0;
            while (i < w && (i + 0.5 - r) * (i + 0.5 - r) + dy * dy > r * r)
                ++i;
            if (i < w - i) p.fillRect(QRect(left + i, top + j, w - 2 * i, 1), penColor_);
        }
    } else {
        p.drawLine(x1, y1, x2, y2);
    }
    touched(penBounds(x1, y1, x2, y2));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (image_.isNull()) return;
    // A QRect built from two points includes both, hence the minus one: 0 to 10 gives ten pixels.
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    painter().drawEllipse(box);
    touched(penBounds(x1, y1, x2, y2));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (image_.isNull()) return;
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    QPainter& p = painter();
    if (brushStyle_ == BrushStyle::Solid) p.fillRect(box, brushColor_);
    if (penStyle_ != PenStyle::Clear) {
        // Saving and restoring keeps the mitred pen and empty brush out of later drawings; the
        // flag is already down, so nothing would reapply the usual ones.
        p.save();
        p.setBrush(Qt::NoBrush);
        QPen pen = p.pen();
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        const int w = std::max(1, penWidth_);
        // The outline moves in by w/2 - 0.5, so a wide pen thickens inwards: 0 for width 1, 2 for
        // width 5.
        p.drawRect(
            QRectF(box).adjusted(w / 2.0 - 0.5, w / 2.0 - 0.5, -(w / 2.0 - 0.5), -(w / 2.0 - 0.5)));
        p.restore();
    }
    touched(penBounds(x1, y1, x2, y2));
}

void Canvas::fillRect(const QRect& r, const QColor& c) {
    if (image_.isNull()) return;
    painter().fillRect(r, c);
    touched(r);
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (image_.isNull()) return;
    QPainter& p = painter();
    const QFontMetrics fm(font_);
    const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    if (brushStyle_ == BrushStyle::Solid) p.fillRect(box, brushColor_);
    p.save();
    p.setPen(fontColor_);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
    // Text moves the pen position to its right edge, so a following `lineTo` starts there.
    penPos_ = QPoint(x + box.width(), y);
    touched(box);
}

void Canvas::setPixel(int x, int y, const QColor& c) {
    if (image_.isNull() || !inside(x, y)) return;
    endPainting();
    image_.setPixelColor(x, y, c);
    touched(QRect(x, y, 1, 1));
}

void Canvas::restorePixel(int x, int y) {
    // Both images are premultiplied ARGB, so the stored value is copied as it is.
    const bool fromGround = !ground_.isNull() && ground_.rect().contains(x, y);
    // The fill is stored unpremultiplied and must be converted before a raw write: red 255 at
    // alpha 128 is stored as 128. Callers have already ended the painter and checked the position.
    image_.setPixel(x, y, fromGround ? ground_.pixel(x, y) : qPremultiply(groundFill_.rgba()));
}

void Canvas::erasePixel(int x, int y) {
    if (image_.isNull() || !inside(x, y)) return;
    endPainting();
    restorePixel(x, y);
    touched(QRect(x, y, 1, 1));
}

void Canvas::eraseLine(int x1, int y1, int x2, int y2) {
    // The line is drawn with the same pen on a mask, so the erase covers exactly the pixels a
    // coloured line would; those pixels get back what lies beneath.
    QRect area = penBounds(x1, y1, x2, y2) & image_.rect();
    if (!clip_.isEmpty()) area &= clip_.boundingRect();
    if (area.isEmpty()) return;
    // The mask is a canvas with a normal pen, so its `line` draws instead of calling back into
    // this method.
    Canvas mask;
    mask.resize(area.size(), Qt::transparent);
    mask.setPenColor(Qt::black);
    mask.setPenWidth(penWidth_);
    mask.setPenStyle(penStyle_);
    // The mask covers only `area`, so the line is shifted to match: x1 = 50 with the area starting
    // at 46 becomes 4.
    mask.line(x1 - area.left(), y1 - area.top(), x2 - area.left(), y2 - area.top());
    const QImage& covered = mask.image();
    endPainting();
    for (int y = 0; y < covered.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(covered.constScanLine(y));
        for (int x = 0; x < covered.width(); ++x)
            if (qAlpha(row[x]) != 0 && inside(area.left() + x, area.top() + y))
                restorePixel(area.left() + x, area.top() + y);
    }
    touched(area);
}

QColor Canvas::pixel(int x, int y) {
    endPainting();
    // Outside the image the result is an invalid colour, which callers can tell by `isValid()`.
    if (image_.isNull() || !image_.rect().contains(x, y)) return QColor();
    return image_.pixelColor(x, y);
}

void Canvas::clear(const QRegion& region) {
    if (image_.isNull() || region.isEmpty()) return;
    QPainter& p = painter();
    p.save();
    p.setClipping(false); // a repaint clears its whole region, whatever the drawings' clip
    // Filling with a transparent colour in the normal mode would leave the pixels as they are;
    // this mode sets them to zero.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& r : region)
        p.fillRect(r, Qt::transparent);
    p.restore();
}

} // namespace kit
