// Part of window class TForm1.
// The trace sweep on the oscilloscope screen, the screen flag and its refresh. Sweeps draw
// on the window surface and let the window process its messages after every segment.
#include "oscilloscope_sim/windows/BenchWindow.h"

#include "runtime/Round.h"

namespace oscilloscope_sim {

ScreenLine TForm1::screenLine() const {
    return {scope.Image5->Left(), scope.Image5->Width(), ScreenCenterY};
}

void TForm1::traceSweep(const TraceSweep& t) {
    const TraceShape shape{t.frequency, t.amplitude, t.step, t.offset, t.margin, t.inverted};
    SweepRequest r =
        traceRequest(shape, screenLine(), Rgb{t.colour.red(), t.colour.green(), t.colour.blue()},
                     t.penWidth, t.delayMs);
    r.afterSegment = t.afterSegment;
    runSweep(std::move(r));
}

void TForm1::runSweep(SweepRequest r) {
    sweeps_.run(std::move(r));
}

void TForm1::setScreenFlag(bool flag) {
    scope.Image5->setTransparent(flag);
}

void TForm1::refreshScreen() {
    setScreenFlag(true);
    setScreenFlag(false);
}

void TForm1::computeScreenCenter() {
    ScreenCenterX = scope.Image5->Left() + runtime::Round(scope.Image5->Width() / 2.0);
    ScreenCenterY = scope.Image5->Top() + runtime::Round(scope.Image5->Height() / 2.0);
}

void TForm1::setPen(const Rgb& colour, int width) {
    firstSegment_ = true;
    canvas().setPenColor(QColor(colour.red, colour.green, colour.blue));
    canvas().setPenWidth(width);
}

void TForm1::moveTo(int x, int y) {
    canvas().moveTo(x, y);
}

void TForm1::lineTo(int x, int y) {
    // A screen that is off shows nothing: the sweep still runs (phase, displays, pen
    // position) but draws neither on the grey cover nor, before the first power-on, along
    // the window's top edge. A sweep running when the screen goes off stops drawing.
    if (!PowerOn) return canvas().moveTo(x, y);
    // Most steps of a dense sweep stay on the same pixel: the round end of the line before
    // already covers that dot, and the next line starts there, so it is not drawn again.
    if (canvas().penPos() == QPoint(x, y) && !firstSegment_) return;
    firstSegment_ = false;
    canvas().lineTo(x, y);
}

void TForm1::pause(int ms) {
    kit::pause(ms);
}

void TForm1::yield() {
    // The window's posted events (pending clears and repaints, queued pointer events) run
    // after every segment; the platform's input queue is read at least once a millisecond,
    // which keeps a sweep of 200 000 segments near the cost of its drawing.
    processPostedMessages();
    if (!sinceInput_.isValid() || sinceInput_.nsecsElapsed() >= 1'000'000) {
        sinceInput_.start();
        processMessages();
    }
}

} // namespace oscilloscope_sim
