/*
 * Flushes the forms' overlays, then blocks the calling thread for the scaled time: 200 ms at scale
 * 0.5 sleeps 100, at 0 not at all.
 */
#include "ui_kit/Pause.h"

#include "ui_kit/Form.h"

#include <QApplication>
#include <chrono>
#include <thread>

namespace kit {

namespace {
double& scale() {
    static double s = 1.0;
    return s;
}
} // namespace

void setPauseScale(double s) {
    scale() = s < 0 ? 0 : s;
}
double pauseScale() {
    return scale();
}

void pause(int ms) {
    Form::flushAllOverlays();
    const double wait = ms * scale();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
}

} // namespace kit
