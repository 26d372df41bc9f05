/*
 * Collects measurements into numbered series and writes them out as semicolon-separated text. add
 * depends on measurements arriving in order, since each one joins the latest series unless it
 * opens a new one. resultsCsv only reads the collection, and with no series it returns just the
 * byte-order mark and the headings.
 */
#include "lens_optics/logic/LabResults.h"

#include "runtime/NumberText.h"

#include <initializer_list>

namespace lens_optics::lab {

using runtime::FloatToStr;
using runtime::IntToStr;

namespace {
// No cell holds ";", a quote or a line break (numbers with the comma, fixed words), so none
// needs quoting.
void appendRow(std::string& out, std::initializer_list<std::string> cells) {
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) out += ';';
        out += cell;
        first = false;
    }
    out += "\r\n";
}
} // namespace

void LabResults::add(const Measurement& m) {
    // Rounds 1, 2, 3, 1 give series 1 with three entries and series 2 with one. The empty test
    // keeps back() valid even if the first measurement is not round 1.
    if (m.round == 1 || series_.empty())
        series_.push_back({static_cast<int>(series_.size()) + 1, {}});
    series_.back().measurements.push_back(m);
}

std::string resultsCsv(const LabResults& results) {
    std::string out = "\xEF\xBB\xBF"; // the byte-order mark tells spreadsheets it is UTF-8
    appendRow(out, {"Серия", "Измерение", "d, м", "f, м", "F, м", "D, дптр", "ΔF"});
    for (const SeriesResults& s : results.series()) {
        const std::string series = IntToStr(s.number);
        for (const Measurement& m : s.measurements) {
            // This focalLength is in millimetres and is divided to metres, whereas the one in the
            // averages is written as it stands. The empty last cell keeps the row at seven
            // columns.
            appendRow(out, {series, IntToStr(m.round), FloatToStr(m.objectDistance),
                            FloatToStr(m.imageDistance), FloatToStr(m.focalLength / 1000.0),
                            FloatToStr(m.power), ""});
            // The averages row directly follows the measurement that carries them, so an
            // unfinished series has none.
            if (!m.averages) continue;
            const SeriesAverages& a = *m.averages;
            appendRow(out, {series, "среднее", "", FloatToStr(a.imageDistance),
                            FloatToStr(a.focalLength), FloatToStr(a.power), FloatToStr(a.error)});
        }
    }
    return out;
}

} // namespace lens_optics::lab
