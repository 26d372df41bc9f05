#pragma once
// Walks both lens benches through the object constructions a teacher would show (a candle's
// real and virtual image, the segment with the ray joining an image point to its object point,
// the diverging bench with a finished segment) and hands each state to `save`.
#include <QString>
#include <QWidget>
#include <functional>

namespace lens_optics {

class Program;

void objectScreenshots(Program& program,
                       const std::function<void(QWidget&, const QString& state)>& save);

} // namespace lens_optics
