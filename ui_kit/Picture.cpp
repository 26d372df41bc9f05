/*
 * Keeps one bitmap per control and paints it plain, stretched, mirrored or keyed transparent. SVG
 * pictures and step buttons are only noted when set; the first paint or the first call of canvas()
 * renders them through a shared cache, at the density they are shown at. Raster images are adopted
 * at once. Drawing on the bitmap sets drawnOn_, and from then on size and scale changes no longer
 * render the picture anew, which would wipe the drawing.
 */
#include "ui_kit/Picture.h"

#include "runtime/Exception.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/Fonts.h"
#include "ui_kit/Form.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kit {

namespace {
// Rendered pictures are shared: the same picture at the same size is rendered once. The cache
// is bounded by the pixels it keeps (about 64 MB; an entry costs its size in KB).
template <class Render> QImage cached(const QString& key, Render render) {
    // Costs are counted in KB, so the limit of 64 * 1024 is 64 MB.
    static QCache<QString, QImage> cache(64 * 1024);
    if (const QImage* hit = cache.object(key)) return *hit;
    QImage image = render();
    // The cache owns the inserted copy and may delete it at once when it costs more than the
    // limit, so the local image is returned and not the cached one. A 100 x 50 image of 4 bytes a
    // pixel costs 20000 / 1024 = 19; the minimum of 1 keeps tiny images from being free.
    cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

QString sizeKey(const QSize& size, qreal dpr) {
    return QString::number(size.width()) + 'x' + QString::number(size.height()) + '@' +
           QString::number(dpr);
}

// A transparent image of size × dpr pixels, painted antialiased in the size's own units. A
// painter applies an image's pixel ratio only when it is above 1, so below 1 (a window scaled
// down) the image is painted at ratio 1 and scaled by hand, and takes its ratio once painted.
template <class Paint> QImage paintedImage(const QSize& size, qreal dpr, Paint paint) {
    // The size is raised to 1 x 1 twice: before scaling for an empty control, after it for a side
    // that rounds to nothing. 10 x 1 at ratio 0.4 gives 4 x 0, then 4 x 1.
    QImage image((QSizeF(size.expandedTo(QSize(1, 1))) * dpr).toSize().expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr < 1 ? 1 : dpr);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image gets its final ratio.
        QPainter p(&image);
        if (dpr < 1) p.scale(dpr, dpr);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}
} // namespace

QImage renderSvg(const QString& path, const QSize& size, qreal dpr) {
    return cached("svg:" + path + '@' + sizeKey(size, dpr), [&] {
        QSvgRenderer renderer(path);
        return paintedImage(size, dpr, [&](QPainter& p) {
            // An SVG that cannot be loaded leaves the image transparent, and that blank is cached
            // like any other result.
            if (renderer.isValid()) renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        });
    });
}

QImage renderStepButton(const QSize& size, const QString& caption, qreal dpr) {
    return cached("step:" + caption + '@' + sizeKey(size, dpr), [&] {
        return paintedImage(size, dpr, [&](QPainter& p) {
            // Cutting 1 pixel at the left and top but 2 at the right and bottom leaves room for
            // the shadow, which is shifted by 1.5.
            const QRectF outer = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -2, -2);
            // A button 30 high has an outer height of 27 and a radius of 9; from 39 high the
            // radius stays at 12.
            const qreal radius = std::min(outer.height() / 3.0, 12.0);
            // Shadow, peach frame, white plate.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 50));
            p.drawRoundedRect(outer.translated(1.5, 1.5), radius, radius);
            QLinearGradient frame(outer.topLeft(), outer.bottomLeft());
            frame.setColorAt(0, QColor(255, 214, 170));
            frame.setColorAt(1, QColor(240, 170, 120));
            p.setBrush(frame);
            p.drawRoundedRect(outer, radius, radius);
            const QRectF plate = outer.adjusted(4, 4, -4, -4);
            p.setBrush(Qt::white);
            p.setPen(QPen(QColor(214, 140, 90), 1));
            p.drawRoundedRect(plate, radius * 0.6, radius * 0.6);
            // A third of the height, held between 10 and 15: 30 gives 10, 40 gives 13, 60 gives
            // 15.
            int px = std::clamp(size.height() / 3, 10, 15);
            QFont f = font("Tahoma", px, Bold);
            p.setPen(QColor(128, 0, 0));
            const QRectF textBox = plate.adjusted(4, 1, -4, -1);
            // Shrink the caption until it fits the plate.
            while (px > 8) {
                f.setPixelSize(px);
                const QRectF need = QFontMetricsF(f).boundingRect(
                    textBox, Qt::AlignCenter | Qt::TextWordWrap, caption);
                if (need.width() <= textBox.width() && need.height() <= textBox.height()) break;
                --px;
            }
            p.setFont(f);
            p.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, caption);
        });
    });
}

