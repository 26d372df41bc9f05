/*
 * Keeps the tables of variables and functions, compiles a formula against them and lets Value run
 * the outcome. Names are upper-cased both when stored and when looked up here, so their case does
 * not matter. SetExpression first falls back to the shared step that yields 0, then compiles and
 * points the run at the new program's steps; those pointers hold only while program_ lives. A name
 * must be in its table before a formula that uses it is compiled.
 */
#include "expr_parser/ParserCore.h"

#include "expr_parser/ParserBuild.h"
#include "expr_parser/ParserRoutines.h"

namespace expr_parser {

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

namespace {

// Expects an upper-cased name, since lower-case letters fail: _A1 passes, while 1A and the empty
// name do not.
bool isIdentifier(const std::string& name) {
    if (name.empty()) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

} // namespace

TCustomParser::TCustomParser() {
    // Sets quick_ and quickEnd_, which have no initial values of their own, so that Value can run
    // before a formula is set.
    ReleaseProgram();
}

TCustomParser::~TCustomParser() = default;

void TCustomParser::SetExpression(const std::string& text) {
    ReleaseProgram();
    expression_ = text;
    if (text.empty()) return;
    try {
        program_ = compileFormula(
            text, BuildTables{variables_, functionsOne_, functionsTwo_, DotNumberformat});
        quick_ = program_->quick.data();
        quickEnd_ = quick_ + program_->quick.size();
        checked_ = program_->checked.data();
    } catch (const EMathParserError& error) {
        // program_ was not assigned and ReleaseProgram has already run, so Value gives 0 here,
        // even when called from the handler.
        if (!OnParserError) throw;
        OnParserError(*this, error);
    }
}

double* TCustomParser::AssignVariable(const std::string& name, double value) {
    const std::string upper = upperCase(name);
    if (VariableTable::Entry* entry = variables_.find(upper)) {
        *entry->value = value;
        return entry->value;
    }
    if (!isIdentifier(upper)) throw EBadName(upper);
    // Each cell is allocated by itself so that its address stays the same when ownCells_ grows.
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
    // The run is redirected before the program is freed, so the pointers do not refer to released
    // steps.
    quick_ = noProgramStep();
    quickEnd_ = quick_ + 1;
    checked_ = nullptr;
    program_.reset();
}

TParser::TParser() {
    // E is an ordinary variable that starts at 0, not the base of natural logarithms.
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
