// The family table: every row, the spellings that must not match, and the rows that overlap.
#include "function_roots/logic/FamilyTable.h"

#include <QTest>

using namespace function_roots;

namespace {

// The prefix is written out again here, so a change of wording in the table makes the rows fail.
QString prefixed(const char* tail) {
    return QStringLiteral("Запись функции с коэффициентами:") + tail;
}

// Keeps the order of the cards, so the comparison checks which card was added first as well as
// which ones are there.
QStringList cardNames(const Recognition& r) {
    QStringList names;
    for (Card c : r.cards)
        names << QString::fromStdString(cardControl(c));
    return names;
}

} // namespace

// Qt Test pairs rows_data with rows by name: the data function runs first, then the test runs once
// for each row it added.
class FamilyTableTests : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void constantsAreTheTenWholeNumbers();
};

// Each row must supply its values in the order and with the types of the columns declared here. An
// empty family or heading stands for a result that was not set.
void FamilyTableTests::rows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // empty: the family text is left as it was
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<double>("xStart");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("zeroSearch");

    // A typed empty list, for the rows that expect no card.
    const QStringList none;
    QTest::newRow("linear") << "X" << prefixed(" ay=bx+c") << QStringList{"Image2"} << -4.8 << ""
                            << false;
    QTest::newRow("sine") << "sin(x)" << prefixed(" y=aSin(x+b)+c") << QStringList{"Image7"} << -4.8
                          << "" << false;
    QTest::newRow("sine without brackets")
        << "sinx" << prefixed(" y=aSin(x+b)+c") << QStringList{"Image7"} << -4.8 << "" << false;
    // The table has two blanks before "y=" for the cosine, and the exact comparison keeps them.
    QTest::newRow("cosine, two blanks")
        << "Cosx" << prefixed("  y=aCos(x+b)+c") << QStringList{"Image8"} << -4.8 << "" << false;
    QTest::newRow("tangent") << "tan(x)" << prefixed(" y=aTg(x+b)+c") << QStringList{"Image9"}
                             << -4.8 << "" << false;
    // A row without a card still writes its family text; the two are independent.
    QTest::newRow("cotangent, no card")
        << "1/tan(x)" << prefixed(" y=aCtg(x+b)+c") << none << -4.8 << "" << false;
    QTest::newRow("quadratic") << "x*x" << prefixed(" y=ax^2+bx+c") << QStringList{"Image5"} << -4.8
                               << "" << false;
    QTest::newRow("absolute value")
        << "abs(x)" << prefixed(" y=a|x-b|+c") << none << -4.8 << "" << false;
    QTest::newRow("reciprocal") << "1/X" << prefixed(" y=(a/x)+c") << QStringList{"Image11"} << -4.8
                                << "" << false;
    QTest::newRow("exponential") << "10^x" << prefixed(" y=(a^x)+c") << QStringList{"Image3"}
                                 << -4.8 << "" << false;
    // The table spells this power with a blank after the 9, so the spelling without it appears
    // below among the texts that match nothing.
    QTest::newRow("exponential with its blank")
        << "9 ^x" << prefixed(" y=(a^x)+c") << QStringList{"Image3"} << -4.8 << "" << false;
    QTest::newRow("power") << "x^7" << prefixed(" y=(a^x)+c") << QStringList{"Image6"} << -4.8 << ""
                           << false;
    // Rows 6 and 10 both hold x^2: the later text stays, the power card goes on top.
    QTest::newRow("x^2 in two rows") << "x^2" << prefixed(" y=(a^x)+c")
                                     << QStringList{"Image5", "Image6"} << -4.8 << "" << false;
    // The one family whose interval starts elsewhere than -4.8.
    QTest::newRow("logarithm") << "Ln(x)" << prefixed(" y=aln(x+b)") << QStringList{"Image10"}
                               << 0.001 << "" << false;
    // The typed text appears twice in the result: at the end of the family text and in the
    // heading.
    QTest::newRow("constant") << "-3" << prefixed(" y=-3") << none << -4.8 << "y=-3" << false;
    // One row gives a card, a heading and the search flag, but no family text.
    QTest::newRow("zero") << "0"
                          << "" << QStringList{"Image4"} << -4.8 << "y=0" << true;
    // Exact, case-sensitive and without blanks: these match nothing.
    QTest::newRow("blank inside") << "sin x"
                                  << "" << none << -4.8 << "" << false;
    QTest::newRow("upper case") << "SIN(x)"
                                << "" << none << -4.8 << "" << false;
    QTest::newRow("9^x without the blank") << "9^x"
                                           << "" << none << -4.8 << "" << false;
    // No row lists an empty spelling, so the defaults of Recognition come back unchanged.
    QTest::newRow("empty") << ""
                           << "" << none << -4.8 << "" << false;
}

void FamilyTableTests::rows() {
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QStringList, cards);
    QFETCH(double, xStart);
    QFETCH(QString, heading);
    QFETCH(bool, zeroSearch);

    const Recognition r = recogniseFamily(text.toStdString());
    // Presence is compared before the content, so an optional that is wrongly unset fails here
    // instead of skipping the text comparison below unnoticed.
    QCOMPARE(r.familyText.has_value(), !family.isEmpty());
    if (r.familyText) QCOMPARE(QString::fromStdString(*r.familyText), family);
    QCOMPARE(cardNames(r), cards);
    // QCOMPARE allows doubles a small relative difference, which suits -4.8 and 0.001, neither of
    // them zero.
    QCOMPARE(r.xStart, xStart);
    QCOMPARE(r.rootsHeading.has_value(), !heading.isEmpty());
    if (r.rootsHeading) QCOMPARE(QString::fromStdString(*r.rootsHeading), heading);
    QCOMPARE(r.zeroSearch, zeroSearch);
}

// The accepted constants run from -5 to 5 without 0. "6" and "-6" lie just outside, and "2,0" is
// refused although its value is 2, because only the spelling counts.
void FamilyTableTests::constantsAreTheTenWholeNumbers() {
    // The text itself is the failure message, which shows which constant in the loop failed.
    for (const char* t : {"1", "2", "3", "4", "5", "-1", "-2", "-3", "-4", "-5"})
        QVERIFY2(isConstantSpelling(t), t);
    for (const char* t : {"0", "6", "-6", "2,0", "x"})
        QVERIFY2(!isConstantSpelling(t), t);
}

// The table works on strings alone, so the test runs without a graphical application.
QTEST_GUILESS_MAIN(FamilyTableTests)
#include "FamilyTableTests.moc"
