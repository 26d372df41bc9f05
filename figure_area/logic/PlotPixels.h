#pragma once
// The window's plot transform: the shared one, at its two origins.
#include "graph_common/PlotTransform.h"

namespace figure_area {

using graph_common::kPixelsPerUnit;
using graph_common::roundPixel;
using PlotOrigin = graph_common::PlotTransform;

// While the first formula is typed, and while plotting.
inline constexpr PlotOrigin kEntryOrigin{818, 378};
inline constexpr PlotOrigin kPlotOrigin{830, 252};

} // namespace figure_area
