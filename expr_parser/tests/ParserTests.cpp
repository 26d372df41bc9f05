// The parser as the programs use it: formulas compiled, evaluated, refused, and the
// errors that reach the caller.
#include "expr_parser/ParserCore.h"
#include "runtime/Random.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>

// Allocations are counted while a test asks for it.
namespace {
// Plain variables without locking, so the count holds for one thread. The flag is switched on and
// off around the code being measured, and the test itself resets the count.
bool countingAllocations = false;
int allocations = 0;
} // namespace

// Replaces the global operator new for the test program, the default array form included, since
// that one calls this. The memory comes from malloc, so both operator delete forms below must
// release it with free.
void* operator new(std::size_t size) {
    if (countingAllocations) ++allocations;
    // malloc(0) may return null, which would be taken for exhausted memory, so a request for no
    // bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace expr_parser;

namespace {

constexpr double kPi = std::numbers::pi;

// The most specific name of a raised error.
QString errorClass(const std::exception& e) {
    // A cast to a base type succeeds as well, so a type added here belongs before its own bases,
    // or the base's name would be returned.
    if (dynamic_cast<const EExpressionHasBlanks*>(&e)) return "EExpressionHasBlanks";
    if (dynamic_cast<const EMissMatchingBracket*>(&e)) return "EMissMatchingBracket";
    if (dynamic_cast<const ESyntaxError*>(&e)) return "ESyntaxError";
    if (dynamic_cast<const ETooManyNestings*>(&e)) return "ETooManyNestings";
    if (dynamic_cast<const EExpressionTooComplex*>(&e)) return "EExpressionTooComplex";
    if (dynamic_cast<const EParserInternalError*>(&e)) return "EParserInternalError";
    if (dynamic_cast<const EBadName*>(&e)) return "EBadName";
    if (dynamic_cast<const runtime::FloatDivideByZero*>(&e)) return "FloatDivideByZero";
    if (dynamic_cast<const runtime::InvalidFloatOperation*>(&e)) return "InvalidFloatOperation";
    if (dynamic_cast<const runtime::FloatOverflow*>(&e)) return "FloatOverflow";
    if (dynamic_cast<const runtime::IntDivideByZero*>(&e)) return "IntDivideByZero";
    return "other";
}

std::string repeated(const std::string& piece, int times, const std::string& separator) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += (i ? separator : "") + piece;
    return s;
}

// A sum of 2^depth terms x, bracketed as a balanced tree: level k holds 2^(k-1) sums.
std::string balancedSum(int depth) {
    return depth == 0 ? "x" : "(" + balancedSum(depth - 1) + ")+(" + balancedSum(depth - 1) + ")";
}

// The fixture's variables: A = 10, B = 3, C = 2, E = 2.5, Y = 3, X as the row says.
void setVariables(TParser& p, double x) {
    p.SetA(10);
    p.SetB(3);
    p.SetC(2);
    p.SetE(2.5);
    p.SetY(3);
    p.AssignVariable("x", x);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one named before the suffix. No parser is shared: the tests build their own, so none inherits
// variables or a program from another.
class ParserTests : public QObject {
    Q_OBJECT
private slots:
    void formulas_data();
    void formulas();
    void failedCompileLeavesNoProgram();
    void errorHandlerReceivesEachCompileErrorOnce();
    void programStaysUsableAfterAnError();
    void evaluationAllocatesNothing();
    void variables();
    void newVariableNeedsAnIdentifier_data();
    void newVariableNeedsAnIdentifier();
    void commaNumbers();
    void tables();
    void randomNumbers();
};

// A row gives a formula, the value of x, and either a result or an error class with its exact
// message. In the messages the formula's letters are in upper case, \r parts the texts, and a lone
// blank after the last \r stands for a second operand that was never reached.
void ParserTests::formulas_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("error"); // empty: the value is expected
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    const auto value = [](const char* name, const std::string& f, double x, double v) {
        QTest::newRow(name) << QString::fromStdString(f) << x << QString() << v << QString();
    };
    const auto error = [](const char* name, const std::string& f, double x, const char* cls,
                          const char* message) {
        QTest::newRow(name) << QString::fromStdString(f) << x << QString(cls) << 0.0
                            << QString(message);
    };
    // Edge cases.
    value("empty: no program", "", 3, 0);
    value("blanks around are stripped", "  x  ", 3, 3);
    error("blank inside", "x y", 3, "EExpressionHasBlanks", "Expression has blanks");
    error("bracket missing", "(x", 3, "EMissMatchingBracket", "Missing brackets in expression");
    error("brackets out of order", ")x(", 3, "ESyntaxError", "Error parsing expression:\r)X(");
    value("double brackets", "((x))", 3, 3);
    value("brackets", "(x)", 3, 3);
    value("-PI", "-PI", 0, -kPi);
    value("2*PI", "2*PI", 0, 2 * kPi);
    value("e is the variable E", "e", 0, 2.5);
    value("square", "x^2", -3, 9);
    value("cube", "x^3", -2, -8);
    value("fourth power", "x^4", -3, 81);
    value("real power", "x^2.5", 4, 32);
    value("power by a variable", "x^y", 2, 8);
    value("negative integer power", "x^-1", 4, 0.25);
    value("power 0 at 0", "x^0", 0, 1);
    value("power 0", "x^0", 7, 1);
    // A power may not be the operand of another power without brackets. The message holds the last
    // split tried, "2^3" and "2".
    error("chained powers", "2^3^2", 0, "ESyntaxError", "Error parsing expression:\r2^3\r2");
    value("bracketed power", "(2^3)^2", 0, 64);
    // A leading minus may be followed by a plus but not by a second minus: -x+1 at 3 gives -2,
    // while the difference needs brackets, as in (-x)-1.
    error("-x-1", "-x-1", 3, "ESyntaxError", "Error parsing expression:\rX-1\r ");
    value("-x+1", "-x+1", 3, -2);
    value("(-x)-1", "(-x)-1", 3, -4);
    value("7MOD3", "7MOD3", 0, 1);
    // The remainder takes the sign of the left operand: -7 = -2*3 - 1.
    value("-7MOD3", "-7MOD3", 0, -1);
    // The fraction is cut, not rounded: rounding 7.9 to 8 first would give 4.
    value("7.9DIV2", "7.9DIV2", 0, 3);
    error("1MOD0 at evaluation", "1MOD0", 0, "IntDivideByZero", "Division by zero");
    value("clamp below", "MAX(MIN(x,1),0)", -2, 0);
    value("clamp inside", "MAX(MIN(x,1),0)", 0.25, 0.25);
    value("clamp above", "MAX(MIN(x,1),0)", 3, 1);
    error("MAX with one argument", "MAX(x)", 0, "ESyntaxError",
          "Error parsing expression:\rMAX(X)");
    value("HEAV(0)", "HEAV(0)", 0, 1);
    value("SIGN(0)", "SIGN(0)", 0, 0);
    value("ZERO(0)", "ZERO(0)", 0, 0);
    value("ZERO(3)", "ZERO(3)", 0, 1);
    error("1/x at 0", "1/x", 0, "FloatDivideByZero", "Floating point division by zero");
    error("SQRT(x) at -1", "SQRT(x)", -1, "InvalidFloatOperation",
          "Invalid floating point operation");
    // Each plus nests the rest of the chain one level deeper: 21 terms make 20 sums, and a 22nd
    // term passes the limit, as a 21st nested call does below.
    value("21 terms", repeated("x", 21, "+"), 2, 42);
    error("22 terms", repeated("x", 22, "+"), 2, "ETooManyNestings",
          "Expression contains too many nestings");
    value("20 nested calls", repeated("ABS(", 20, "") + "x" + std::string(20, ')'), -2, 2);
    error("21 nested calls", repeated("SIN(", 21, "") + "x" + std::string(21, ')'), 0,
          "ETooManyNestings", "Expression contains too many nestings");
    // Depth 6 puts 32 sums on its lowest level and adds 64 terms of 1; depth 7 puts 64 sums there
    // and is refused, though its nesting is only 7.
    value("32 sums on one level", balancedSum(6), 1, 64);
    error("64 sums on one level", balancedSum(7), 1, "EExpressionTooComplex",
          "Expression is too complex");
    // The grammar's examples (A = 10, B = 3, C = 2, Y = 3).
    value("A-B-C", "A-B-C", 0, 5);
    value("A+B-C", "A+B-C", 0, 11);
    value("A/B/C", "A/B/C", 0, 10.0 / 3 / 2);
    // A product's right side may be a quotient, so this is 10*(3/2), while A/B*C is (10/3)*2.
    value("A*B/C", "A*B/C", 0, 10 * (3.0 / 2));
    value("A/B*C", "A/B*C", 0, 10.0 / 3 * 2);
    // 3 DIV 2 is 1 and comes first, giving 10*1; from left to right it would be 30 DIV 2 = 15.
    value("A*BDIVC", "A*BDIVC", 0, 10);
    // The power binds tighter than the sign: -(3^2), not (-3)^2.
    value("-X^2", "-X^2", 3, -9);
    value("-X*Y", "-X*Y", 3, -9);
    value("X^-1", "X^-1", 4, 0.25);
    value("X*-2", "X*-2", 3, -6);
    error("A^B^C", "A^B^C", 0, "ESyntaxError", "Error parsing expression:\rA^B\rC");
    error("X*-Y", "X*-Y", 3, "ESyntaxError", "Error parsing expression:\rX\r-Y");
    error("-2-X", "-2-X", 3, "ESyntaxError", "Error parsing expression:\r2-X\r ");
    value("-X+(-1)", "-X+(-1)", 3, -4);
    error("X MOD 2", "X MOD 2", 7, "EExpressionHasBlanks", "Expression has blanks");
    value("XMOD2", "XMOD2", 7, 1);
    // Functions.
    value("TAN", "TAN(x)", 1, std::tan(1.0));
    value("SINH", "SINH(x)", 1, (std::exp(1.0) - std::exp(-1.0)) * 0.5);
    value("COSH", "COSH(x)", 1, (std::exp(1.0) + std::exp(-1.0)) * 0.5);
    value("ARCTAN", "ARCTAN(x)", 1, kPi / 4);
    value("LN", "LN(x)", std::exp(2.0), 2);
    value("ABS", "ABS(x)", -2, 2);
    value("SIGN negative", "SIGN(x)", -2, -1);
    value("HEAV negative", "HEAV(x)", -1, 0);
    value("PH", "PH(x)", 1, (kPi / 2 - 2) * 2 * kPi);
    // 1e19 is above 2^63, about 9.22e18; for such arguments, of either sign, sine and cosine are
    // expected to give 0.
    value("SIN beyond 2^63", "SIN(x)", 1e19, 0);
    value("COS beyond 2^63", "COS(x)", -1e19, 0);
    value("integral real power", "2^x", 10, 1024);
    value("DIV truncates toward zero", "xDIV2", -7.9, -3);
    // Floating-point conditions at evaluation.
    error("LN 0", "LN(x)", 0, "FloatDivideByZero", "Floating point division by zero");
    error("0 to a negative power", "x^-1", 0, "FloatDivideByZero",
          "Floating point division by zero");
    error("LN of a negative number", "LN(x)", -1, "InvalidFloatOperation",
          "Invalid floating point operation");
    error("0/0", "0/x", 0, "InvalidFloatOperation", "Invalid floating point operation");
    error("negative base, fractional exponent", "x^0.5", -4, "InvalidFloatOperation",
          "Invalid floating point operation");
    error("EXP overflow", "EXP(x)", 1000, "FloatOverflow", "Floating point overflow");
    error("product overflow", "x*x", 1e200, "FloatOverflow", "Floating point overflow");
    value("underflow is silent", "EXP(x)", -1000, 0);
    value("1/x near 0 is large", "1/x", 4e-15, 1 / 4e-15);
    // Infinity minus infinity at the end is an invalid operation too, but the division by zero
    // came first and decides the error.
    error("the first error is reported", "1/X-1/X", 0, "FloatDivideByZero",
          "Floating point division by zero");
    error("an earlier flag beats MOD by 0", "1/X+1MOD0", 0, "FloatDivideByZero",
          "Floating point division by zero");
    error("MOD by 0 after a clean division", "1/X+1MOD0", 1, "IntDivideByZero", "Division by zero");
    error("MOD of a huge number", "xMOD2", 1e19, "InvalidFloatOperation",
          "Invalid floating point operation");
    // Constant parts are computed once, but their errors still come at evaluation; a fault
    // hidden by a later operation is still reported.
    value("constant part", "x*(2+3)-PI/2", 2, 2 * 5.0 - kPi / 2);
    error("constant division by zero", "x+1/0", 2, "FloatDivideByZero",
          "Floating point division by zero");
    error("constant root of a negative number", "SQRT(-1)*x", 2, "InvalidFloatOperation",
          "Invalid floating point operation");
    error("a fault under HEAV", "HEAV(1/x)", 0, "FloatDivideByZero",
          "Floating point division by zero");
    // EXP(1000) overflows to infinity and 1/infinity is 0, so a check of the final value alone
    // would miss the fault.
    error("an overflow made finite again", "1/EXP(x)", 1000, "FloatOverflow",
          "Floating point overflow");
    // Choices where the text says nothing or the literal reading would be wrong.
    error("a number too large", "1E999", 0, "ESyntaxError", "Error parsing expression:\r1E999");
    error("a sign alone is no number", "x*-", 2, "ESyntaxError", "Error parsing expression:\rX\r-");
}

void ParserTests::formulas() {
    QFETCH(QString, formula);
    QFETCH(double, x);
    QFETCH(QString, error);
    QFETCH(double, value);
    QFETCH(QString, message);
    TParser parser;
    setVariables(parser, x);
    // Compiling and evaluating share one try block because a row's error may come from either. A
    // value where an error was expected fails at QVERIFY2; an error where a value was expected
    // fails against "none".
    try {
        parser.SetExpression(formula.toStdString());
        const double v = parser.Value();
        QVERIFY2(error.isEmpty(), qPrintable("no error, value " + QString::number(v)));
        // QCOMPARE compares doubles relatively, so a tiny nonzero result would not match an
        // expected 0; adding 1 to both sides makes the comparison absolute.
        if (std::fabs(value) < 1e-300)
            QCOMPARE(v + 1, value + 1);
        else
            QCOMPARE(v, value);
    } catch (const std::exception& e) {
        QCOMPARE(errorClass(e), error.isEmpty() ? QString("none") : error);
        QCOMPARE(QString(e.what()), message);
    }
}

void ParserTests::failedCompileLeavesNoProgram() {
    TParser parser;
    parser.SetX(3);
    parser.SetExpression("x+1");
    QCOMPARE(parser.Value(), 4.0);
    // The texts fail for different reasons: a blank, a bracket, syntax, nesting. The refused text
    // is kept as Expression, yet the value is 0, not the 4 of the previous program.
    for (const char* bad : {"x y", "(x", "2^3^2", "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x"}) {
        QVERIFY_THROWS_EXCEPTION(EMathParserError, parser.SetExpression(bad));
        QCOMPARE(parser.Expression(), std::string(bad));
        QCOMPARE(parser.Value(), 0.0);
    }
    parser.SetExpression("x*2");
    QCOMPARE(parser.Value(), 6.0);
}

void ParserTests::errorHandlerReceivesEachCompileErrorOnce() {
    TParser parser;
    int calls = 0;
    QString received;
    // With a handler set, SetExpression reports through it instead of throwing. A failing QCOMPARE
    // in here leaves only the lambda, and the test goes on with the failure recorded.
    parser.OnParserError = [&](TCustomParser& sender, const EMathParserError& e) {
        ++calls;
        received = errorClass(e);
        QCOMPARE(&sender, static_cast<TCustomParser*>(&parser));
    };
    const std::pair<const char*, const char*> bad[] = {
        {"x y", "EExpressionHasBlanks"},
        {"(x", "EMissMatchingBracket"},
        {"-x-1", "ESyntaxError"},
        {"x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x", "ETooManyNestings"}};
    for (const auto& [formula, cls] : bad) {
        // Reset before the good formula, so a report from that compile would be counted as well.
        calls = 0;
        parser.SetExpression("x");
        parser.SetExpression(formula); // raises nothing
        QCOMPARE(calls, 1);
        QCOMPARE(received, QString(cls));
        QCOMPARE(parser.Value(), 0.0);
        QCOMPARE(parser.Expression(), std::string(formula));
    }
    calls = 0;
    parser.SetExpression("x+1");
    QCOMPARE(calls, 0);
}

void ParserTests::programStaysUsableAfterAnError() {
    TParser parser;
    parser.SetExpression("1/x+SQRT(x)");
    // Three rounds show that an error raised by one evaluation does not carry into the next: x = 0
    // fails in the division, x = -4 in the root, and x = 4 gives 0.25 + 2.
    for (int round = 0; round < 3; ++round) {
        parser.AssignVariable("x", 0);
        QVERIFY_THROWS_EXCEPTION(runtime::FloatDivideByZero, parser.Value());
        parser.AssignVariable("x", -4);
        QVERIFY_THROWS_EXCEPTION(runtime::InvalidFloatOperation, parser.Value());
        parser.AssignVariable("x", 4);
        QCOMPARE(parser.Value(), 2.25);
    }
}

void ParserTests::evaluationAllocatesNothing() {
    TParser parser;
    countingAllocations = true; // compiling does allocate: the count works
    parser.SetExpression("SIN(x)*COS(x)+EXP(-x*x)-MAX(x,1)/x^2.5+7MOD3+(x-1)^2+2^x+ABS(x)DIV2");
    countingAllocations = false;
    QVERIFY(allocations > 0);
    double* x = parser.AssignVariable("x", 0);
    double sum = 0;
    // Reset after AssignVariable, so that only the loop is measured.
    allocations = 0;
    countingAllocations = true;
    for (int i = 1; i <= 1000; ++i) {
        *x = i * 0.01;
        // x starts at 0.01, clear of a division by zero. An infinity or NaN would stay in the sum,
        // so one check at the end covers all the values.
        sum += parser.Value();
    }
    // Counting stops before QCOMPARE, which may itself allocate.
    countingAllocations = false;
    QCOMPARE(allocations, 0);
    QVERIFY(std::isfinite(sum));
}

void ParserTests::variables() {
    TParser parser;
    double* x = parser.AssignVariable("x", 2);
    QCOMPARE(parser.X(), 2.0);
    QCOMPARE(parser.VariableValue("X"), 2.0);
    QCOMPARE(parser.AssignVariable("X", 5), x); // the same cell, whatever the letter case
    parser.SetExpression("x*10");
    QCOMPARE(parser.Value(), 50.0);
    parser.SetX(7); // the program sees every change without recompiling
    QCOMPARE(parser.Value(), 70.0);
    *x = 1;
    // The pointer from the first AssignVariable still addresses the cell the program reads, so a
    // write through it needs no call on the parser.
    QCOMPARE(parser.Value(), 10.0);

    // Reading an unknown name gives 0 and creates nothing, so a formula using it is still refused.
    QCOMPARE(parser.VariableValue("speed"), 0.0);
    QVERIFY_THROWS_EXCEPTION(ESyntaxError, parser.SetExpression("speed*2"));
    parser.AssignVariable("Speed", 4); // created, then usable in formulas compiled later
    parser.SetExpression("SPEED*x+speed");
    QCOMPARE(parser.Value(), 8.0);
    QCOMPARE(parser.VariableValue("SPEED"), 4.0);
    parser.SetExpression("");
    QCOMPARE(parser.VariableValue("speed"), 4.0); // variables outlive every compile
}

void ParserTests::newVariableNeedsAnIdentifier_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("letters and digits") << "v2"
                                        << "";
    QTest::newRow("underscore first") << "_k"
                                      << "";
    QTest::newRow("digit first") << "2x"
                                 << "2X";
    QTest::newRow("blank") << "a b"
                           << "A B";
    QTest::newRow("sign") << "x-"
                          << "X-";
    // The empty name is refused too, but its message is the name itself and so is empty; the test
    // tells this row from an accepted one by the name.
    QTest::newRow("empty") << ""
                           << "";
}

