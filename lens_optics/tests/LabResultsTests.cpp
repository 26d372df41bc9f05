// The laboratory's results as a spreadsheet file: Russian headings, the decimal comma, ";"
// between columns, UTF-8 with a byte-order mark, and every value read back as measured.
#include "lens_optics/logic/LabResults.h"
#include "runtime/NumberText.h"

#include <QTest>

using namespace lens_optics::lab;

namespace {
// Turns measurements into the results file and splits that file again as a spreadsheet would, so
// both the exact texts and the numbers behind them can be compared. A FocalSeries makes each
// measurement, LabResults collects them in order, and resultsCsv writes the whole collection at
// once. The small reader below expects the byte-order mark in front and knows no quoted cells,
// which suffices for numbers and short headings.
const std::string Bom = "\xEF\xBB\xBF";

// The file's rows and cells as a spreadsheet splits them.
std::vector<std::vector<std::string>> cellsOf(const std::string& csv) {
    // The mark is cut off by length without looking at it; the first test compares it separately.
    // Text after the last line end would be dropped, so a row counts only when it is closed by
    // "\r\n".
    std::vector<std::vector<std::string>> rows;
    std::string text = csv.substr(Bom.size());
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        const std::string line = text.substr(start, end - start);
        std::vector<std::string> cells;
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find(';', from);
            // For the last cell `at` is npos and the length wraps to a huge value, which substr
            // cuts to the end of the line. A line ending in ";" therefore still yields a final
            // empty cell, and rows without an error value keep seven cells.
            cells.push_back(line.substr(from, at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        rows.push_back(cells);
    }
    return rows;
}

double number(const std::string& cell) {
    return runtime::StrToFloat(cell);
}
} // namespace

class LabResultsTests : public QObject {
    Q_OBJECT
private slots:
    void resultsFileReadsBackAsMeasured() {
        FocalSeries series;
        LabResults results;
        QVERIFY(results.empty());
        std::vector<Measurement> made;
        // Three measurements complete the first series and the fourth opens the second, so the
        // file holds both kinds of row and a change of series number.
        for (MeasurementInput in : {MeasurementInput{200, 67, 0.004},
                                    {200, 66, 0.004},
                                    {200, 68, 0.004},
                                    {300, 60, 0.004}}) {
            made.push_back(series.measure(in));
            results.add(made.back());
        }
        const std::string csv = resultsCsv(results);
        QCOMPARE(csv.substr(0, Bom.size()), Bom);
        const auto rows = cellsOf(csv);
        QCOMPARE(rows.size(), std::size_t(6)); // headings, 3 + averages, the next series' first
        QCOMPARE(rows[0], (std::vector<std::string>{"Серия", "Измерение", "d, м", "f, м", "F, м",
                                                    "D, дптр", "ΔF"}));
        // Distances of 200 and 67 millimetres are written in metres. The last cell stays empty
        // because the error belongs to the averages alone.
        QCOMPARE(rows[1], (std::vector<std::string>{"1", "1", "0,2", "0,067", "0,05", "20", ""}));
        QCOMPARE(rows[4][1], std::string("среднее"));
        QCOMPARE(rows[5][0], std::string("2"));

        // Row 4 holds the averages and has no measurement of its own, so it is left out to keep
        // both lists in step.
        const std::vector<const std::vector<std::string>*> measured{&rows[1], &rows[2], &rows[3],
                                                                    &rows[5]};
        for (std::size_t i = 0; i < made.size(); ++i) {
            const auto& r = *measured[i];
            QCOMPARE(r.size(), std::size_t(7));
            QCOMPARE(runtime::StrToInt(r[1]), made[i].round);
            QCOMPARE(number(r[2]), made[i].objectDistance);
            QCOMPARE(number(r[3]), made[i].imageDistance);
            // The file gives F in metres while the measurement keeps whole millimetres, hence the
            // factor 1000.
            QCOMPARE(number(r[4]) * 1000, double(made[i].focalLength));
            QCOMPARE(number(r[5]), made[i].power);
        }
        // Only the third measurement carries averages; reading them from another one would
        // dereference an empty value.
        const SeriesAverages& a = *made[2].averages;
        QCOMPARE(number(rows[4][3]), a.imageDistance);
        QCOMPARE(number(rows[4][4]), a.focalLength);
        QCOMPARE(number(rows[4][5]), a.power);
        QCOMPARE(number(rows[4][6]), a.error);
    }

    void unfinishedSeriesHasNoAverages() {
        FocalSeries series;
        LabResults results;
        results.add(series.measure({200, 67, 0.004}));
        // The pupil left and came back: the window starts a fresh series.
        series = FocalSeries();
        // The results object is told nothing but the measurement, so it has to recognise the new
        // series from a round number that is 1 again.
        results.add(series.measure({250, 63, 0.004}));
        const auto rows = cellsOf(resultsCsv(results));
        // Headings and two measurements: the abandoned series leaves no row of averages.
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(rows[1][0], std::string("1"));
        QCOMPARE(rows[2][0], std::string("2"));
        QCOMPARE(rows[2][1], std::string("1"));
    }
};

// Only calculation and text are involved, so no GUI application is needed.
QTEST_GUILESS_MAIN(LabResultsTests)
#include "LabResultsTests.moc"
