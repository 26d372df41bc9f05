// Start-up of the lens program (all five windows with their pictures, the main menu shown and
// painted) against five empty windows of the same sizes shown and painted, offscreen.
#include "bench/BenchMain.h"
#include "lens_optics/Program.h"
#include "lens_optics/windows/StartWindow.h"
#include "ui_kit/Kit.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void paintNow(QWidget& w) {
    QCoreApplication::processEvents();
    QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
}

void BM_LensProgramStartup(benchmark::State& state) {
    for (auto _ : state) {
        lens_optics::Program program;
        program.show();
        paintNow(program.form1());
    }
}
BENCHMARK(BM_LensProgramStartup)->Unit(benchmark::kMillisecond);

void BM_FiveEmptyWindows(benchmark::State& state) {
    const QSize sizes[] = {{1016, 704}, {1016, 704}, {1016, 696}, {1016, 704}, {1017, 768}};
    for (auto _ : state) {
        std::vector<std::unique_ptr<QWidget>> windows;
        for (const QSize& s : sizes) {
            windows.push_back(std::make_unique<QWidget>());
            windows.back()->setFixedSize(s);
        }
        windows.front()->show();
        paintNow(*windows.front());
    }
}
BENCHMARK(BM_FiveEmptyWindows)->Unit(benchmark::kMillisecond);

} // namespace

// The first start in a process, before any picture has been rendered: what a pupil waits for.
void reportColdStart() {
    QElapsedTimer timer;
    timer.start();
    {
        std::vector<std::unique_ptr<QWidget>> windows;
        for (const QSize& s : {QSize(1016, 704), QSize(1016, 704), QSize(1016, 696),
                               QSize(1016, 704), QSize(1017, 768)}) {
            windows.push_back(std::make_unique<QWidget>());
            windows.back()->setFixedSize(s);
        }
        windows.front()->show();
        paintNow(*windows.front());
    }
    const double empty = timer.nsecsElapsed() / 1e6;
    timer.restart();
    {
        lens_optics::Program program;
        program.show();
        paintNow(program.form1());
    }
    const double lens = timer.nsecsElapsed() / 1e6;
    std::printf("cold start: lens program %.2f ms, five empty windows %.2f ms, ratio %.1f\n", lens,
                empty, lens / empty);
}

bench::Release bench::prepare() {
    reportColdStart();
    return {};
}
