#pragma once
// The laboratory's results for the whole lesson, as the results table showed them: each
// measurement of each series and the averages and error of every finished series, kept so
// the teacher can save them as a CSV file that a spreadsheet opens (Russian headings, the
// decimal comma, ";" between columns, UTF-8 with a byte-order mark).
#include "lens_optics/logic/LabSeries.h"

#include <string>
#include <vector>

namespace lens_optics::lab {

struct SeriesResults {
    int number = 0;                        // 1, 2, … within the lesson
    std::vector<Measurement> measurements; // in order; the third carries the averages
};

class LabResults {
public:
    // A measurement the series accepted; the first of a series opens a new one.
    void add(const Measurement& m);
    bool empty() const { return series_.empty(); }
    const std::vector<SeriesResults>& series() const { return series_; }

private:
    std::vector<SeriesResults> series_;
};

// The headings, then a row per measurement (series, number, d, f, F, D) and, after a finished
// series, its row of averages ("среднее": fср, Fср, Dср and ΔF). Lengths in metres.
std::string resultsCsv(const LabResults& results);

} // namespace lens_optics::lab
