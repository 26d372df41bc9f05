#include "expr_parser/ParserCore.h"

#include "expr_parser/FloatStatus.h"
#include "expr_parser/ParserBuild.h"
#include "expr_parser/ParserMath.h"
#include "expr_parser/ParserRoutines.h"
#include "expr_parser/ParserSteps.h"

#include <cmath>

namespace expr_parser {

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

namespace {

bool isIdentifier(const std::string& name) {
    if (name.empty()) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

} // namespace

TCustomParser::TCustomParser() = default;

TCustomParser::~TCustomParser() = default;

void TCustomParser::SetExpression(const std::string& text) {
    ReleaseProgram();
    expression_ = text;
    if (text.empty()) return;
    try {
        program_ = compileFormula(
            text, BuildTables{variables_, functionsOne_, functionsTwo_, DotNumberformat});
    } catch (const EMathParserError& error) {
        if (!OnParserError) throw;
        OnParserError(*this, error);
    }
}

// Runs the program. The steps of the standard operations are computed here, taking an
// operand that the previous operation has just written from a register; the others call
// their routine. With the GNU compilers each step jumps straight to the next one.
double TCustomParser::Value() {
    if (!program_) return 0;
    ParserOperation* op = program_->operations.data();
    ParserOperation* const end = op + program_->operations.size();
    double last = 0, r = 0;
#define EXPR_PARSER_FINISH                                                                         \
    *op->result = r;                                                                               \
    last = r;                                                                                      \
    /* every fault leaves a result that is not finite; so may an operand that is not */            \
    if (!std::isfinite(r)) [[unlikely]]                                                            \
        CheckOperation(*op);
#if defined(__GNUC__)
#define EXPR_PARSER_NEXT                                                                           \
    if (++op == end) return r;                                                                     \
    goto* labels[op->step];
#define EXPR_PARSER_BINARY_LABELS(NAME, EXPRESSION) &&NAME##Cells, &&NAME##First, &&NAME##Second,
#define EXPR_PARSER_UNARY_LABELS(NAME, EXPRESSION) &&NAME##Cells, &&NAME##First,
    static void* const labels[] = {&&Routine,
                                   EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_LABELS)
                                       EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_LABELS)};
#define EXPR_PARSER_BINARY_CODE(NAME, EXPRESSION)                                                  \
    NAME##Cells : {                                                                                \
        const double a = *op->first, b = *op->second;                                              \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }                                                                                              \
    NAME##First : {                                                                                \
        const double a = last, b = *op->second;                                                    \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }                                                                                              \
    NAME##Second : {                                                                               \
        const double a = *op->first, b = last;                                                     \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }
#define EXPR_PARSER_UNARY_CODE(NAME, EXPRESSION)                                                   \
    NAME##Cells : {                                                                                \
        const double a = *op->first;                                                               \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }                                                                                              \
    NAME##First : {                                                                                \
        const double a = last;                                                                     \
        r = EXPRESSION;                                                                            \
        EXPR_PARSER_FINISH EXPR_PARSER_NEXT                                                        \
    }
    goto* labels[op->step];
    EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_CODE)
    EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_CODE)
Routine:
    op->routine(*op);
    r = *op->result;
    last = r;
    if (!std::isfinite(r)) [[unlikely]]
        CheckOperation(*op);
    EXPR_PARSER_NEXT
#undef EXPR_PARSER_BINARY_LABELS
#undef EXPR_PARSER_UNARY_LABELS
#else
#define EXPR_PARSER_BINARY_CODE(NAME, EXPRESSION)                                                  \
    case kStep##NAME: {                                                                            \
        const double a = *op->first, b = *op->second;                                              \
        r = EXPRESSION;                                                                            \
        break;                                                                                     \
    }                                                                                              \
    case kStep##NAME##FirstLast: {                                                                 \
        const double a = last, b = *op->second;                                                    \
        r = EXPRESSION;                                                                            \
        break;                                                                                     \
    }                                                                                              \
    case kStep##NAME##SecondLast: {                                                                \
        const double a = *op->first, b = last;                                                     \
        r = EXPRESSION;                                                                            \
        break;                                                                                     \
    }
