/*
 * Turns the text of a formula into a flat list of operations to be run front to back. The text is
 * upper-cased, trimmed and checked, then its term tree is walked recursively: the recognisers
 * classify each range, and each operator takes a slot one level below its parent. During the walk
 * the program's own cells are known by index; linking turns them into addresses and must come
 * last, when the number of cells is final.
 */
#include "expr_parser/ParserBuild.h"

#include "expr_parser/ParserRecognisers.h"
#include "expr_parser/ParserRoutines.h"

#include <array>

namespace expr_parser {

namespace {

constexpr int kLevels = 21; // levels 0 to 20
constexpr int kSlots = 50;  // operations per level

// A cell an operation refers to: a variable's own cell, or one owned by the program.
struct CellRef {
    double* variable = nullptr;
    // An index into values_ rather than an address, because that vector may move as it grows; -1
    // means that `variable` counts instead.
    int own = -1;
};

struct OperationDraft {
    std::uint8_t kind = kVariableLeaf;
    ParserRoutine routine = nullptr;
    CellRef first, second, result;
};

// Walks the term tree depth first, the first operand's subtree before the second's, and
// fills the slot table: an operator node of level L puts its operation on level L + 1.
class TreeBuilder {
public:
    explicit TreeBuilder(TermRecognisers& terms) : terms_(terms) {
        used_.fill(0);
        used_[0] = 1; // slot (0, 1): the placeholder
    }

    // Makes the term operand `side` (1 or 2) of the operation at (level, slot). A leaf only fills
    // that operand; an operator also takes a slot of its own and recurses with it as the parent.
    void walk(TextRange text, int level, int slot, int side) {
        const TermForm form = terms_.classify(text);
        if (form.kind == kVariableLeaf) {
            // Every use of a variable points at the same outside cell, so that cell must outlive
            // the program.
            setOperand(level, slot, side, CellRef{form.variable, -1});
            return;
        }
        if (form.kind == kNumberLeaf) {
            // Each number written in the formula gets a cell of its own, even when its value
            // repeats.
            setOperand(level, slot, side, newCell(form.number, true));
            return;
        }
        const int below = level + 1;
        // Leaves have already returned, so a variable or number below a level 20 operator is still
        // accepted.
        if (below >= kLevels) throw ETooManyNestings();
        const int own = used_[static_cast<std::size_t>(below)] + 1;
        if (own > kSlots) throw EExpressionTooComplex();
        // The reference survives the recursion because slots_ has its full size from the start.
        OperationDraft& op = slot_(below, own);
        op.kind = form.kind;
        op.routine =
            form.kind == kCall1 || form.kind == kCall2 ? form.routine : routineOfKind(form.kind);
        // Taken before the operands are walked, so the root's result is cell 0.
        op.result = newCell(0);
        setOperand(level, slot, side, op.result);
        if (below > deepest_) deepest_ = below;
        if (isOneOperandKind(form.kind)) {
            ++used_[static_cast<std::size_t>(below)];
            walk(form.first, below, own, 1);
        } else {
            walk(form.first, below, own, 1);
            ++used_[static_cast<std::size_t>(below)];
            walk(form.second, below, own, 2);
        }
    }

    // Lists the operations deepest level first, each level in slot order.
    std::unique_ptr<ParserProgram> link() {
        auto program = std::make_unique<ParserProgram>();
        program->cells = std::make_unique<double[]>(values_.size());
        for (std::size_t i = 0; i < values_.size(); ++i)
            program->cells[i] = values_[i];
        const auto resolve = [&](const CellRef& ref) {
            return ref.own >= 0 ? &program->cells[static_cast<std::size_t>(ref.own)] : ref.variable;
        };
        const auto add = [&](const OperationDraft& draft) {
            ParserOperation op;
            op.kind = draft.kind;
            op.routine = draft.routine;
            op.first = resolve(draft.first);
            op.second = isOneOperandKind(draft.kind) ? nullptr : resolve(draft.second);
            op.result = resolve(draft.result);
            program->operations.push_back(op);
        };
        if (deepest_ == 0) {
            // A single variable or number: the placeholder alone, its result its operand.
            OperationDraft placeholder = slot_(0, 1);
            // The kind stays at the draft's default, kVariableLeaf.
            placeholder.routine = routineOfKind(kVariableLeaf);
            placeholder.result = placeholder.first;
            add(placeholder);
        } else {
            std::size_t count = 0;
            for (int level = 1; level <= deepest_; ++level)
                count += static_cast<std::size_t>(used_[static_cast<std::size_t>(level)]);
            program->operations.reserve(count);
            // An operand that is itself an operation lies one level deeper, so it is computed
            // before it is read. With sin(x)-x/2 split at the minus, the sine (2, 1) and the
            // quotient (2, 2) come before the difference (1, 1).
            for (int level = deepest_; level >= 1; --level)
                for (int s = 1; s <= used_[static_cast<std::size_t>(level)]; ++s)
                    add(slot_(level, s));
        }
        program->cellCount = values_.size();
        // Level 1 holds just the root, so the last operation yields the value of the formula.
        program->result = program->operations.back().result;
        prepareSteps(*program, numbers_);
        return program;
    }

private:
    OperationDraft& slot_(int level, int slot) {
        // Slots count from 1: level 2, slot 3 is element 2 * 50 + 2 = 102.
        return slots_[static_cast<std::size_t>(level) * kSlots +
                      static_cast<std::size_t>(slot - 1)];
    }
    CellRef newCell(double value, bool number = false) {
        values_.push_back(value);
        numbers_.push_back(number);
        return CellRef{nullptr, static_cast<int>(values_.size() - 1)};
    }
    void setOperand(int level, int slot, int side, const CellRef& cell) {
        OperationDraft& op = slot_(level, slot);
        (side == 1 ? op.first : op.second) = cell;
    }

    TermRecognisers& terms_;
    std::vector<OperationDraft> slots_ = std::vector<OperationDraft>(kLevels * kSlots);
    std::array<int, kLevels> used_;
    std::vector<double> values_;
    std::vector<bool> numbers_; // per cell: holds a number of the formula
    int deepest_ = 0;
};

} // namespace

std::unique_ptr<ParserProgram> compileFormula(std::string_view text, const BuildTables& tables,
                                              std::uint64_t* checks) {
    // Text refused before the recognisers exist therefore reports 0.
    if (checks) *checks = 0;
    std::string upper = upperCase(text);
    const std::size_t from = upper.find_first_not_of(' ');
    const std::size_t to = upper.find_last_not_of(' ');
    // Text of blanks alone becomes an empty string and goes on to the recognisers.
    upper = from == std::string::npos ? std::string() : upper.substr(from, to - from + 1);
    if (upper.find(' ') != std::string::npos) throw EExpressionHasBlanks();
    std::size_t opens = 0, closes = 0;
    for (char c : upper) {
        opens += c == '(';
        closes += c == ')';
    }
    if (opens != closes) throw EMissMatchingBracket();
    TermRecognisers terms(std::move(upper), tables);
    // The work is reported on the way out, whether the tree is built or the text refused.
    struct Report {
        // Declared after `terms`, so it is destroyed first and can still read the count while an
        // exception unwinds.
        const TermRecognisers& terms;
        std::uint64_t* checks;
        ~Report() {
            if (checks) *checks = terms.checks();
        }
    } report{terms, checks};
    const TextRange whole =
        terms.stripBrackets(TextRange{0, static_cast<int>(terms.text().size())});
    TreeBuilder builder(terms);
    builder.walk(whole, 0, 1, 1);
    return builder.link();
}

} // namespace expr_parser
