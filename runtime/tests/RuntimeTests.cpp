/*
 * Checks rounding, number text and the random stream against fixed expectations. Qt Test runs a
 * _data slot first to fill a table, then the slot of the same name once per row, where QFETCH
 * reads the columns by name and type. In the parsing tables an empty error column marks text that
 * must convert; otherwise the exception's message must match exactly.
 */
#include "runtime/Exception.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"
#include "runtime/Round.h"

#include <QtTest>

using namespace runtime;

class RuntimeTests : public QObject {
    Q_OBJECT
private slots:
    void roundHalvesToEven_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        // Both 2.5 and 3.5 are exact ties: half up would give 3 and 4, half to even gives 2 and 4.
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("-3.6") << -3.6 << -4;
    }
    void roundHalvesToEven() {
        QFETCH(double, x);
        QFETCH(int, expected);
        QCOMPARE(Round(x), expected);
    }
    void roundRejectsWhatIsNoInteger() {
        // NaN compares false with both range limits, so Round needs its separate NaN test to raise
        // here.
        QVERIFY_THROWS_EXCEPTION(InvalidFloatOperation, Round(std::nan("")));
        QVERIFY_THROWS_EXCEPTION(InvalidFloatOperation, Round(1e12));
        QVERIFY_THROWS_EXCEPTION(IntDivideByZero, Div(3, 0));
        // Division truncates toward zero: -3.5 becomes -3, where flooring would give -4.
        QCOMPARE(Div(-7, 2), -3);
    }

    void floatToStr_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.3") << 12.3 << "12,3";
        // The binary sum is 0.30000000000000004; keeping 15 significant digits drops the tail.
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0,3";
        QTest::newRow("1/3") << 1.0 / 3.0 << "0,333333333333333";
        QTest::newRow("-2.5") << -2.5 << "-2,5";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("1e20") << 1e20 << "1E20";
        QTest::newRow("tiny") << 4.44089209850063e-15 << "4,44089209850063E-15";
        QTest::newRow("0.0001") << 0.0001 << "0,0001";
        // The smallest power of ten still in fixed form; the next row, ten times smaller, switches
        // to the exponent.
        QTest::newRow("0.00001") << 0.00001 << "0,00001";
        QTest::newRow("0.000001") << 0.000001 << "1E-6";
        // The sign of negative zero must not reach the text.
        QTest::newRow("-0") << -0.0 << "0";
        QTest::newRow("2/3") << 2.0 / 3.0 << "0,666666666666667";
        // 1e15 would take 16 digits, so it goes to the exponent form, while the 15-digit number in
        // the next row stays fixed.
        QTest::newRow("1e15") << 1e15 << "1E15";
        QTest::newRow("123456789012345") << 123456789012345.0 << "123456789012345";
        QTest::newRow("-1.25e-7") << -1.25e-7 << "-1,25E-7";
    }
    void floatToStr() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FloatToStr(value)), text);
    }

    void strToFloat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("error");
        const QString none;
        QTest::newRow("-2,5") << "-2,5" << -2.5 << none;
        QTest::newRow("0,08") << "0,08" << 0.08 << none;
        QTest::newRow("5") << "5" << 5.0 << none;
        QTest::newRow("blanks") << " 3,5 " << 3.5 << none;
        QTest::newRow("exponent") << "1,5E3" << 1500.0 << none;
        QTest::newRow("point") << "2.5" << 0.0 << "'2.5' is not a valid floating point value";
        QTest::newRow("empty") << "" << 0.0 << "'' is not a valid floating point value";
        QTest::newRow("abc") << "abc" << 0.0 << "'abc' is not a valid floating point value";
        QTest::newRow("comma only") << "," << 0.0 << "',' is not a valid floating point value";
        QTest::newRow("inf") << "inf" << 0.0 << "'inf' is not a valid floating point value";
        // Beyond the range of a double (about 1.8E308): an error is expected, not infinity.
        QTest::newRow("huge") << "1E400" << 0.0 << "'1E400' is not a valid floating point value";
    }
    void strToFloat() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, error);
        if (error.isEmpty()) {
            QCOMPARE(StrToFloat(text.toStdString()), value);
            return;
        }
        try {
            StrToFloat(text.toStdString());
            // Reached only when the conversion returned normally, so a wrongly accepted text fails
            // its row.
            QFAIL("no error raised");
        } catch (const ConversionError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }

    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        const QString none;
        QTest::newRow("60") << "60" << 60 << none;
        QTest::newRow("-3") << "-3" << -3 << none;
        QTest::newRow("empty") << "" << 0 << "'' is not a valid integer value";
        QTest::newRow("6,0") << "6,0" << 0 << "'6,0' is not a valid integer value";
        QTest::newRow("x") << "x" << 0 << "'x' is not a valid integer value";
        QTest::newRow("too big") << "99999999999" << 0
                                 << "'99999999999' is not a valid integer value";
        // Its magnitude is one more than the largest int, so digits gathered as a positive int and
        // negated afterwards would overflow.
        QTest::newRow("min") << "-2147483648" << std::numeric_limits<int>::min() << none;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, error);
        if (error.isEmpty()) {
            QCOMPARE(StrToInt(text.toStdString()), value);
            return;
        }
        try {
            StrToInt(text.toStdString());
            QFAIL("no error raised");
        } catch (const ConversionError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }

    void randomIsRepeatableWithFixedSeed() {
        Random::fixSeed(42);
        const double a = Random::real();
        const int b = Random::below(1000);
        // With a seed fixed, this rewinds the stream to 42 instead of using the clock. The draws
        // below must keep the order of those above, because below() also consumes one engine step
        // through real().
        Random::randomize();
        QCOMPARE(Random::real(), a);
        QCOMPARE(Random::below(1000), b);
        for (int i = 0; i < 1000; ++i) {
            const double r = Random::real();
            QVERIFY(r >= 0.0 && r < 1.0);
            const int n = Random::below(7);
            QVERIFY(n >= 0 && n < 7);
        }
    }
};

// No widgets are used, so the tests run without a GUI application. The Q_OBJECT class is defined
// in a .cpp, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(RuntimeTests)
#include "RuntimeTests.moc"
