#pragma once
// How much a window must shrink to fit the free part of its screen, and the environment
// override that forces a scale.
#include <QRect>
#include <QSize>
#include <optional>

namespace kit {

// The frame the window manager adds around a bordered form (4 each side, 30 for the caption).
inline QSize frameOf(bool bordered) {
    return bordered ? QSize(8, 34) : QSize(0, 0);
}

// The largest scale, floored to 0.01 (never below 0.1, never above `most`), at which the
// client area scaled plus its frame (which does not scale) fits `available`:
// min(most, (free width - frame) / client width, (free height - frame) / client height).
// `available` is in the screen's device-independent pixels, so a high-density screen needs
// no factor of its own.
double fitScale(const QSize& client, const QSize& frame, const QSize& available, double most = 1.0);

// The scale of LESSON_SCALE (0.25 … 4, a point or a comma as decimal separator), if set
// and valid; an invalid value is said once on standard error and ignored.
std::optional<double> forcedScale();
// A forced scale kept to `fits`, the largest that fits the free area: a larger one would put
// the frame and the way out off the screen. Said once on standard error when it is cut.
double forcedScaleWithin(double forced, double fits);
// Reads a scale text as forcedScale does (for tests).
std::optional<double> parseScale(const QString& text);

// The scale that fills `available` with `logical` with its aspect kept (full screen).
double fillScale(const QSize& logical, const QSize& available);

// The top-left corner that keeps a window of `outer` size wholly on `area`, moved as little as
// it can be; a window larger than the area keeps its top-left corner (and caption) on it.
QPoint keptOnArea(const QPoint& topLeft, const QSize& outer, const QRect& area);

} // namespace kit
