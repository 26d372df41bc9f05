#pragma once
// Area by filling: the rectangle and the figure painted column by column; the painted
// pixels of both scale the rectangle's area.
#include "figure_area/logic/Hatching.h"
#include "figure_area/logic/Sampling.h"

namespace figure_area {

struct ColumnSums {
    double rectPixels = 0;
    double figurePixels = 0;
};

// Columns of the samples in `range`: the rectangle's column is round(50·top) −
// round(50·bottom) pixels, the figure's the distance between the two graph pixels.
ColumnSums fillColumns(const GraphSamples& s, IndexRange range, double rectTop, double rectBottom);

// figure ÷ rectangle, raising the platform's errors for an empty rectangle (0 ÷ 0 is an
// invalid operation, a positive count ÷ 0 a division by zero).
double pixelRatio(double figure, double rect);

// FigurePixels ÷ RectPixels × width × height.
double fillArea(const ColumnSums& sums, double rectWidth, double rectHeight);

} // namespace figure_area