// The canvas reports changes through this callback, which is how the control learns that somebody
// drew on it.
Picture::Picture(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QWidget(parent), Control(this), canvas_([this](const QRect&) { bitmapChanged(); }) {
    setObjectName(name);
    SetBounds(left, top, width, height);
}

void Picture::bitmapChanged() {
    // Set before the visibility test, so that a drawing made while hidden is also kept from being
    // rendered over.
    drawnOn_ = true;
    if (!isVisible()) return; // a hidden picture repaints nothing until it is shown
    update();
    if (Form* f = form()) f->invalidateAll();
}

void Picture::adoptImage(QImage image) {
    // A render still pending from an earlier SVG or step button would replace the adopted image at
    // the next paint.
    svgPending_ = false;
    canvas_.setImage(std::move(image));
    keyedFor_ = -1;
    // The control takes the logical size: 800 x 600 pixels at ratio 2 make it 400 x 300.
    if (autoSize_ && !canvas_.isNull())
        SetBounds(Left(), Top(), canvas_.image().deviceIndependentSize().toSize().width(),
                  canvas_.image().deviceIndependentSize().toSize().height());
    Invalidate();
}

// The path is only stored here and not read, so a bad file raises nothing. The step caption must
// be cleared because ensureRendered prefers it to the path.
void Picture::loadSvg(const QString& path) {
    svgPath_ = path;
    stepCaption_.clear();
    drawnOn_ = false;
    canvas_.setImage(QImage());
    svgPending_ = true;
    Invalidate();
}

void Picture::ensureRendered() {
    if (!svgPending_) return;
    svgPending_ = false;
    // Absolute values, because an image cannot have the negative width or height that a mirrored
    // control may report.
    const QSize size(std::abs(Width()), std::abs(Height()));
    canvas_.setImage(stepCaption_.isEmpty() ? renderSvg(svgPath_, size, renderRatio())
                                            : renderStepButton(size, stepCaption_, renderRatio()));
    keyedFor_ = -1;
}

qreal Picture::renderRatio() const {
    // Rendered for the pixels it is shown on: a scaled-down window would otherwise shrink the
    // picture's one-pixel lines below a pixel.
    return devicePixelRatioF() * shownScale(this);
}

void Picture::resolutionChanged() {
    // Raster pictures have no source to render from, and drawn-on ones would lose their drawing.
    // For the others the old bitmap stays until the next paint replaces it.
    if (drawnOn_ || (svgPath_.isEmpty() && stepCaption_.isEmpty())) return;
    svgPending_ = true;
    update();
}

// A vector picture is rendered again at ratio 1, which is sharper than scaling it; a raster one is
// resampled. A 100 x 50 control at ratio 2 goes from 200 x 100 pixels to 100 x 50.
void Picture::toLayoutPixels() {
    if (canvas_.isNull() || canvas_.image().devicePixelRatio() == 1.0) return;
    const QSize logical(std::abs(Width()), std::abs(Height()));
    if (!svgPath_.isEmpty())
        canvas_.setImage(renderSvg(svgPath_, logical));
    else if (!stepCaption_.isEmpty())
        canvas_.setImage(renderStepButton(logical, stepCaption_));
    else {
        QImage one = canvas_.image().scaled(canvas_.image().deviceIndependentSize().toSize(),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The scaled copy can carry over the old ratio, which would make it show smaller than the
        // layout size.
        one.setDevicePixelRatio(1.0);
        canvas_.setImage(one);
    }
    keyedFor_ = -1;
}

void Picture::loadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString full = QFileInfo(path).absoluteFilePath();
        throw runtime::Exception("Cannot open file \"" + full.toStdString() + "\". " +
                                 file.errorString().toStdString());
    }
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull())
        throw runtime::Exception("Bitmap image is not valid: \"" +
                                 QFileInfo(path).absoluteFilePath().toStdString() + "\"");
    // No member is touched before this point, so both exceptions above leave the current picture
    // intact.
    svgPath_.clear();
    stepCaption_.clear();
    drawnOn_ = false;
    adoptImage(std::move(image));
}