void ParserTests::newVariableNeedsAnIdentifier() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    TParser parser;
    const bool accepted = message.isEmpty() && !name.isEmpty();
    try {
        parser.AssignVariable(name.toStdString(), 1.5);
        QVERIFY(accepted);
        QCOMPARE(parser.VariableValue(name.toStdString()), 1.5);
    } catch (const EBadName& e) {
        QVERIFY(!accepted);
        QCOMPARE(QString(e.what()), message);
    }
}

// With the point syntax switched off, numbers are read with the programs' decimal comma.
void ParserTests::commaNumbers() {
    TParser parser;
    parser.DotNumberformat = false;
    parser.SetX(2);
    parser.SetExpression("2,5*x");
    QCOMPARE(parser.Value(), 5.0);
    // Split at the first comma, the arguments are 1 and 5,2 and the maximum is 5,2; the second
    // comma would give 1,5 and 2, and so 2.
    parser.SetExpression("MAX(1,5,2)"); // the first comma that leaves two valid terms
    QCOMPARE(parser.Value(), 5.2);
    QVERIFY_THROWS_EXCEPTION(ESyntaxError, parser.SetExpression("2.5*x"));
    parser.DotNumberformat = true;
    parser.SetExpression("2.5*x");
    QCOMPARE(parser.Value(), 5.0);
}

