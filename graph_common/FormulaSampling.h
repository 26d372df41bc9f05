#pragma once
// Sampling a formula compiled by the parser: for each argument the variable x is assigned,
// the value read and x read back, in that order.
#include "expr_parser/ParserCore.h"
#include "graph_common/Sampling.h"

namespace graph_common {

// One sample: assigns x, returns the value; xBack receives x as read back from the parser.
double evaluateAt(expr_parser::TParser& parser, double x, double& xBack);

// Samples the compiled formula over [start, end) by accumulated arguments (x as read back);
// throws SampleCapExceeded above cap samples, before any evaluation; evaluation errors propagate.
Samples sampleFormula(expr_parser::TParser& parser, double start, double end,
                      double step = kSampleStep, int cap = kMaxSamples);

} // namespace graph_common
