#pragma once
// Fitting the windows on small screens: the whole interface is scaled uniformly when the
// screen's available area is smaller than the program's largest window.
#include <QSize>

namespace kit {

// The suite's largest window, frame included.
inline constexpr QSize SuiteLargestWindow{1236, 894};

// 1 when the window fits; otherwise the largest factor (in steps of 0.05) at which it does.
// Sizes are in device-independent pixels, as the screen reports them.
double fitScale(const QSize& available, const QSize& largestWindow);

} // namespace kit
