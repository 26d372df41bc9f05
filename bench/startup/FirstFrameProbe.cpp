// Preloaded into a program started by startup_frames.sh: prints the wall-clock time (ns) when
// the application object is made and when the first paint of a window has been delivered,
// with the window's size; 300 ms later the peak resident memory (kB), then ends the program.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long long wallNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (done_ || event->type() != QEvent::Paint || !receiver->isWidgetType()) return false;
        done_ = true;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        const QSize size = window->size();
        // Runs once the paint that is being delivered, and the flush after it, are over.
        QTimer::singleShot(0, [size] {
            std::printf("frame %lld size %d %d\n", wallNanoseconds(), size.width(), size.height());
            std::fflush(stdout);
            QTimer::singleShot(300, [] {
                std::printf("peak %ld\n", peakResidentKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
        return false;
    }

private:
    bool done_ = false;
};

void start() {
    std::printf("application %lld\n", wallNanoseconds());
    qApp->installEventFilter(new FirstPaint);
    QTimer::singleShot(30000, [] { std::_Exit(1); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
