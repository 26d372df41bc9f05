#pragma once
// The sign of a long press: a ring under the finger that fills while the finger is held, so
// the pupil sees that holding does something and when it is done.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kit {

class TouchRing : public QWidget {
public:
    static constexpr const char* Name = "kitTouchRing";
    static constexpr int Radius = 36; // wider than a fingertip
    // A quick tap shows no ring: it appears once the finger has been held this long.
    static constexpr int ShowAfterMs = 150;

    // Starts the ring centred on a point of `window` (a form), full after `durationMs`.
    static void start(QWidget* window, const QPoint& centre, int durationMs);
    static void stop();
    static TouchRing* instance();
    // How full the ring is, 0 … 1.
    double progress() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    explicit TouchRing(QWidget* parent);
    void tick();

    QElapsedTimer clock_;
    QTimer ticker_;
    int durationMs_ = 1;
};

} // namespace kit
