// From a linked program to its evaluation steps: operations whose operands are all known at
// compile time are computed once, and every other operation becomes a step that knows where
// its operands come from.
#include "expr_parser/ParserBuild.h"
#include "expr_parser/ParserRoutines.h"

#include <cfenv>
#include <cmath>

namespace expr_parser {

namespace {

// Computes a pure operation whose operands are constants, as evaluation would. True when it
// gives a finite result without error: then evaluation would always give that result and
// never raise. Otherwise the result cell keeps its 0 and the error is left to evaluation.
bool computeOnce(ParserOperation& op) {
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    bool done = false;
    try {
        op.routine(op);
        done = std::isfinite(*op.result);
    } catch (const runtime::Exception&) {
    }
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    if (!done) *op.result = 0;
    return done;
}

} // namespace

void prepareSteps(ParserProgram& program, const std::vector<bool>& numbers) {
    std::vector<bool> known = numbers; // per cell: its value is fixed at compile time
    const double* const cells = program.cells.get();
    const auto isKnown = [&](const double* cell) {
        if (cell < cells || cell >= cells + program.cellCount) return false; // a variable
        return static_cast<bool>(known[static_cast<std::size_t>(cell - cells)]);
    };
    const void* const* entries = stepEntries();
    const auto add = [&](ParserInstruction step) {
        if (entries) step.code = entries[step.step];
        program.steps.push_back(step);
    };
    const double* previous = nullptr; // the result of the step before
    program.steps.clear();
    program.steps.reserve(program.operations.size() + 2);
    add(ParserInstruction{.step = kStepChecked});
    bool quick = true;
    for (ParserOperation& op : program.operations) {
        if (op.kind == kVariableLeaf) continue; // the placeholder: its result is its operand
        const bool oneOperand = isOneOperandKind(op.kind);
        const bool constants = isKnown(op.first) && (oneOperand || isKnown(op.second));
        if (constants && isPure(op) && computeOnce(op)) {
            known[static_cast<std::size_t>(op.result - cells)] = true;
            continue;
        }
        quick = quick && isPure(op);
        const auto source = [&](const double* cell) {
            if (cell == previous) return Source::Last;
            return isKnown(cell) ? Source::Constant : Source::Cell;
        };
        Source first = source(op.first);
        Source second = oneOperand ? Source::Cell : source(op.second);
        // One constant per step: two are read from their cells (their operation raises), and
        // so is the constant operand of a unary step.
        if (oneOperand && first == Source::Constant) first = Source::Cell;
        if (first == Source::Constant && second == Source::Constant) first = second = Source::Cell;
        ParserInstruction step;
        step.first = op.first;
        step.second = op.second;
        step.constant = first == Source::Constant    ? *op.first
                        : second == Source::Constant ? *op.second
                                                     : 0.0;
        step.result = op.result;
        step.operation = &op;
        step.step = stepOf(op, first, second);
        add(step);
        previous = op.result;
    }
    if (program.steps.size() == 1) {
        // Nothing to compute: the value is the result cell.
        program.steps.clear();
        add(ParserInstruction{.first = program.result, .step = kStepResult});
        return;
    }
    add(ParserInstruction{.step = kStepReturn});
    // A quick program starts with its first operation.
    if (quick) program.steps.erase(program.steps.begin());
}

} // namespace expr_parser
