#pragma once
// The formula parser component: compiles a formula text once into a flat list of
// operations and evaluates it for as many variable values as wanted.
#include "expr_parser/NameTable.h"
#include "expr_parser/ParserOperation.h"
#include "runtime/Exception.h"

#include <functional>
#include <memory>
#include <string>

namespace expr_parser {

// Base of every error the parser raises itself.
class EMathParserError : public runtime::Exception {
public:
    using runtime::Exception::Exception;
};
class EExpressionHasBlanks : public EMathParserError {
public:
    EExpressionHasBlanks() : EMathParserError("Expression has blanks") {}
};
class EMissMatchingBracket : public EMathParserError {
public:
    EMissMatchingBracket() : EMathParserError("Missing brackets in expression") {}
};
// A term of no known form; the message names the term or the operand texts.
class ESyntaxError : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class ETooManyNestings : public EMathParserError {
public:
    ETooManyNestings() : EMathParserError("Expression contains too many nestings") {}
};
class EExpressionTooComplex : public EMathParserError {
public:
    EExpressionTooComplex() : EMathParserError("Expression is too complex") {}
};
class EParserInternalError : public EMathParserError {
public:
    EParserInternalError() : EMathParserError("TParser internal error") {}
};
// A new variable name that is not an identifier; the message is the name.
class EBadName : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};

class TCustomParser;
using TParserExceptionEvent = std::function<void(TCustomParser& Sender, const EMathParserError& E)>;

struct ParserProgram;     // the compiled operation list (ParserBuild.h)
struct ParserInstruction; // one step of its evaluation (ParserSteps.h)
double runQuick(const ParserInstruction* begin, const ParserInstruction* end,
                const ParserInstruction* checked);

class TCustomParser {
public:
    TCustomParser();
    virtual ~TCustomParser();
    TCustomParser(const TCustomParser&) = delete;
    TCustomParser& operator=(const TCustomParser&) = delete;

    // Writing the expression compiles it; a failed compile leaves no program.
    void SetExpression(const std::string& text);
    // The text last written, also after a failed compile.
    const std::string& Expression() const { return expression_; }
    // Runs the compiled program; 0 when there is none. Raises the run-time floating-point
    // errors, and the integer division-by-zero error of MOD and DIV.
    double Value() { return runQuick(quick_, quickEnd_, checked_); }

    // Stores the value in the named variable, creating it when it is new (the name must
    // then be an identifier, else EBadName). Returns the variable's cell.
    double* AssignVariable(const std::string& name, double value);
    // The current value of the named variable, 0 when there is none.
    double VariableValue(const std::string& name) const;

    // true: numbers are read with "."; false: with the programs' decimal comma.
    bool DotNumberformat = true;
    // When set, compile errors are handed here instead of being raised.
    TParserExceptionEvent OnParserError;

    using VariableTable = NameTable<double*>;
    using FunctionTable = NameTable<ParserRoutine>;

protected:
    // Registers a variable stored in a cell the caller owns (ignored if the name exists).
    void AddVariable(const std::string& name, double* cell);
    // Register functions; a duplicate name raises runtime::Exception.
    void AddFunctionOneParam(const std::string& name, ParserRoutine routine);
    void AddFunctionTwoParam(const std::string& name, ParserRoutine routine);

    // Storage of the eight built-in variables.
    double FA = 0, FB = 0, FC = 0, FD = 0, FE = 0, FX = 0, FY = 0, FT = 0;

private:
    void ReleaseProgram();

    std::string expression_;
    VariableTable variables_;
    std::unique_ptr<ParserProgram> program_;
    // What Value runs: the program's quick and checked steps, or the step of no program.
    const ParserInstruction* quick_;
    const ParserInstruction* quickEnd_;
    const ParserInstruction* checked_ = nullptr;
    FunctionTable functionsOne_;
    FunctionTable functionsTwo_;
    std::vector<std::unique_ptr<double>> ownCells_; // cells of variables created here
};

// The parser with the built-in variables A, B, C, D, E, X, Y, T and the standard functions.
class TParser : public TCustomParser {
public:
    TParser();

    double A() const { return FA; }
    double B() const { return FB; }
    double C() const { return FC; }
    double D() const { return FD; }
    double E() const { return FE; }
    double X() const { return FX; }
    double Y() const { return FY; }
    double T() const { return FT; }
    void SetA(double v) { FA = v; }
    void SetB(double v) { FB = v; }
    void SetC(double v) { FC = v; }
    void SetD(double v) { FD = v; }
    void SetE(double v) { FE = v; }
    void SetX(double v) { FX = v; }
    void SetY(double v) { FY = v; }
    void SetT(double v) { FT = v; }
};

} // namespace expr_parser
