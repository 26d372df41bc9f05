#include "ui_kit/FitScale.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {
constexpr double MinScale = 0.1;

double floorTo100th(double s) {
    return std::floor(s * 100.0 + 1e-9) / 100.0;
}
} // namespace

double fitScale(const QSize& client, const QSize& frame, const QSize& available) {
    if (client.isEmpty() || available.isEmpty()) return 1.0;
    const double s = std::min({1.0, double(available.width() - frame.width()) / client.width(),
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
    if (!ok || !(s >= 0.25 && s <= 4.0)) return std::nullopt;
    return s;
}

std::optional<double> forcedScale() {
    const QByteArray value = qgetenv("LESSON_SCALE");
    if (value.isEmpty()) return std::nullopt;
    return parseScale(QString::fromLocal8Bit(value));
}

} // namespace kit
