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

// The largest scale, floored to 0.01 (never below 0.1, never above 1), at which the client
// area scaled plus its frame (which does not scale) fits `available`:
// min(1, (free width - frame) / client width, (free height - frame) / client height).
// `available` is in the screen's device-independent pixels, so a high-density screen needs
// no factor of its own.
double fitScale(const QSize& client, const QSize& frame, const QSize& available);

// The scale of LESSON_SCALE (0.25 … 4, a point or a comma as decimal separator), if set
// and valid.
std::optional<double> forcedScale();
// Reads a scale text as forcedScale does (for tests).
std::optional<double> parseScale(const QString& text);

// The scale that fills `available` with `logical` with its aspect kept (full screen).
double fillScale(const QSize& logical, const QSize& available);

} // namespace kit
