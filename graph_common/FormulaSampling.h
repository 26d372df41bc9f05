#pragma once
// Sampling a formula compiled by the parser: for each argument the variable x is assigned,
// the value read and x read back, in that order. x is reached through its cell, looked up
// once per formula: a lookup by name per sample costs more than the evaluation itself.
#include "expr_parser/ParserCore.h"
#include "graph_common/Sampling.h"

namespace graph_common {

// A compiled formula of x with the cell of x found once (x keeps its current value).
class FormulaOfX {
public:
    explicit FormulaOfX(expr_parser::TParser& parser);

    // Stores x without evaluating.
    void assign(double x) { *x_ = x; }
    // One sample: assigns x, returns the value; xBack receives x as read back from the parser.
    double at(double x, double& xBack) {
        *x_ = x;
        const double y = parser_->Value();
        xBack = *x_;
        return y;
    }

private:
    expr_parser::TParser* parser_;
    double* x_;
};

// Samples the compiled formula over [start, end) by accumulated arguments (x as read back);
// throws SampleCapExceeded above cap samples, before any evaluation; evaluation errors propagate.
Samples sampleFormula(expr_parser::TParser& parser, double start, double end,
                      double step = kSampleStep, int cap = kMaxSamples);

} // namespace graph_common
