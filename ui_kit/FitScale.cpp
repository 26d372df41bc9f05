/*
 * Works out the scale for showing a window and the corner that keeps it on screen. Fitted and
 * filling scales share one rounding and one lower limit, while a scale from the environment is
 * parsed, range-checked and then cut to what fits. Only the two once-per-run warning flags outlast
 * a call.
 */
#include "ui_kit/FitScale.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace kit {

namespace {
constexpr double MinScale = 0.1;

// The small addend offsets binary error: 0.29 * 100 comes out just under 29 and would otherwise
// floor to 0.28.
double floorTo100th(double s) {
    return std::floor(s * 100.0 + 1e-9) / 100.0;
}
} // namespace

double fitScale(const QSize& client, const QSize& frame, const QSize& available, double most) {
    if (client.isEmpty() || available.isEmpty()) return 1.0;
    // Client 1000x700, frame 8x34, free 1024x600: the height gives 566 / 700 = 0.808, so the
    // result is 0.80. A frame larger than the free area makes a quotient negative, and MinScale
    // takes over.
    const double s = std::min({most, double(available.width() - frame.width()) / client.width(),
                               double(available.height() - frame.height()) / client.height()});
    return std::max(MinScale, floorTo100th(s));
}

double fillScale(const QSize& logical, const QSize& available) {
    if (logical.isEmpty() || available.isEmpty()) return 1.0;
    const double s = std::min(double(available.width()) / logical.width(),
                              double(available.height()) / logical.height());
    return std::max(MinScale, floorTo100th(s));
}

std::optional<double> parseScale(const QString& text) {
    QString t = text.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double s = t.toDouble(&ok);
    // The negated range also rejects NaN, for which both comparisons are false.
    if (!ok || !(s >= 0.25 && s <= 4.0)) return std::nullopt;
    return s;
}

std::optional<double> forcedScale() {
    const QByteArray value = qgetenv("LESSON_SCALE");
    if (value.isEmpty()) return std::nullopt;
    const std::optional<double> s = parseScale(QString::fromLocal8Bit(value));
    static bool told = false;
    if (!s && !std::exchange(told, true))
        std::fprintf(stderr,
                     "LESSON_SCALE=%s: масштаб задаётся числом от 0,25 до 4; значение не учтено.\n",
                     value.constData());
    return s;
}

double forcedScaleWithin(double forced, double fits) {
    if (forced <= fits) return forced;
    static bool told = false;
    if (!std::exchange(told, true))
        std::fprintf(stderr,
                     "LESSON_SCALE=%s: окно в этом масштабе не помещается на экран; взят "
                     "наибольший, что помещается: %s.\n",
                     qgetenv("LESSON_SCALE").constData(),
                     QString::number(fits, 'f', 2).replace('.', ',').toUtf8().constData());
    return fits;
}

QPoint keptOnArea(const QPoint& topLeft, const QSize& outer, const QRect& area) {
    // right() is left + width - 1, hence the + 1. The inner max keeps clamp's upper bound from
    // falling below its lower one, which clamp requires.
    return {std::clamp(topLeft.x(), area.left(),
                       std::max(area.left(), area.right() + 1 - outer.width())),
            std::clamp(topLeft.y(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - outer.height()))};
}

} // namespace kit
