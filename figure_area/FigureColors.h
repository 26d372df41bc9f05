#pragma once
// Named colours the window uses that the kit's table leaves out.
#include <QColor>

namespace figure_area::colors {

// The ground of the axes picture: erasing a stroke with it leaves the picture clean.
inline const QColor clActiveBorder{212, 207, 201};
inline const QColor clMenuBar{240, 240, 240};

} // namespace figure_area::colors
