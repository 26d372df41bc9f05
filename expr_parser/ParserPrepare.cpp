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

// The step of one operation with its operands' sources. One constant per step: two are read
// from their cells (their operation raises), and so is the constant operand of a unary step.
ParserInstruction stepFor(ParserOperation& op, Source first, Source second) {
    if (isOneOperandKind(op.kind) && first == Source::Constant) first = Source::Cell;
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
    return step;
}

// The quick run's steps: the operations as a tree, each one's operands computed before it,
// and pairs of operations in one step where the shapes allow.
class QuickSteps {
public:
    QuickSteps(std::vector<ParserOperation>& ops, const double* cells,
               const std::vector<int>& producers, const std::vector<bool>& known)
        : ops_(ops), cells_(cells), producers_(producers), known_(known) {}

    std::vector<ParserInstruction> make(int root) {
        emit(root);
        return std::move(steps_);
    }

private:
    // The operation computing a cell, or -1 for a leaf.
    int childOf(const double* cell) const {
        const std::size_t i = index(cell);
        return i < producers_.size() ? producers_[i] : -1;
    }
    bool isKnown(const double* cell) const {
        const std::size_t i = index(cell);
        return i < known_.size() && known_[i];
    }
    // The program's own cells by index; a variable's cell gives an index out of range.
    std::size_t index(const double* cell) const {
        return cell >= cells_ && cell < cells_ + producers_.size()
                   ? static_cast<std::size_t>(cell - cells_)
                   : producers_.size();
    }

    static int arithmeticIndex(const ParserOperation& op) {
        const std::uint16_t step = stepOf(op, Source::Cell, Source::Cell);
        return step >= kStepSum && step < kStepSum + 7 * kArithmeticCount ? (step - kStepSum) / 7
                                                                          : -1;
    }
    static int unaryIndex(const ParserOperation& op) {
        if (!isOneOperandKind(op.kind)) return -1;
        const std::uint16_t step = stepOf(op, Source::Cell, Source::Cell);
        return step >= kStepNegation && step < kStepNegation + 2 * kUnaryCount
                   ? (step - kStepNegation) / 2
                   : -1;
    }
    // Arithmetic of two leaves, not both constants: the source code of the pair's first part.
    int leafSource(int n) const {
        const ParserOperation& op = ops_[static_cast<std::size_t>(n)];
        if (arithmeticIndex(op) < 0 || childOf(op.first) >= 0 || childOf(op.second) >= 0) return -1;
        const bool a = isKnown(op.first), b = isKnown(op.second);
        if (a && b) return -1;
        return a ? kPairKC : b ? kPairCK : kPairCC;
    }
    // A unary step of a variable.
    bool unaryOfCell(int n) const {
        const ParserOperation& op = ops_[static_cast<std::size_t>(n)];
        return unaryIndex(op) >= 0 && childOf(op.first) < 0 && !isKnown(op.first);
    }

    void push(ParserInstruction step) { steps_.push_back(step); }

    ParserInstruction single(int n, Source first, Source second) {
        return stepFor(ops_[static_cast<std::size_t>(n)], first, second);
    }
    Source leafOf(const double* cell) const {
        return isKnown(cell) ? Source::Constant : Source::Cell;
    }

    // The pair of `inner` (computed first) and `outer`, whose operand it is; the outer one's
    // other operand, if it has one, is `other`: a cell or a constant.
    void pair(int inner, int outer, const double* other) {
        const ParserOperation& in = ops_[static_cast<std::size_t>(inner)];
        ParserOperation& out = ops_[static_cast<std::size_t>(outer)];
        ParserInstruction step = single(
            inner, leafOf(in.first), isOneOperandKind(in.kind) ? Source::Cell : leafOf(in.second));
        step.result = out.result;
        step.operation = &out;
        const int unary = unaryIndex(out);
        if (unary >= 0) {
            step.step = static_cast<std::uint16_t>(
                leafThenUnary(arithmeticIndex(in), leafSource(inner), unary));
            push(step);
            return;
        }
        const bool innerFirst = out.first == in.result;
        const bool constant = isKnown(other);
        step.other = other;
        step.otherConstant = constant ? *other : 0.0;
        const int source =
            innerFirst ? (constant ? kOtherLK : kOtherLC) : (constant ? kOtherKL : kOtherCL);
        const int second = arithmeticIndex(out);
        step.step = static_cast<std::uint16_t>(
            unaryIndex(in) >= 0
                ? unaryThenArithmetic(unaryIndex(in), second, source)
                : leafThenArithmetic(arithmeticIndex(in), leafSource(inner), second, source));
        push(step);
    }
    // Whether `inner` can be paired with `outer`.
    bool pairs(int inner, int outer) const {
        const ParserOperation& out = ops_[static_cast<std::size_t>(outer)];
        if (unaryIndex(out) >= 0) return leafSource(inner) >= 0;
        if (arithmeticIndex(out) < 0) return false;
        return leafSource(inner) >= 0 || unaryOfCell(inner);
    }

