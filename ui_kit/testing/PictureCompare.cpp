/*
 * Both functions first bring the two pictures to one 32-bit format, so pixels are compared by
 * colour and alpha and not by how a file stored them. Pictures of unequal size get no pixel count,
 * but a difference image can still be drawn of them.
 */
#include "ui_kit/testing/PictureCompare.h"

namespace kit::testing {

namespace {

QImage normalised(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

PictureDifference comparePictures(const QImage& rendered, const QImage& reference) {
    PictureDifference d;
    if (rendered.size() != reference.size()) {
        d.sizesDiffer = true;
        return d;
    }
    const QImage a = normalised(rendered), b = normalised(reference);
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] == rb[x]) continue;
            ++d.pixels;
            // The null box of the start adds nothing to the union: differences at (2, 3) and (5,
            // 4) give x 2..5, y 3..4.
            d.box |= QRect(x, y, 1, 1);
        }
    }
    return d;
}

QImage differenceImage(const QImage& rendered, const QImage& reference) {
    const QImage a = normalised(rendered), b = normalised(reference);
    QImage out(b.size().expandedTo(a.size()), QImage::Format_ARGB32);
    out.fill(Qt::white);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const bool inA = a.rect().contains(x, y), inB = b.rect().contains(x, y);
            if (inA && inB && a.pixel(x, y) == b.pixel(x, y)) {
                // Matching pixels stay within 192..255: black gives 192, white 192 + 63 = 255.
                const int grey = 192 + qGray(b.pixel(x, y)) / 4;
                out.setPixel(x, y, qRgb(grey, grey, grey));
            } else {
                out.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return out;
}

} // namespace kit::testing