void Picture::setImage(const QImage& image) {
    svgPath_.clear();
    stepCaption_.clear();
    drawnOn_ = false;
    adoptImage(image);
}

void Picture::clearPicture() {
    // hasPicture() also counts a pending render, so the flag must go along with the bitmap.
    svgPending_ = false;
    svgPath_.clear();
    stepCaption_.clear();
    canvas_.setImage(QImage());
    Invalidate();
}

void Picture::setStepButton(const QString& caption) {
    svgPath_.clear();
    stepCaption_ = caption;
    drawnOn_ = false;
    canvas_.setImage(QImage());
    svgPending_ = true; // rendered when first shown, like the vector pictures
    Invalidate();
}

void Picture::setStretch(bool v) {
    if (v != stretch_) stretch_ = v, Invalidate();
}
void Picture::setProportional(bool v) {
    if (v != proportional_) proportional_ = v, Invalidate();
}
void Picture::setAutoSize(bool v) {
    autoSize_ = v;
    if (v && !svgPending_ && !canvas_.isNull())
        SetBounds(Left(), Top(), canvas_.image().width(), canvas_.image().height());
}
void Picture::setTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

Canvas& Picture::canvas() {
    // The order matters: a render left pending would overwrite the caller's drawing at the next
    // paint, and the change to layout pixels needs the rendered bitmap. Only if there is still
    // none is a blank one made.
    ensureRendered();
    toLayoutPixels();
    if (canvas_.isNull()) {
        canvas_.resize(QSize(std::abs(Width()), std::abs(Height())), Qt::transparent);
        keyedFor_ = -1;
    }
    return canvas_;
}

void Picture::boundsChanged() {
    // Vector pictures are rendered anew at the new size while nothing was drawn into them.
    if (svgPending_ || drawnOn_ || stretch_ == false) return;
    const QSize want(std::abs(Width()), std::abs(Height()));
    if (want.isEmpty() || canvas_.isNull() || canvas_.image().size() == want) return;
    // A raster picture matches neither branch: it keeps its bitmap, and paintEvent stretches it.
    if (!svgPath_.isEmpty())
        canvas_.setImage(renderSvg(svgPath_, want, renderRatio()));
    else if (!stepCaption_.isEmpty())
        canvas_.setImage(renderStepButton(want, stepCaption_, renderRatio()));
}

// Needs a bitmap that is not null; paintEvent checks that first.
QImage Picture::keyedImage() {
    // A raster picture without its own alpha becomes transparent where it has the colour
    // of its bottom-left pixel.
    QImage& image = canvas_.image();
    if (image.hasAlphaChannel() && image.pixelColor(0, image.height() - 1).alpha() < 255)
        return image;
    // The cache key changes when the image's pixels do, so the keyed copy is rebuilt after drawing
    // and otherwise reused from paint to paint.
    if (keyedFor_ != image.cacheKey() || keyed_.isNull()) {
        const QRgb key = image.pixel(0, image.height() - 1);
        // In this format a row holds plain QRgb values, which can be compared with the key
        // directly. The match is exact: a colour one step off stays opaque.
        keyed_ = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < keyed_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(keyed_.scanLine(y));
            for (int x = 0; x < keyed_.width(); ++x)
                if (row[x] == key) row[x] = 0;
        }
        keyedFor_ = image.cacheKey();
    }
    return keyed_;
}

void Picture::paintEvent(QPaintEvent*) {
    ensureRendered();
    if (canvas_.isNull()) return;
    QPainter p(this);
    if (mirroredX() || mirroredY()) {
        // Moving the origin to the far edge before flipping keeps the picture inside the control:
        // at width 100, x = 10 lands on 90.
        p.translate(mirroredX() ? width() : 0, mirroredY() ? height() : 0);
        p.scale(mirroredX() ? -1 : 1, mirroredY() ? -1 : 1);
    }
    const QImage image = transparent_ ? keyedImage() : canvas_.image();
    QRect target(QPoint(0, 0), image.deviceIndependentSize().toSize());
    if (stretch_) {
        target = rect();
        if (proportional_) {
            // A 200 x 100 picture in a 100 x 100 control becomes 100 x 50, placed at (0, 25).
            QSize s = image.deviceIndependentSize().toSize().scaled(size(), Qt::KeepAspectRatio);
            target = QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
        }
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretch_ || isScaledPainter(p));
    p.drawImage(target, image);
}

} // namespace kit
