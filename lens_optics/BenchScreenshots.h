#pragma once
// The lens benches' states a teacher would want to see, walked by calling their handlers:
// the converging construction, its images menu, a real and a virtual image of a point, and
// the diverging bench at its images menu. `save` receives each window and the state's name.
#include "lens_optics/Program.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>

namespace lens_optics {

// A control of a window, reached as outside tools reach it: by its objectName.
template <class T> T& controlOf(QWidget& window, const char* name) {
    T* c = window.findChild<T*>(QString::fromLatin1(name));
    if (!c) throw std::logic_error(std::string("no control ") + name);
    return *c;
}

using SaveScreenshot = std::function<void(QWidget& window, const QString& state)>;

void saveBenchScreenshots(Program& program, const SaveScreenshot& save);

} // namespace lens_optics
