// How the recognisers read terms: the kinds and operand texts of the grammar's examples,
// agreement with the word-for-word grammar on many short texts, and the cost of
// pathological texts.
#include "GrammarFixture.h"
#include "LiteralGrammar.h"
#include "expr_parser/ParserBuild.h"
#include "expr_parser/ParserCore.h"
#include "expr_parser/ParserRecognisers.h"

#include <QtTest>

#include <random>

using namespace expr_parser;
using expr_parser::testing::GrammarTables;
using expr_parser::testing::LiteralGrammar;
using expr_parser::testing::LiteralReading;

namespace {

// The fast recognisers' reading of a whole text, in the literal grammar's terms.
LiteralReading fastReading(const std::string& text, const BuildTables& tables) {
    LiteralReading r;
    TermRecognisers terms(text, tables);
    try {
        // The range runs from 0 up to the text's length, so the whole text must be one term; a
        // valid prefix with something left over does not count.
        const TermForm form = terms.classify(TextRange{0, static_cast<int>(text.size())});
        r.accepted = true;
        r.kind = form.kind;
        if (form.kind >= kNegation) r.first = std::string(terms.view(form.first));
        // One-operand kinds such as kSquare have no second range to view, so form.second is read
        // only for kinds with two operands.
        if (form.kind >= kNegation && !isOneOperandKind(form.kind))
            r.second = std::string(terms.view(form.second));
    } catch (const ESyntaxError& error) {
        // Only a syntax refusal becomes a reading. Another kind of exception leaves this function
        // and fails the test.
        r.message = error.message();
    }
    return r;
}

// Serves as the comparison key as well as the failure text: agreesWithLiteralGrammar compares
// these strings, so a field left out here would no longer be checked. A refusal is represented by
// its message alone, with carriage returns made visible to keep it on one line.
QString shown(const LiteralReading& r) {
    if (!r.accepted) return QString::fromStdString(r.message).replace('\r', '|');
    return QStringLiteral("kind %1 [%2] [%3]")
        .arg(r.kind)
        .arg(QString::fromStdString(r.first), QString::fromStdString(r.second));
}

// The literal reading, with the second text dropped where the kind has no second operand.
LiteralReading literalReading(const std::string& text, LiteralGrammar& grammar) {
    LiteralReading r = grammar.classify(text);
    if (r.accepted && r.kind < kNegation) r.first = r.second = " ";
    if (r.accepted && isOneOperandKind(r.kind)) r.second = " ";
    return r;
}

// Twice the most any text of the tables below takes; work that grew with the square of the
// length would take hundreds per character.
constexpr double kChecksPerCharacter = 50;

// The recognisers' checks per character of a compile, refused or not: the work, which a busy
// machine or the sanitizers do not change.
double checksPerCharacter(const std::string& formula) {
    GrammarTables t;
    std::uint64_t checks = 0;
    try {
        // The count comes back through the pointer rather than the return value, so it can still
        // be read after a refusal has thrown. The compiled program itself is dropped.
        compileFormula(formula, t.tables, &checks);
    } catch (const EMathParserError&) {
    }
    // The formula must not be empty, since its length is the divisor.
    return static_cast<double>(checks) / static_cast<double>(formula.size());
}

// The separator goes between pieces and not at the ends: three times "X" with "+" gives "X+X+X".
// The length is therefore times * piece + (times - 1) * separator, which is how the rows below are
// sized.
std::string repeated(const std::string& piece, int times, const std::string& separator) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += (i ? separator : "") + piece;
    return s;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row
// added there. The column names and types must match the QFETCH lines of the test.
class GrammarTests : public QObject {
    Q_OBJECT
private slots:
    void readsTerms_data();
    void readsTerms();
    void agreesWithLiteralGrammar_data();
    void agreesWithLiteralGrammar();
    void pathologicalTextsAreCheap_data();
    void pathologicalTextsAreCheap();
    void longFormulaIsCheap_data();
    void longFormulaIsCheap();
};

// The operand columns are left empty where the kind has no such operand; readsTerms does not
// compare them there.
void GrammarTests::readsTerms_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Grouping decides the value: with 5, 3 and 1, (5-3)-1 is 1, but 5-(3-1) would be 3.
    QTest::newRow("A-B-C is (A-B)-C") << "A-B-C" << int(kDifference) << "A-B"
                                      << "C";
    QTest::newRow("A+B-C is A+(B-C)") << "A+B-C" << int(kSum) << "A"
                                      << "B-C";
    QTest::newRow("A/B/C is (A/B)/C") << "A/B/C" << int(kQuotient) << "A/B"
                                      << "C";
    QTest::newRow("A*B/C is A*(B/C)") << "A*B/C" << int(kProduct) << "A"
                                      << "B/C";
    QTest::newRow("A/B*C is (A/B)*C") << "A/B*C" << int(kProduct) << "A/B"
                                      << "C";
    QTest::newRow("A*BDIVC is A*(B div C)") << "A*BDIVC" << int(kProduct) << "A"
                                            << "BDIVC";
    // The power binds tighter than the sign, so X = 3 gives -9 and not 9. The next row shows that
    // the sign in turn binds tighter than a product.
    QTest::newRow("-X^2 is -(X^2)") << "-X^2" << int(kNegation) << "X^2"
                                    << "";
    QTest::newRow("-X*Y is (-X)*Y") << "-X*Y" << int(kProduct) << "-X"
                                    << "Y";
    QTest::newRow("X^-1 is an integer power") << "X^-1" << int(kIntegerPower) << "X"
                                              << "-1";
    QTest::newRow("X*-2 takes the number -2") << "X*-2" << int(kProduct) << "X"
                                              << "-2";
    // Exponents 2, 3 and 4 have kinds of their own, so the exponent is not an operand. Other whole
    // exponents, 0 included, keep it as the second operand of kIntegerPower.
    QTest::newRow("x^2 square") << "X^2" << int(kSquare) << "X"
                                << "";
    QTest::newRow("x^3 cube") << "X^3" << int(kCube) << "X"
                              << "";
    QTest::newRow("x^4 fourth power") << "X^4" << int(kFourthPower) << "X"
                                      << "";
    QTest::newRow("x^2.5 real power") << "X^2.5" << int(kRealPower) << "X"
                                      << "2.5";
    QTest::newRow("x^y real power") << "X^Y" << int(kRealPower) << "X"
                                    << "Y";
    QTest::newRow("x^0 integer power") << "X^0" << int(kIntegerPower) << "X"
                                       << "0";
    QTest::newRow("x^5 integer power") << "X^5" << int(kIntegerPower) << "X"
                                       << "5";
    // The exponent's value chooses the kind, not its spelling: 2.0 is treated like 2.
    QTest::newRow("x^2.0 is a square") << "X^2.0" << int(kSquare) << "X"
                                       << "";
    QTest::newRow("-x+1 is a sum") << "-X+1" << int(kSum) << "-X"
                                   << "1";
    QTest::newRow("(-x)-1 is a difference") << "(-X)-1" << int(kDifference) << "-X"
                                            << "1";
    QTest::newRow("operands lose their brackets") << "((A))+(B)" << int(kSum) << "A"
                                                  << "B";
    QTest::newRow("call argument loses brackets") << "SIN((X))" << int(kCall1) << "X"
                                                  << "";
    // The arguments split at the comma of the outer call; the one inside MIN(X,1) is nested deeper
    // and stays in the second operand.
    QTest::newRow("two-argument call") << "MAX((X),MIN(X,1))" << int(kCall2) << "X"
                                       << "MIN(X,1)";
    QTest::newRow("e is the variable") << "E" << int(kVariableLeaf) << ""
                                       << "";
    // E is also a variable name in the tables, yet with digits directly after it the text is read
    // as one number.
    QTest::newRow("E5 is a number") << "E5" << int(kNumberLeaf) << ""
                                    << "";
    QTest::newRow("-PI is a number") << "-PI" << int(kNumberLeaf) << ""
                                     << "";
}