// A parser of its own tables: a duplicate variable is ignored, a duplicate function refused.
void ParserTests::tables() {
    struct Extended : TParser {
        double other = 9;
        Extended() {
            // The name already has a cell, so this one, holding 9, stays unused: double(x) gives
            // 2*3 = 6, not 18.
            AddVariable("x", &other);
            AddFunctionOneParam("DOUBLE", [](ParserOperation& op) { *op.result = 2 * *op.first; });
        }
        // The name is found in the table despite its lower case and the addition is refused, so
        // the null function is never called.
        void addSinAgain() { AddFunctionOneParam("sin", nullptr); }
    } parser;
    parser.SetX(3);
    parser.SetExpression("double(x)");
    QCOMPARE(parser.Value(), 6.0);
    QVERIFY_THROWS_EXCEPTION(runtime::Exception, parser.addSinAgain());
}

void ParserTests::randomNumbers() {
    TParser parser;
    runtime::Random::fixSeed(7);
    parser.SetExpression("RND(x)");
    parser.SetX(10);
    for (int i = 0; i < 100; ++i) {
        const double r = parser.Value();
        QVERIFY(r >= 0 && r < 10);
    }
    parser.SetX(0.9); // the integer part of the argument is 0
    QCOMPARE(parser.Value(), 0.0);
}

// Supplies main with a QCoreApplication only, so no display is needed. The moc include is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(ParserTests)
#include "ParserTests.moc"
