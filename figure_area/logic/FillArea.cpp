/*
 * Adds up pixel heights over a range of samples and scales a rectangle by their ratio; fillColumns
 * reads the pixel rows, so plotGraphs must have filled them before.
 */
#include "figure_area/logic/FillArea.h"

#include "runtime/Exception.h"
#include "runtime/Round.h"

#include <cstdlib>

namespace figure_area {

ColumnSums fillColumns(const GraphSamples& s, IndexRange range, double rectTop, double rectBottom) {
    ColumnSums sums;
    const int column =
        roundPixel(kPixelsPerUnit * rectTop) - roundPixel(kPixelsPerUnit * rectBottom);
    // Both ends count, so 5000 to 6000 adds 1001 columns, while an empty range leaves both sums at
    // zero.
    for (int n = range.first; n <= range.last; ++n) {
        sums.rectPixels += column;
        sums.figurePixels += std::abs(s.py1[n] - s.py2[n]);
    }
    return sums;
}

double pixelRatio(double figure, double rect) {
    if (rect == 0) {
        if (figure == 0) throw runtime::InvalidFloatOperation();
        throw runtime::FloatDivideByZero();
    }
    return figure / rect;
}

double fillArea(const ColumnSums& sums, double rectWidth, double rectHeight) {
    return pixelRatio(sums.figurePixels, sums.rectPixels) * rectWidth * rectHeight;
}

} // namespace figure_area
