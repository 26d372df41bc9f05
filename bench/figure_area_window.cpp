// The figure area window's long handlers, offscreen with pauses off: plotting sin(x) and
// cos(x) over -5 … 5 (10000 samples each, events processed after every point), a Monte Carlo
// run of 20000 points (evaluation, rectangle, hatching, points) and the area by filling.
#include "bench/BenchMain.h"
#include "figure_area/Program.h"
#include "ui_kit/Kit.h"

#include <benchmark/benchmark.h>

namespace {

using figure_area::TForm1;

void type(TForm1* f, const char* edit, const QString& text) {
    f->findChild<kit::Edit*>(edit)->setText(text);
}

// A shown window with both graphs plotted and the figure between -2 and 3 hatched.
struct Prepared {
    Prepared() {
        program.show();
        QCoreApplication::processEvents();
        f = program.form1();
        f->Label1Click();
        type(f, "Edit1", "sin(x)");
        f->Label2Click();
        type(f, "Edit2", "cos(x)");
        f->Label3Click();
        type(f, "Edit3", "-5");
        f->Label4Click();
        type(f, "Edit4", "5");
        f->SpeedButton1Click();
        f->filling().Label5Click();
        type(f, "Edit5", "-2");
        f->filling().Label6Click();
        type(f, "Edit6", "3");
        f->filling().Button1Click();
        f->monteCarlo().Label7Click();
        type(f, "Edit7", "20000");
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
    state.counters["samples"] = p.f->samples().count;
}
BENCHMARK(BM_PlotTwoGraphs)->Unit(benchmark::kMillisecond);

void BM_MonteCarloRun20000(benchmark::State& state) {
    Prepared p;
    for (auto _ : state) {
        p.f->monteCarlo().Button3Click();
        QCoreApplication::processEvents();
    }
    p.f->columns().ListBox2->clear();
    state.counters["hits"] = p.f->monteCarlo().InsideCount;
}
BENCHMARK(BM_MonteCarloRun20000)->Unit(benchmark::kMillisecond);

void BM_AreaByFilling(benchmark::State& state) {
    Prepared p;
    p.f->monteCarlo().Button3Click();
    for (auto _ : state) {
        p.f->filling().Button5Click();
        QCoreApplication::processEvents();
    }
    state.counters["columns"] = p.f->rectPixels() > 0 ? p.f->filling().FillIndexSpan + 1 : 0;
}
BENCHMARK(BM_AreaByFilling)->Unit(benchmark::kMillisecond);

} // namespace

bench::Release bench::prepare() {
    return {};
}