void GrammarTests::readsTerms() {
    QFETCH(QString, term);
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    GrammarTables t;
    const LiteralReading r = fastReading(term.toStdString(), t.tables);
    // Checked first so that a refused term reports its syntax message instead of a misleading
    // difference in kind.
    QVERIFY2(r.accepted, qPrintable(shown(r)));
    QCOMPARE(int(r.kind), kind);
    if (kind >= kNegation) QCOMPARE(QString::fromStdString(r.first), first);
    if (kind >= kNegation && !isOneOperandKind(std::uint8_t(kind)))
        QCOMPARE(QString::fromStdString(r.second), second);
}

void GrammarTests::agreesWithLiteralGrammar_data() {
    QTest::addColumn<QStringList>("extraVariables");
    QTest::addColumn<bool>("dot");
    QTest::newRow("built-in names") << QStringList{} << true;
    // With these names in the table, XDIVY can be one variable or X DIV Y, and MODE starts with an
    // operator word. The same pieces occur in the other rows, where these names are not variables.
    QTest::newRow("names holding DIV and MOD, a variable PI")
        << QStringList{"XDIVY", "MODE", "PI"} << true;
    QTest::newRow("comma numbers") << QStringList{} << false;
}

// Random short texts from the grammar's pieces: every reading (kind, operand texts or
// syntax message) and every verdict of T must be the word-for-word grammar's.
void GrammarTests::agreesWithLiteralGrammar() {
    QFETCH(QStringList, extraVariables);
    QFETCH(bool, dot);
    std::vector<std::string> names;
    for (const QString& n : extraVariables)
        names.push_back(n.toStdString());
    GrammarTables t({}, dot);
    for (const std::string& n : names)
        t.variables.insert(n, &t.cell);
    // Both readers work from the same t.tables, so names and number syntax cannot differ between
    // them. The extra names go in before the grammar is built.
    LiteralGrammar grammar(t.tables);
    // The minus and both brackets are listed twice to be drawn twice as often. 9E999 lies beyond
    // the range of a double.
    const std::vector<std::string> pieces = {
        "X",   "Y",   "2",    "0",    "1.5", ".", "E",     "E5",   "1E-2", "PI",
        "+",   "-",   "-",    "*",    "/",   "^", "(",     "(",    ")",    ")",
        "DIV", "MOD", "SIN(", "MAX(", ",",   "A", "XDIVY", "MODE", "9E999"};
    // A fixed seed, and % instead of a library distribution, give the same texts on every
    // platform, so a failure repeats.
    std::mt19937 random(20261221);
    int accepted = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string text;
        // One to seven pieces of at most five characters, so at most 35 characters; the literal
        // grammar's cost grows exponentially with length.
        const int count = 1 + static_cast<int>(random() % 7);
        for (int i = 0; i < count; ++i)
            text += pieces[random() % pieces.size()];
        const LiteralReading expected = literalReading(text, grammar);
        const LiteralReading actual = fastReading(text, t.tables);
        accepted += expected.accepted;
        if (shown(actual) != shown(expected))
            QFAIL(
                qPrintable(QStringLiteral("%1: %2 instead of %3")
                               .arg(QString::fromStdString(text), shown(actual), shown(expected))));
        // A new object answers the yes-or-no question, so the verdict does not build on what
        // classify did inside fastReading.
        TermRecognisers terms(text, t.tables);
        const bool valid = terms.matches(TermRecognisers::kValidTerm, {0, int(text.size())});
        QVERIFY2(valid == grammar.validTerm(text), text.c_str());
    }
    // Without this floor, a change that made nearly all texts invalid would leave only error
    // messages being compared. 2000 of 40000 rounds is 5 percent.
    QVERIFY(accepted > 2000); // the texts do reach the accepting paths
}