#define EXPR_PARSER_UNARY_CODE(NAME, EXPRESSION)                                                   \
    case kStep##NAME: {                                                                            \
        const double a = *op->first;                                                               \
        r = EXPRESSION;                                                                            \
        break;                                                                                     \
    }                                                                                              \
    case kStep##NAME##FirstLast: {                                                                 \
        const double a = last;                                                                     \
        r = EXPRESSION;                                                                            \
        break;                                                                                     \
    }
    for (; op != end; ++op) {
        switch (op->step) {
            EXPR_PARSER_BINARY_STEPS(EXPR_PARSER_BINARY_CODE)
            EXPR_PARSER_UNARY_STEPS(EXPR_PARSER_UNARY_CODE)
        default:
            op->routine(*op);
            r = *op->result;
        }
        EXPR_PARSER_FINISH
    }
    return r;
#endif
#undef EXPR_PARSER_FINISH
#undef EXPR_PARSER_BINARY_CODE
#undef EXPR_PARSER_UNARY_CODE
}

// Runs the operation again with clean floating-point flags and raises the error of what it
// set: division by zero, invalid operation or overflow. Infinities and NaNs that come from
// the variables pass without error, as they do in the hardware.
void TCustomParser::CheckOperation(ParserOperation& op) {
    fpu::clearErrors();
    op.routine(op);
    fpu::raiseErrors(fpu::errors());
}

double* TCustomParser::AssignVariable(const std::string& name, double value) {
    const std::string upper = upperCase(name);
    if (VariableTable::Entry* entry = variables_.find(upper)) {
        *entry->value = value;
        return entry->value;
    }
    if (!isIdentifier(upper)) throw EBadName(upper);
    ownCells_.push_back(std::make_unique<double>(value));
    double* cell = ownCells_.back().get();
    variables_.insert(upper, cell);
    return cell;
}

double TCustomParser::VariableValue(const std::string& name) const {
    const VariableTable::Entry* entry = variables_.find(upperCase(name));
    return entry ? *entry->value : 0.0;
}

void TCustomParser::AddVariable(const std::string& name, double* cell) {
    variables_.insert(upperCase(name), cell);
}

void TCustomParser::AddFunctionOneParam(const std::string& name, ParserRoutine routine) {
    if (!functionsOne_.insert(upperCase(name), routine))
        throw runtime::Exception("String list does not allow duplicates");
}

void TCustomParser::AddFunctionTwoParam(const std::string& name, ParserRoutine routine) {
    if (!functionsTwo_.insert(upperCase(name), routine))
        throw runtime::Exception("String list does not allow duplicates");
}

void TCustomParser::ReleaseProgram() {
    program_.reset();
}

TParser::TParser() {
    AddVariable("A", &FA);
    AddVariable("B", &FB);
    AddVariable("C", &FC);
    AddVariable("D", &FD);
    AddVariable("E", &FE);
    AddVariable("X", &FX);
    AddVariable("Y", &FY);
    AddVariable("T", &FT);
    using namespace routines;
    AddFunctionOneParam("TAN", Tan);
    AddFunctionOneParam("SIN", Sin);
    AddFunctionOneParam("COS", Cos);
    AddFunctionOneParam("SINH", Sinh);
    AddFunctionOneParam("COSH", Cosh);
    AddFunctionOneParam("ARCTAN", ArcTan);
    AddFunctionOneParam("EXP", Exp);
    AddFunctionOneParam("LN", Ln);
    AddFunctionOneParam("SQRT", Sqrt);
    AddFunctionOneParam("ABS", Abs);
    AddFunctionOneParam("HEAV", Heav);
    AddFunctionOneParam("SIGN", Sign);
    AddFunctionOneParam("ZERO", Zero);
    AddFunctionOneParam("PH", Ph);
    AddFunctionOneParam("RND", Rnd);
    AddFunctionTwoParam("MAX", Max);
    AddFunctionTwoParam("MIN", Min);
}

} // namespace expr_parser
