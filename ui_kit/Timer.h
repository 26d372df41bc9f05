#pragma once
// A timer: interval in milliseconds, enabled flag, tick handler.
#include <QObject>
#include <QTimer>
#include <functional>

namespace kit {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled = false);

    int interval() const { return timer_.interval(); }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    std::function<void()> onTimer;

private:
    QTimer timer_;
    bool enabled_ = false;
};

} // namespace kit