    // Steps that leave the operation's value as the last result (and in its cell).
    void emit(int n) {
        ParserOperation& op = ops_[static_cast<std::size_t>(n)];
        const int a = childOf(op.first);
        if (isOneOperandKind(op.kind)) {
            if (a < 0) return push(single(n, Source::Cell, Source::Cell));
            if (pairs(a, n)) return pair(a, n, nullptr);
            emit(a);
            return push(single(n, Source::Last, Source::Cell));
        }
        const int b = childOf(op.second);
        if (a < 0 && b < 0) return push(single(n, leafOf(op.first), leafOf(op.second)));
        if (b < 0) {
            if (pairs(a, n)) return pair(a, n, op.second);
            emit(a);
            return push(single(n, Source::Last, leafOf(op.second)));
        }
        if (a < 0) {
            if (pairs(b, n)) return pair(b, n, op.first);
            emit(b);
            return push(single(n, leafOf(op.first), Source::Last));
        }
        // Both operands computed: the one that pairs with this operation comes last.
        if (pairs(a, n) && !pairs(b, n)) {
            emit(b);
            return pair(a, n, op.second);
        }
        emit(a);
        if (pairs(b, n)) return pair(b, n, op.first);
        emit(b);
        push(single(n, Source::Cell, Source::Last));
    }

    std::vector<ParserOperation>& ops_;
    const double* cells_;
    const std::vector<int>& producers_; // per cell: the operation computing it, or -1
    const std::vector<bool>& known_;    // per cell: fixed at compile time
    std::vector<ParserInstruction> steps_;
};

} // namespace

void prepareSteps(ParserProgram& program, const std::vector<bool>& numbers) {
    std::vector<bool> known = numbers; // per cell: its value is fixed at compile time
    const double* const cells = program.cells.get();
    const auto isKnown = [&](const double* cell) {
        if (cell < cells || cell >= cells + program.cellCount) return false; // a variable
        return static_cast<bool>(known[static_cast<std::size_t>(cell - cells)]);
    };
    const void* const* entries = stepEntries();
    program.checked.clear();
    program.quick.clear();
    program.checked.reserve(program.operations.size() + 1);
    const double* previous = nullptr; // the result of the step before
    bool quick = true;
    std::vector<int> producers(program.cellCount, -1); // per cell: the operation computing it
    for (std::size_t i = 0; i < program.operations.size(); ++i) {
        ParserOperation& op = program.operations[i];
        if (op.kind == kVariableLeaf) continue; // the placeholder: its result is its operand
        const bool oneOperand = isOneOperandKind(op.kind);
        const bool constants = isKnown(op.first) && (oneOperand || isKnown(op.second));
        if (constants && isPure(op) && computeOnce(op)) {
            known[static_cast<std::size_t>(op.result - cells)] = true;
            continue;
        }
        quick = quick && isPure(op);
        producers[static_cast<std::size_t>(op.result - cells)] = static_cast<int>(i);
        const auto source = [&](const double* cell) {
            if (cell == previous) return Source::Last;
            return isKnown(cell) ? Source::Constant : Source::Cell;
        };
        Source first = source(op.first);
        Source second = oneOperand ? Source::Cell : source(op.second);
        program.checked.push_back(stepFor(op, first, second));
        previous = op.result;
    }
    const auto closing = [&](std::uint16_t code, const double* first = nullptr) {
        ParserInstruction step;
        step.step = code;
        step.first = first;
        if (entries) step.code = entries[code];
        return step;
    };
    if (program.checked.empty()) {
        // Nothing to compute: the value is the result cell.
        program.quick.push_back(closing(kStepResult, program.result));
        return;
    }
    program.checked.push_back(closing(kStepReturn));
    if (!quick || !entries) {
        program.quick.push_back(closing(kStepChecked));
        return;
    }
    QuickSteps maker(program.operations, cells, producers, known);
    program.quick = maker.make(static_cast<int>(program.operations.size()) - 1);
    for (ParserInstruction& step : program.quick)
        step.code = entries[step.step];
}

} // namespace expr_parser
