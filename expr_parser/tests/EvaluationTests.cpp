// Evaluation against the plain reading of a compiled program: every operation's routine in
// program order, each result that is not finite checked at once. Random formulas and
// arguments must give the same bits, or the same error, as that reference.
#include "expr_parser/FloatStatus.h"
#include "expr_parser/ParserBuild.h"
#include "expr_parser/ParserCore.h"
#include "expr_parser/ParserRoutines.h"
#include "runtime/Random.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace expr_parser;

namespace {

// The variables and functions of TParser, in tables of the test's own.
struct ReferenceTables {
    double a = 0, x = 0, y = 0;
    TCustomParser::VariableTable variables;
    TCustomParser::FunctionTable one, two;
    ReferenceTables() {
        variables.insert("A", &a);
        variables.insert("X", &x);
        variables.insert("Y", &y);
        using namespace routines;
        const std::pair<const char*, ParserRoutine> ones[] = {
            {"TAN", Tan},       {"SIN", Sin},   {"COS", Cos},   {"SINH", Sinh}, {"COSH", Cosh},
            {"ARCTAN", ArcTan}, {"EXP", Exp},   {"LN", Ln},     {"SQRT", Sqrt}, {"ABS", Abs},
            {"HEAV", Heav},     {"SIGN", Sign}, {"ZERO", Zero}, {"PH", Ph},     {"RND", Rnd}};
        for (const auto& [name, routine] : ones)
            one.insert(name, routine);
        two.insert("MAX", Max);
        two.insert("MIN", Min);
    }
};

// The outcome of one evaluation: the value's bits, or the error's class and message. A NaN
// is any NaN: which operand's NaN an operation passes on (its sign) is the compiler's choice
// of operand order, in the reference as much as in the parser.
struct Outcome {
    std::uint64_t bits = 0;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

std::string describe(const std::exception& e) {
    return std::string(typeid(e).name()) + ": " + e.what();
}

template <class Evaluate> Outcome outcomeOf(Evaluate&& evaluate) {
    Outcome o;
    try {
        const double v = evaluate();
        if (std::isnan(v))
            o.error = "NaN";
        else
            std::memcpy(&o.bits, &v, sizeof v);
    } catch (const std::exception& e) {
        o.error = describe(e);
    }
    return o;
}

// The reference: each routine in program order; a result that is not finite is computed
// again from clean flags, and the flags it sets are the error.
double referenceValue(ParserProgram& program) {
    for (ParserOperation& op : program.operations) {
        op.routine(op);
        if (!std::isfinite(*op.result)) {
            fpu::clearErrors();
            op.routine(op);
            fpu::raiseErrors(fpu::errors());
        }
    }
    return *program.result;
}

// Random formula texts: numbers, variables, brackets, signs, the operators and the calls,
// nested a few levels. Many are refused by the grammar; those are skipped.
class FormulaMaker {
public:
    explicit FormulaMaker(std::uint64_t seed) : random_(seed) {}

    std::string make(int depth) {
        if (depth == 0 || pick(4) == 0) return leaf();
        switch (pick(8)) {
        case 0:
            return "(" + make(depth - 1) + ")";
        case 1:
            return "-" + make(depth - 1);
        case 2: {
            static const char* const names[] = {"SIN",    "COS",  "TAN",  "SINH", "COSH",
                                                "ARCTAN", "EXP",  "LN",   "SQRT", "ABS",
                                                "HEAV",   "SIGN", "ZERO", "PH",   "RND"};
            return std::string(names[pick(15)]) + "(" + make(depth - 1) + ")";
        }
        case 3:
            return std::string(pick(2) ? "MAX(" : "MIN(") + make(depth - 1) + "," +
                   make(depth - 1) + ")";
        default: {
            static const char* const ops[] = {"+", "-", "*", "/", "^", "MOD", "DIV"};
            return make(depth - 1) + ops[pick(7)] + make(depth - 1);
        }
        }
    }

private:
    std::string leaf() {
        static const char* const leaves[] = {"X",     "X",      "Y",   "A",   "0",  "1",
                                             "2",     "3",      "0.5", "2.5", "10", "-1",
                                             "1E300", "1E-300", "PI",  "-PI", "4",  "7"};
        return leaves[pick(sizeof leaves / sizeof leaves[0])];
    }
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    std::mt19937_64 random_;
};

} // namespace

class EvaluationTests : public QObject {
    Q_OBJECT
private slots:
    void randomFormulasMatchTheReference();
};

void EvaluationTests::randomFormulasMatchTheReference() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double xs[] = {0,   1,    -1,   0.5,    -2.5,    3,   1e-300, 1e300,
                         710, -710, 1e19, -4e-15, 1.5e308, inf, -inf,   std::nan("")};
    ReferenceTables tables;
    const BuildTables build{tables.variables, tables.one, tables.two, true};
    FormulaMaker maker(20261221);
    TParser parser;
    int compiled = 0, errors = 0, values = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string formula = maker.make(1 + i % 5);
        try {
            parser.SetExpression(formula);
        } catch (const EMathParserError&) {
            continue;
        }
        std::unique_ptr<ParserProgram> reference = compileFormula(formula, build);
        ++compiled;
        for (std::size_t k = 0; k < sizeof xs / sizeof xs[0]; ++k) {
            const double x = xs[k], y = k % 3 ? 3.0 : 0.0, a = k % 2 ? -2.0 : 2.0;
            tables.x = x, tables.y = y, tables.a = a;
            parser.SetX(x), parser.SetY(y), parser.SetA(a);
            runtime::Random::fixSeed(k);
            const Outcome expected = outcomeOf([&] { return referenceValue(*reference); });
            runtime::Random::fixSeed(k);
            const Outcome actual = outcomeOf([&] { return parser.Value(); });
            if (!(actual == expected))
                QFAIL(qPrintable(QString("%1 at x = %2: %3 %4, expected %5 %6")
                                     .arg(QString::fromStdString(formula))
                                     .arg(x)
                                     .arg(actual.bits, 0, 16)
                                     .arg(QString::fromStdString(actual.error))
                                     .arg(expected.bits, 0, 16)
                                     .arg(QString::fromStdString(expected.error))));
            expected.error.empty() || expected.error == "NaN" ? ++values : ++errors;
        }
    }
    // The sample reaches both outcomes in numbers.
    QVERIFY2(
        compiled > 5000 && errors > 5000 && values > 20000,
        qPrintable(
            QString("%1 compiled, %2 errors, %3 values").arg(compiled).arg(errors).arg(values)));
}

QTEST_GUILESS_MAIN(EvaluationTests)
#include "EvaluationTests.moc"
