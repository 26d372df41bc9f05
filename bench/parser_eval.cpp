// Evaluation of compiled formulas side by side: our parser's Value(), muparser's Eval()
// and the same formula written in C++ with the same floating-point error checks; and the
// time to compile each formula. Read the results as ratios within one run.
#include "expr_parser/FloatStatus.h"
#include "expr_parser/ParserCore.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Formula {
    const char* ours;
    const char* muparser;
    double (*hand)(double);
};

const Formula kFormulas[] = {
    {"sin(x)-x/2", "sin(x)-x/2", [](double x) { return std::sin(x) - x / 2; }},
    {"x^2-0.01", "x^2-0.01", [](double x) { return x * x - 0.01; }},
    {"x*x*x-2*x+1", "x*x*x-2*x+1", [](double x) { return x * x * x - 2 * x + 1; }},
    {"1/tan(x)", "1/tan(x)", [](double x) { return 1 / std::tan(x); }},
    {"sqrt(x+6)*ln(x+6)", "sqrt(x+6)*ln(x+6)",
     [](double x) { return std::sqrt(x + 6) * std::log(x + 6); }},
    {"abs(x-1)+abs(x+1)", "abs(x-1)+abs(x+1)",
     [](double x) { return std::fabs(x - 1) + std::fabs(x + 1); }},
    {"MAX(MIN(x,1),0)", "max(min(x,1),0)",
     [](double x) {
         const double m = x < 1 ? x : 1;
         return m < 0 ? 0.0 : m;
     }},
    {"(x-1)^2", "(x-1)^2",
     [](double x) {
         const double d = x - 1;
         return d * d;
     }},
    {"2^x", "2^x", [](double x) { return std::pow(2.0, x); }},
    {"sin(x)*cos(x)+exp(-x*x)", "sin(x)*cos(x)+exp(-x*x)",
     [](double x) { return std::sin(x) * std::cos(x) + std::exp(-x * x); }},
};

// Arguments in (0, 3): every formula is defined there.
std::vector<double> arguments() {
    std::vector<double> xs(1024);
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = 0.05 + 2.9 * static_cast<double>(i) / 1024;
    return xs;
}

void Ours(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    expr_parser::TParser parser;
    double* x = parser.AssignVariable("x", 0);
    parser.SetExpression(f.ours);
    const std::vector<double> xs = arguments();
    std::size_t i = 0;
    for (auto _ : state) {
        *x = xs[i++ & 1023];
        benchmark::DoNotOptimize(parser.Value());
    }
    state.SetLabel(f.ours);
}

void Muparser(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(f.muparser);
    const std::vector<double> xs = arguments();
    std::size_t i = 0;
    for (auto _ : state) {
        x = xs[i++ & 1023];
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetLabel(f.muparser);
}

// The formula in C++ with the same error checks: a result that is not finite is computed
// again with clean floating-point flags to tell division by zero, invalid operation and
// overflow apart.
void HandWritten(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    const std::vector<double> xs = arguments();
    std::size_t i = 0;
    for (auto _ : state) {
        const double x = xs[i++ & 1023];
        double y = f.hand(x);
        if (!std::isfinite(y)) [[unlikely]] {
            expr_parser::fpu::clearErrors();
            y = f.hand(x);
            expr_parser::fpu::raiseErrors(expr_parser::fpu::errors());
        }
        benchmark::DoNotOptimize(y);
    }
    state.SetLabel(f.ours);
}

void Compile(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    expr_parser::TParser parser;
    for (auto _ : state)
        parser.SetExpression(f.ours);
    state.SetLabel(f.ours);
}

constexpr int kCount = static_cast<int>(sizeof kFormulas / sizeof kFormulas[0]);

BENCHMARK(Ours)->DenseRange(0, kCount - 1);
BENCHMARK(Muparser)->DenseRange(0, kCount - 1);
BENCHMARK(HandWritten)->DenseRange(0, kCount - 1);
BENCHMARK(Compile)->DenseRange(0, kCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace
