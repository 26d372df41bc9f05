#include "bench/BenchMain.h"
// The oscilloscope's sweeps offscreen: the knob-position sweep at frequency 8 and the
// frequency-slider sweep at 171 periods (about 213 000 segments, an event pass after each),
// beside the same segments drawn straight onto an image with QPainter.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace oscilloscope_sim;

namespace {

TForm1* form = nullptr;

void BM_KnobSweepAt8(benchmark::State& state) {
    for (auto _ : state)
        form->KnobLabelClick(8);
    state.counters["segments"] =
        static_cast<double>(tracePoints({8, 80, 0.005}, form->screenLine()).size());
}
BENCHMARK(BM_KnobSweepAt8)->Unit(benchmark::kMillisecond);

void BM_FrequencySliderSweepAt171(benchmark::State& state) {
    form->Image7MouseDown(7, 4); // the frequency slider to its right end
    form->Image7MouseMove(7 + 1000, 4);
    for (auto _ : state)
        form->Image7MouseUp();
    state.counters["segments"] =
        static_cast<double>(tracePoints({171, 80, 0.005}, form->screenLine()).size());
}
BENCHMARK(BM_FrequencySliderSweepAt171)->Unit(benchmark::kMillisecond);

// The same segments, pen and image size, with nothing else.
void paintDirect(benchmark::State& state, int frequency) {
    const auto points = tracePoints({frequency, 80, 0.005}, {900, 225, 214});
    QImage image(1226, 812, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter p(&image);
        QPen pen(Qt::white, 3);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        PixelPoint from{900, 214};
        for (const PixelPoint& to : points) {
            p.drawLine(from.x, from.y, to.x, to.y);
            from = to;
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = static_cast<double>(points.size());
}
void BM_QPainterSameSegmentsAt8(benchmark::State& state) {
    paintDirect(state, 8);
}
void BM_QPainterSameSegmentsAt171(benchmark::State& state) {
    paintDirect(state, 171);
}
BENCHMARK(BM_QPainterSameSegmentsAt8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSameSegmentsAt171)->Unit(benchmark::kMillisecond);

} // namespace

bench::Release bench::prepare() {
    auto program = std::make_shared<Program>();
    program->show();
    form = program->form1();
    QCoreApplication::processEvents();
    // Powered, the colour slider pressed once, gain 40: the sweeps draw full sines.
    form->ImagVyklClick();
    form->Image8MouseDown(7, 4);
    form->Image8MouseUp();
    form->Image9MouseDown(7, 4); // the gain slider to its right end
    form->Image9MouseMove(7 + 1000, 4);
    form->Image9MouseUp();
    QCoreApplication::processEvents();
    return [program]() mutable { program.reset(); };
}
