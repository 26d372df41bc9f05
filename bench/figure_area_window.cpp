// The figure area window's long handlers, offscreen with pauses off: plotting sin(x) and
// cos(x) over -5 … 5 (10000 samples each, events processed after every point), a Monte Carlo
// run of 20000 points (evaluation, rectangle, hatching, points) and the area by filling.
#include "bench/BenchMain.h"
#include "figure_area/Program.h"
#include "ui_kit/Kit.h"

#include <benchmark/benchmark.h>

namespace {

using figure_area::TForm1;

// A shown window with both graphs plotted and the figure between -2 and 3 hatched.
struct Prepared {
    Prepared() {
        program.show();
        QCoreApplication::processEvents();
        f = program.form1();
        f->Label1Click();
        f->Edit1->setText("sin(x)");
        f->Label2Click();
        f->Edit2->setText("cos(x)");
        f->Label3Click();
        f->Edit3->setText("-5");
        f->Label4Click();
        f->Edit4->setText("5");
        f->SpeedButton1Click();
        f->Label5Click();
        f->Edit5->setText("-2");
        f->Label6Click();
        f->Edit6->setText("3");
        f->Button1Click();
        f->Label7Click();
        f->Edit7->setText("20000");
    }
    figure_area::Program program;
    TForm1* f = nullptr;
};

void BM_PlotTwoGraphs(benchmark::State& state) {
    Prepared p;
    for (auto _ : state) {
        p.f->SpeedButton1Click();
        QCoreApplication::processEvents();
    }
    state.counters["samples"] = p.f->Samples.count;
}
BENCHMARK(BM_PlotTwoGraphs)->Unit(benchmark::kMillisecond);

void BM_MonteCarloRun20000(benchmark::State& state) {
    Prepared p;
    for (auto _ : state) {
        p.f->Button3Click();
        QCoreApplication::processEvents();
    }
    p.f->ListBox2->clear();
    state.counters["hits"] = p.f->InsideCount;
}
BENCHMARK(BM_MonteCarloRun20000)->Unit(benchmark::kMillisecond);

void BM_AreaByFilling(benchmark::State& state) {
    Prepared p;
    p.f->Button3Click();
    for (auto _ : state) {
        p.f->Button5Click();
        QCoreApplication::processEvents();
    }
    state.counters["columns"] = p.f->RectPixels > 0 ? p.f->FillIndexSpan + 1 : 0;
}
BENCHMARK(BM_AreaByFilling)->Unit(benchmark::kMillisecond);

} // namespace

bench::Release bench::prepare() {
    return {};
}
