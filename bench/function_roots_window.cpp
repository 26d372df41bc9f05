#include "bench/BenchMain.h"
// The window's long actions, offscreen: "Построить графики функций" for sin(x) (9601
// samples drawn with an event pass after each), the root search of sin(10x) and the search
// of y = 0 (10000 lines in each of two lists). The parser's own cost is shown beside them by
// tabulation alone.
#include "function_roots/Program.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

function_roots::TForm1* form = nullptr;

// A control of the window by its objectName.
template <class T> T* control(const char* name) {
    return form->findChild<T*>(name);
}

void enter(const QString& function) {
    form->StaticText16Click();
    control<kit::Edit>("Edit3")->setText(function);
    form->Label28Click();
    QCoreApplication::processEvents();
}

void BM_BuildSineGraph(benchmark::State& state) {
    enter("sin(x)");
    for (auto _ : state) {
        form->SpeedButton1Click();
        benchmark::DoNotOptimize(form->N1);
    }
    state.counters["samples"] = form->N1;
}
BENCHMARK(BM_BuildSineGraph)->Unit(benchmark::kMillisecond);

void BM_TabulateSineOnly(benchmark::State& state) {
    enter("sin(x)");
    form->Parser1.SetExpression("sin(x)");
    form->Parser2.SetExpression("0");
    for (auto _ : state) {
        int n = 0;
        for (double x = -4.8; x < 4.8; x += 0.001) {
            form->Parser1.AssignVariable("x", x);
            form->Parser2.AssignVariable("x", x);
            benchmark::DoNotOptimize(form->Parser1.Value());
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_TabulateSineOnly)->Unit(benchmark::kMillisecond);

// The search with 0.002 over the plotted sin(10x): 31 crossings, most of them too steep for a
// sample to fall near.
void BM_SteepSineRootSearch(benchmark::State& state) {
    enter("sin(10*x)");
    form->SpeedButton1Click();
    for (auto _ : state) {
        form->SpeedButton6Click();
        benchmark::DoNotOptimize(form->Points.size());
    }
    state.counters["roots"] = static_cast<double>(form->Points.size());
}
BENCHMARK(BM_SteepSineRootSearch)->Unit(benchmark::kMicrosecond);

void BM_ZeroFunctionSearch(benchmark::State& state) {
    enter("0");
    form->SpeedButton1Click();
    for (auto _ : state) {
        form->PlotCount = 0;
        form->SpeedButton2Click();
        benchmark::DoNotOptimize(control<kit::ListBox>("ListBox7")->count());
    }
    state.counters["lines"] = control<kit::ListBox>("ListBox7")->count();
}
BENCHMARK(BM_ZeroFunctionSearch)->Unit(benchmark::kMillisecond);

} // namespace

bench::Release bench::prepare() {
    auto program = std::make_shared<function_roots::Program>();
    program->show();
    form = program->form1();
    QCoreApplication::processEvents();
    return [program]() mutable { program.reset(); };
}
