/*
 * Wraps a QTimer whose ticks run onTimer through guarded when a handler is set; enabled_ holds the
 * requested state, so enabling with a zero interval leaves the timer stopped.
 */
#include "ui_kit/Timer.h"

#include "ui_kit/Application.h"

namespace kit {

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled) : QObject(parent) {
    setObjectName(name);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer) guarded(onTimer);
    });
    setEnabled(enabled);
}

void Timer::setInterval(int ms) {
    timer_.setInterval(ms);
    if (enabled_) timer_.start();
}

void Timer::setEnabled(bool v) {
    enabled_ = v;
    if (v && timer_.interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

} // namespace kit
