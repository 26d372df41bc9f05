// A table of a formula over -5 … 5 with step 0.001 (10000 samples, arguments and values
// stored): graph_common's sampling of a compiled formula, muparser in the same loop, and our
// compiled program driven through its x cell. Read the results as ratios within one run.
#include "expr_parser/ParserCore.h"
#include "graph_common/FormulaSampling.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <vector>

namespace {

const char* const kFormulas[] = {"sin(x)-x/2", "x^2-0.01", "sin(x)*cos(x)+exp(-x*x)"};

void Programs(benchmark::State& state) {
    expr_parser::TParser parser;
    parser.SetExpression(kFormulas[state.range(0)]);
    for (auto _ : state) {
        const graph_common::Samples s = graph_common::sampleFormula(parser, -5, 5);
        benchmark::DoNotOptimize(s.y.data());
    }
    state.SetLabel(kFormulas[state.range(0)]);
}

void Muparser(benchmark::State& state) {
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(kFormulas[state.range(0)]);
    for (auto _ : state) {
        std::vector<double> xs, ys;
        xs.reserve(10000);
        ys.reserve(10000);
        for (double a = -5; a < 5; a += graph_common::kSampleStep) {
            x = a;
            ys.push_back(parser.Eval());
            xs.push_back(x);
        }
        benchmark::DoNotOptimize(ys.data());
    }
    state.SetLabel(kFormulas[state.range(0)]);
}

void ParserThroughCell(benchmark::State& state) {
    expr_parser::TParser parser;
    double* x = parser.AssignVariable("x", 0);
    parser.SetExpression(kFormulas[state.range(0)]);
    for (auto _ : state) {
        std::vector<double> xs, ys;
        xs.reserve(10000);
        ys.reserve(10000);
        for (double a = -5; a < 5; a += graph_common::kSampleStep) {
            *x = a;
            ys.push_back(parser.Value());
            xs.push_back(*x);
        }
        benchmark::DoNotOptimize(ys.data());
    }
    state.SetLabel(kFormulas[state.range(0)]);
}

constexpr int kCount = static_cast<int>(sizeof kFormulas / sizeof kFormulas[0]);

BENCHMARK(Programs)->DenseRange(0, kCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Muparser)->DenseRange(0, kCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParserThroughCell)->DenseRange(0, kCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
