// The experiments' redraws offscreen, each beside the same segments drawn straight onto an
// image with QPainter: the generator's knob releases (Y1 trace, X figure, diode and bridge
// displays with their masks), the lamp circuit's live slider (three traces) and live knob.
#include "bench/BenchMain.h"
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/logic/Generator.h"
#include "oscilloscope_sim/logic/LampCircuit.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace oscilloscope_sim;

namespace {

constexpr int Internal = 8;    // internal frequency of every display
constexpr int Generator = 201; // generator frequency at the knob's right end
const ScreenLine screen{900, 225, 214};

std::unique_ptr<Program> program;
TForm1* form = nullptr;

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A fresh bench: oscilloscope on, gain 40, `Internal` periods on the screen.
TForm1& freshBench() {
    program = std::make_unique<Program>();
    program->show();
    form = program->form1();
    settle();
    form->ImagVyklClick();
    form->Image8MouseDown(7, 4);
    form->Image8MouseUp();
    form->Image9MouseDown(7, 4);
    form->Image9MouseMove(47, 4);
    form->Image9MouseUp();
    form->KnobLabelClick(Internal);
    settle();
    return *form;
}

// The idle knob dragged to the left end of its track, then on to the frequency.
void generatorAt(TForm1& f, int frequency) {
    f.Image59MouseDown(8, 8);
    f.Image59MouseMove(8 - 1000, 8);
    f.Image59MouseMove(8 + frequency - 1, 8);
    f.Image59MouseUp();
}

using Polyline = std::vector<PixelPoint>;

// The bare cost: the same polylines, pen and image size, with nothing else.
void paintDirect(benchmark::State& state, const std::vector<Polyline>& lines, PixelPoint start) {
    QImage image(1226, 812, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    size_t segments = 0;
    for (const Polyline& l : lines)
        segments += l.size();
    for (auto _ : state) {
        QPainter p(&image);
        QPen pen(Qt::white, 3);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        for (const Polyline& l : lines) {
            PixelPoint from = start;
            for (const PixelPoint& to : l) {
                p.drawLine(from.x, from.y, to.x, to.y);
                from = to;
            }
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = static_cast<double>(segments);
}

// ---- generator alone on Y1: knob release ----

void BM_Y1KnobRelease(benchmark::State& state) {
    TForm1& f = freshBench();
    f.Image50Click();
    generatorAt(f, Generator);
    for (auto _ : state)
        f.Image4MouseUp();
}
void BM_Y1KnobRelease_QPainter(benchmark::State& state) {
    paintDirect(state, {tracePoints(generatorY1Trace(Generator, 40, Y1Start::Knob), screen)},
                {900, 214});
}

// ---- generator alone on X: knob release draws the figure ----

void BM_XKnobRelease(benchmark::State& state) {
    TForm1& f = freshBench();
    f.Image50Click();
    generatorAt(f, Generator);
    for (auto _ : state)
        f.Image45MouseUp();
}
void BM_XKnobRelease_QPainter(benchmark::State& state) {
    paintDirect(state, {xFigurePoints({Internal, Generator, 40})}, {1012, 214});
}

// ---- diode and bridge: knob release draws the display and shows the masks ----

void rectifiedBench(TForm1& f, void (TForm1::*rectifierTool)()) {
    f.Image50Click();
    f.Image69Click();
    f.Image73Click();
    (f.*rectifierTool)();
    settle();
}

std::vector<Polyline> rectifiedLines(Rectifier r) {
    std::vector<Polyline> lines;
    for (const TraceShape& t : rectifiedTraces(r, Internal, 40))
        lines.push_back(tracePoints(t, screen));
    return lines;
}

void BM_DiodeKnobRelease(benchmark::State& state) {
    TForm1& f = freshBench();
    rectifiedBench(f, &TForm1::Image68Click);
    f.Button4Click();
    f.Image94Click();
    for (auto _ : state) {
        f.Image95MouseUp();
        state.PauseTiming();
        f.Image95MouseDown(8, 8); // lifts the masks again, as the next press does
        settle();
        state.ResumeTiming();
    }
}
void BM_DiodeKnobRelease_QPainter(benchmark::State& state) {
    paintDirect(state, rectifiedLines(Rectifier::Diode), {900, 214});
}

void BM_BridgeKnobRelease(benchmark::State& state) {
    TForm1& f = freshBench();
    rectifiedBench(f, &TForm1::Image86Click);
    f.Button3Click();
    f.Image92Click();
    f.Image87Click();
    for (auto _ : state) {
        f.Image88MouseUp();
        state.PauseTiming();
        f.Image88MouseDown(8, 8);
        settle();
        state.ResumeTiming();
    }
}
void BM_BridgeKnobRelease_QPainter(benchmark::State& state) {
    paintDirect(state, rectifiedLines(Rectifier::Bridge), {900, 214});
}

// ---- lamp circuit: the live slider's move (three traces) and the live knob's move ----

TForm1& lampCircuitOn() {
    TForm1& f = freshBench();
    for (void (TForm1::*tool)() : {&TForm1::Image1Click, &TForm1::Image17Click,
                                   &TForm1::Image26Click, &TForm1::Image41Click})
        (f.*tool)();
    settle();
    f.Button2Click();
    f.Image16MouseDown(5, 5);
    f.Image16MouseMove(5, -100);
    f.Image16MouseUp();
    f.Image33Click();
    f.Image24Click();
    settle();
    return f;
}

void BM_LiveSliderMove(benchmark::State& state) {
    TForm1& f = lampCircuitOn();
    for (auto _ : state)
        f.Image27MouseMove(5, 5);
}
void BM_LiveSliderMove_QPainter(benchmark::State& state) {
    const double u = 24.18, r = rheostatVoltage(408, 376, u).value;
    std::vector<Polyline> lines;
    for (double a : {r, u, u - r})
        lines.push_back(tracePoints({Internal, PixelsPerVolt * a, 0.2}, screen));
    paintDirect(state, lines, {900, 214});
}

// What a move costs besides its traces: the screen refresh and the repaint it causes.
void BM_ScreenRefresh(benchmark::State& state) {
    TForm1& f = lampCircuitOn();
    for (auto _ : state) {
        f.refreshScreen();
        f.processMessages();
    }
}

void BM_LiveKnobMove(benchmark::State& state) {
    TForm1& f = lampCircuitOn();
    for (auto _ : state)
        f.Image40MouseMove(5, 5);
}
void BM_LiveKnobMove_QPainter(benchmark::State& state) {
    paintDirect(state, {tracePoints({Internal, PixelsPerVolt * 24.18, 0.005}, screen)}, {900, 214});
}

} // namespace

BENCHMARK(BM_Y1KnobRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Y1KnobRelease_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XKnobRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XKnobRelease_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiodeKnobRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiodeKnobRelease_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BridgeKnobRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BridgeKnobRelease_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveSliderMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveSliderMove_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveKnobMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveKnobMove_QPainter)->Unit(benchmark::kMillisecond);

bench::Release bench::prepare() {
    return [] { program.reset(); };
}