void GrammarTests::pathologicalTextsAreCheap_data() {
    QTest::addColumn<QString>("formula");
    const auto row = [](const char* name, const std::string& f) {
        // Inside the lambda QVERIFY returns from the lambda only, so a text that is too long is
        // reported and its row left out. Several rows come close to the limit: the first has 499 +
        // 1 + 499 = 999 characters.
        QVERIFY(f.size() <= 1000);
        QTest::newRow(name) << QString::fromStdString(f);
    };
    row("nested brackets", std::string(499, '(') + "X" + std::string(499, ')'));
    row("nested calls", repeated("SIN(", 199, "") + "X" + std::string(199, ')'));
    row("x*x-x*x chain", repeated("X*X", 250, "-"));
    row("bracketed products chain", repeated("((X-X)*(X-X))", 71, "-"));
    row("sum chain", repeated("X", 500, "+"));
    row("signs after products", repeated("X*-X", 200, "*"));
    // Joined by E, the pieces form 1E-1E1E-1 and so on, where each minus could be an exponent's
    // sign or a difference.
    row("exponent signs", repeated("1E-1", 200, "E"));
    row("alternating operators", repeated("X", 166, "-+*/^"));
    row("word operators", repeated("X", 142, "DIVMOD"));
    // The innermost MAX gets a single argument, which shows only after all the enclosing calls
    // have been opened.
    row("arguments", repeated("MAX(X", 142, ",") + std::string(142, ')'));
    // The text is a proper chain up to its last two characters, so the mistake lies as far from
    // the start as possible.
    row("broken chain", repeated("X*X", 249, "-") + "-*");
    // There are 300 brackets of each sort, so counting them finds nothing wrong; only their order
    // does.
    row("unbalanced order", std::string(300, ')') + "X" + std::string(300, '('));
    row("mixed brackets", repeated("(X-(X*(X/(X+X))))", 55, "-"));
    row("nested differences", repeated("(X-", 249, "") + "X" + std::string(249, ')'));
}

