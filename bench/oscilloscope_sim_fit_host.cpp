// The largest window, the oscilloscope bench, painted as it is and scaled to 0.8 in its
// host, in one run: a full repaint, and the flush of one stroke drawn on the window canvas
// (what a pause or the display-rate flush puts on screen). The host is measured without an
// item cache, as it runs, and with the device coordinate cache.
#include "bench/BenchMain.h"
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/Pause.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

using namespace oscilloscope_sim;

namespace {

std::unique_ptr<Program> plain, hosted;

kit::FitHost* hostOf(Program& p) {
    return p.form1()->fitHost();
}

void setCache(QGraphicsItem::CacheMode mode) {
    for (QGraphicsItem* item : hostOf(*hosted)->scene()->items())
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item)) proxy->setCacheMode(mode);
}

void repaintWhole(Program& p) {
    TForm1* f = p.form1();
    if (kit::FitHost* host = f->fitHost()) {
        f->update();
        host->repaintLogical(f->rect(), true);
    } else {
        f->repaint();
    }
}

// A stroke across the screen of the oscilloscope, flushed at once as a pause does.
void strokeAndFlush(Program& p, int i) {
    kit::Canvas& c = p.form1()->canvas();
    c.setPenColor(i % 2 ? Qt::white : Qt::yellow);
    c.setPenWidth(3);
    c.moveTo(850, 150 + i % 100);
    c.lineTo(1150, 250 - i % 100);
    kit::pause(0);
}

void BM_FullRepaintPlain(benchmark::State& state) {
    for (auto _ : state)
        repaintWhole(*plain);
}
void BM_FullRepaintHosted(benchmark::State& state) {
    for (auto _ : state)
        repaintWhole(*hosted);
}
void BM_FullRepaintHostedDeviceCache(benchmark::State& state) {
    setCache(QGraphicsItem::DeviceCoordinateCache);
    for (auto _ : state)
        repaintWhole(*hosted);
    setCache(QGraphicsItem::NoCache);
}
void BM_StrokeFlushPlain(benchmark::State& state) {
    int i = 0;
    for (auto _ : state)
        strokeAndFlush(*plain, ++i);
}
void BM_StrokeFlushHosted(benchmark::State& state) {
    int i = 0;
    for (auto _ : state)
        strokeAndFlush(*hosted, ++i);
}
void BM_StrokeFlushHostedDeviceCache(benchmark::State& state) {
    setCache(QGraphicsItem::DeviceCoordinateCache);
    int i = 0;
    for (auto _ : state)
        strokeAndFlush(*hosted, ++i);
    setCache(QGraphicsItem::NoCache);
}
BENCHMARK(BM_FullRepaintPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintHosted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintHostedDeviceCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeFlushPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeFlushHosted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeFlushHostedDeviceCache)->Unit(benchmark::kMicrosecond);

} // namespace

bench::Release bench::prepare() {
    plain = std::make_unique<Program>();
    plain->show();
    qputenv("LESSON_SCALE", "0.8");
    hosted = std::make_unique<Program>();
    hosted->show();
    qunsetenv("LESSON_SCALE");
    QCoreApplication::processEvents();
    if (hostOf(*plain) || !hostOf(*hosted))
        throw std::runtime_error("the scaled bench is not shown in its host");
    // Pauses paint at once, as in the programs; their waits are zero here.
    kit::setPauseScale(1);
    return [] {
        hosted.reset();
        plain.reset();
    };
}
