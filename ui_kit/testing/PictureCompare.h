#pragma once
// Compares a rendered picture with its reference, pixel by pixel, and draws where they differ.
#include <QImage>
#include <QRect>

namespace kit::testing {

struct PictureDifference {
    bool sizesDiffer = false;
    qint64 pixels = 0; // pixels whose colour (alpha included) is not the reference's
    QRect box;         // the smallest rectangle holding them
};

PictureDifference comparePictures(const QImage& rendered, const QImage& reference);

// The reference faded to light grey with every differing pixel in red, for review.
QImage differenceImage(const QImage& rendered, const QImage& reference);

} // namespace kit::testing