// Each formula of up to 1000 characters compiles or is refused with a few checks per character.
void GrammarTests::pathologicalTextsAreCheap() {
    QFETCH(QString, formula);
    const std::string text = formula.toStdString();
    const double work = checksPerCharacter(text);
    // The figure is printed for passing rows too, which shows how much room is left when the limit
    // has to be set anew.
    qInfo("%zu characters: %.1f checks per character", text.size(), work);
    QVERIFY2(work < kChecksPerCharacter, qPrintable(QString::number(work)));
}

// The shapes are mostly those of the shorter test at about a hundred times the length. Quadratic
// work that just passed there at 50 checks per character would need about 5000 here.
void GrammarTests::longFormulaIsCheap_data() {
    QTest::addColumn<QString>("formula");
    const auto row = [](const char* name, const std::string& f) {
        QTest::newRow(name) << QString::fromStdString(f);
    };
    row("x*x-x*x chain", repeated("X*X", 25000, "-"));
    row("broken chain", repeated("X*X", 25000, "-") + "-*");
    row("nested brackets", std::string(50000, '(') + "X" + std::string(50000, ')'));
    row("bracketed products chain", repeated("((X-X)*(X-X))", 7000, "-"));
    row("nested calls", repeated("SIN(", 20000, "") + "X" + std::string(20000, ')'));
    row("sum chain", repeated("X", 50000, "+"));
    row("broken sum", repeated("X", 50000, "+") + "*");
    row("signs after products", repeated("-X", 30000, "*"));
    row("exponent signs", "X*" + repeated("1E-1", 20000, "*"));
    row("bracket sums", repeated("(X)", 30000, "+"));
    row("alternating operators", repeated("X", 16000, "-+*/^"));
    row("arguments", repeated("MAX(X", 14000, ",") + std::string(14000, ')'));
    // Each piece ends in an operator, so the final * has no right operand and the text fails only
    // at its very end.
    row("exponent factors, broken", repeated("E-1*", 25000, ""));
    row("bad factors after exponent signs", repeated("(X-X)^E-1*MOD", 7500, ""));
}

// A formula of 100,000 characters is settled with a few checks per character (the work
// grows with the length, not with its square), without deep recursion.
void GrammarTests::longFormulaIsCheap() {
    QFETCH(QString, formula);
    const double work = checksPerCharacter(formula.toStdString());
    // The type of QString::size() differs between Qt versions; the cast makes it fit %lld in each.
    qInfo("%lld characters: %.1f checks per character", static_cast<long long>(formula.size()),
          work);
    QVERIFY2(work < kChecksPerCharacter, qPrintable(QString::number(work)));
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(GrammarTests)
#include "GrammarTests.moc"
