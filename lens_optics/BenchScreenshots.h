#pragma once
// The lens benches' states a teacher would want to see, walked by calling their handlers:
// the converging construction, its images menu, a real and a virtual image of a point, and
// the diverging bench at its images menu. `save` receives each window and the state's name.
#include "lens_optics/Program.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace lens_optics {

using SaveScreenshot = std::function<void(QWidget& window, const QString& state)>;

void saveBenchScreenshots(Program& program, const SaveScreenshot& save);

} // namespace lens_optics
