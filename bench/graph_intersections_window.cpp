#include "bench/BenchMain.h"
// The window's long actions offscreen for sin(x)=x/2 over -5 … 5: the tables (20000
// evaluations, four lists of 10000 lines), plotting both graphs (60000 pixels with an event
// pass after each sample, then the tables of the common interval) and the search. Beside
// them the bare cost of the same evaluations with their numbers formatted.
#include "graph_intersections/Program.h"
#include "runtime/NumberText.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

graph_intersections::TForm1* form = nullptr;

// A control of the window by its objectName.
template <class T> T* control(const char* name) {
    return form->findChild<T*>(name);
}

void enterTypicalEquation() {
    form->Label7Click();
    control<kit::Edit>("Edit3")->setText("sin(x)=x/2");
    form->Label28Click();
    form->Label1Click();
    control<kit::Edit>("Edit1")->setText("-5");
    form->Label2Click();
    control<kit::Edit>("Edit2")->setText("5");
    form->Label21Click();
    control<kit::Edit>("Edit6")->setText("-5");
    form->Label22Click();
    control<kit::Edit>("Edit7")->setText("5");
    QCoreApplication::processEvents();
}

void tabulate() {
    form->EquationNo = 0; // every run is the first equation again
    form->SpeedButton2Click();
}

void BM_Tables(benchmark::State& state) {
    enterTypicalEquation();
    for (auto _ : state) {
        tabulate();
        benchmark::DoNotOptimize(control<kit::ListBox>("ListBox4")->count());
    }
    state.counters["lines"] =
        control<kit::ListBox>("ListBox1")->count() + control<kit::ListBox>("ListBox2")->count() +
        control<kit::ListBox>("ListBox3")->count() + control<kit::ListBox>("ListBox4")->count();
}
BENCHMARK(BM_Tables)->Unit(benchmark::kMillisecond);

// The same 20000 evaluations (x assigned, value read, x read back) and their numbers as text.
void BM_BareEvaluationAndFormatting(benchmark::State& state) {
    expr_parser::TParser p1, p2;
    p1.SetExpression("sin(x)");
    p2.SetExpression("x/2");
    for (auto _ : state) {
        std::size_t chars = 0;
        for (double x = -5; x < 5; x += 0.001) {
            p1.AssignVariable("x", x);
            p2.AssignVariable("x", x);
            const double y = p1.Value();
            chars +=
                runtime::FloatToStr(p1.VariableValue("x")).size() + runtime::FloatToStr(y).size();
        }
        for (double x = -5; x < 5; x += 0.001) {
            p2.AssignVariable("x", x);
            const double y = p2.Value();
            chars +=
                runtime::FloatToStr(p2.VariableValue("x")).size() + runtime::FloatToStr(y).size();
        }
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_BareEvaluationAndFormatting)->Unit(benchmark::kMillisecond);

void BM_PlotBothGraphs(benchmark::State& state) {
    enterTypicalEquation();
    for (auto _ : state) {
        state.PauseTiming();
        tabulate();
        // The tables finish their layout first, as they do long before the pupil plots.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 200)
            QCoreApplication::processEvents();
        state.ResumeTiming();
        form->SpeedButton1Click();
        benchmark::DoNotOptimize(form->PlotCount);
    }
    state.counters["pixels"] = 3.0 * (form->N1 + form->N2);
}
BENCHMARK(BM_PlotBothGraphs)->Unit(benchmark::kMillisecond);

void BM_PlotLoopsOnly(benchmark::State& state) {
    enterTypicalEquation();
    tabulate();
    for (auto _ : state) {
        form->plotGraph(1);
        form->plotGraph(2);
        benchmark::DoNotOptimize(form->PlotCount);
    }
}
BENCHMARK(BM_PlotLoopsOnly)->Unit(benchmark::kMillisecond);

void BM_EventPasses(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < 20000; ++i)
            form->processMessages();
}
BENCHMARK(BM_EventPasses)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state) {
    enterTypicalEquation();
    tabulate();
    form->SpeedButton1Click();
    for (auto _ : state) {
        form->SpeedButton6Click();
        benchmark::DoNotOptimize(form->GroupCount);
    }
    state.counters["points"] = form->GroupCount;
}
BENCHMARK(BM_Search)->Unit(benchmark::kMicrosecond);

} // namespace

bench::Release bench::prepare() {
    auto program = std::make_shared<graph_intersections::Program>();
    program->show();
    form = program->form1();
    QCoreApplication::processEvents();
    return [program]() mutable { program.reset(); };
}
