// TForm1 (Form1): plotting both graphs, the two searches, the tolerance entry and the point size.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/Sampling.h"
#include "graph_common/windows/PointDots.h"
#include "graph_common/windows/WindowText.h"
#include "graph_intersections/logic/Texts.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <span>

namespace graph_intersections {

using namespace graph_common::windows;

using namespace kit::colors;

namespace {

// Draws both sides of the equation sample by sample, then finds, marks and lists their
// intersections. SpeedButton1Click plots each function over its interval, narrows both to the
// common part and tabulates again, because the search compares samples by index. The two search
// buttons differ in tolerance and variant and meet in search, which scans, draws the points and
// then lists them. Intervals, samples, candidates and groups stay in members between clicks, so
// plotting has to come before searching.
double readFloat(const kit::Edit* e) {
    return runtime::StrToFloat(textOf(e));
}

// Drops the unused index 0, so element 0 of the span is sample 1. The clamp also keeps a negative
// n from turning into a huge size in the cast.
std::span<const double> samples(const std::vector<double>& v, int n) {
    return {v.data() + 1, static_cast<std::size_t>(std::clamp(n, 0, graph_common::kMaxSamples))};
}

} // namespace

// Without a colour the same three pixels are erased, so erasing works only with the origin and
// sample values used for drawing.
void TForm1::drawGraphSample(double x, double y, const std::optional<QColor>& colour) {
    const graph_common::PlotTransform t = plot();
    kit::Canvas& c = canvas();
    const int px = t.pixelX(x), py = t.pixelY(y);
    for (const QPoint p : {QPoint(px, py), QPoint(t.pixelX(x, 1), py), QPoint(px, t.pixelY(y, 1))})
        colour ? c.setPixel(p.x(), p.y(), *colour) : c.erasePixel(p.x(), p.y());
}

// Draws from the stored samples without computing the functions again, and in one go, without the
// event pass of plotGraph. It leaves PlotCount at the number of samples of f2, which drawPoints
// and search read afterwards.
void TForm1::redrawBothGraphs() {
    clipToPlot();
    PlotCount = 0;
    CurX = ArgStart[1];
    while (CurX < ArgEnd[1] && PlotCount < graph_common::kMaxSamples) {
        PlotCount = PlotCount + 1;
        drawGraphSample(CurX, SampleF1[PlotCount], kColourF1);
        CurX = CurX + SampleStep;
    }
    PlotCount = 0;
    CurX = ArgStart[2];
    while (CurX < ArgEnd[2] && PlotCount < graph_common::kMaxSamples) {
        PlotCount = PlotCount + 1;
        drawGraphSample(CurX, SampleF2[PlotCount], kColourF2);
        CurX = CurX + SampleStep;
    }
}

void TForm1::dot(int x, int y) {
    canvas().moveTo(x, y);
    canvas().lineTo(x, y); // the round-capped wide pen shows a dot
}

// SameGraph, set by the last scan, settles the matter without comparing samples. The subspans skip
// the unused index 0.
bool TForm1::coincide() const {
    return SameGraph || graphsCoincide(std::span<const double>(SampleF1).subspan(1),
                                       std::span<const double>(SampleF2).subspan(1), IdentIndex);
}

// With coincidenceTest and coinciding graphs, a dot goes on each sample up to PlotCount; otherwise
// only the means in Groups are drawn. The pen is the one search has set.
void TForm1::drawPoints(bool coincidenceTest) {
    clipToPlot();
    const graph_common::PlotTransform t = plot();
    if (coincidenceTest && coincide()) {
        const int n = std::min(PlotCount, graph_common::kMaxSamples);
        for (int i = 1; i <= n; ++i)
            dot(t.pixelXApart(SampleX1[i]), t.pixelY(SampleF2[i]));
        return;
    }
    for (const graph_common::IntersectionPoint& p : Groups)
        dot(t.pixelXApart(p.meanX), t.pixelY(p.meanY));
}

void TForm1::plotGraph(int side) {
    const QString wait = qs(texts::kWait);
    const std::vector<double>& values = side == 1 ? SampleF1 : SampleF2;
    const QColor& colour = side == 1 ? kColourF1 : kColourF2;
    clipToPlot();
    PlotCount = 0;
    CurX = ArgStart[side];
    // The end of the interval is excluded, and the cap keeps PlotCount a valid index. From -5 to 5
    // in steps of 0.001 this makes about 10000 rounds.
    while (CurX < ArgEnd[side] && PlotCount < graph_common::kMaxSamples) {
        PlotCount = PlotCount + 1;
        StaticText18->setCaption(wait);
        drawGraphSample(CurX, values[PlotCount], colour);
        CurX = CurX + SampleStep;
        processMessages(); // each sample goes on screen; other handlers may run in between
    }
}

void TForm1::SpeedButton1Click() {
    ProgressPct = 0;
    SampleStep = 0.001;
    computeOrigin();
    ArgStart[1] = readFloat(Edit1);
    ArgEnd[1] = readFloat(Edit2);

    // Moves the waiting box from under the tables button to under the plot button, which spans 196
    // to 385.
    StaticText18->SetLeft(300);
    plotGraph(1);
    plotGraph(2);

    // Both functions narrowed to their common interval, so sample i of each has one argument.
    ArgStart[1] = ArgStart[2] = std::max(ArgStart[1], ArgStart[2]);
    // With f1 on -5 to 3 and f2 on -2 to 5, both become -2 to 3. Intervals that don't meet give a
    // start above the end, and the drawing loops then do nothing.
    ArgEnd[1] = ArgEnd[2] = std::min(ArgEnd[1], ArgEnd[2]);
    // Checked before tabulating, because the sample vectors have a fixed size.
    if (graph_common::exceedsSampleCap(ArgStart[1], ArgEnd[1], SampleStep)) {
        idleProgress();
        kit::showMessage(qs(texts::kIntervalTooWide));
        return;
    }
    // If a tabulation throws, the box is reset and the exception passed on, so the steps below
    // don't offer a search over incomplete samples.
    try {
        tabulateF1(false);
        Label10->setCaption(qs(texts::countOfFunction1(N1)));
        tabulateF2(false);
        Label23->setCaption(qs(texts::countOfFunction2(N2)));
    } catch (...) {
        idleProgress(); // nothing to wait for any more
        throw;
    }

    StaticText18->Hide();
    StaticText16->Show();
    SpeedButton1->Hide();
    SpeedButton6->Show();
    StaticText18->SetLeft(130);
}

void TForm1::SpeedButton6Click() {
    computeOrigin();
    MatchTolerance = 0.002;
    SpeedButton6->Hide();
    search(SearchVariant::Merging);
}

void TForm1::SpeedButton4Click() {
    MatchTolerance = readFloat(Edit4);
    // Both limits are allowed: 0 and 0.08 pass, 0.081 is refused.
    if (MatchTolerance < 0 || MatchTolerance > 0.08) {
        kit::showMessage(qs(texts::kToleranceError));
        Edit4->setText("");
        // Must follow setText: a change of the text runs Edit4Change, which shows this button.
        SpeedButton4->Hide();
        return;
    }
    computeOrigin();
    SpeedButton4->Hide();
    search(SearchVariant::PointPerSample);
}

void TForm1::search(SearchVariant variant) {
    const bool merging = variant == SearchVariant::Merging;
    showSearchLists(variant);
    SearchResult r = scanSamples(variant);

    // Points with their sums, sizes and means.
    Groups = std::move(r.points);
    GroupCount = static_cast<int>(Groups.size());
    results_.count()->setCaption(
        qs(merging ? texts::countOfPoints(GroupCount) : texts::countOfPointsAndNear(GroupCount)));
    // Merging reuses ListBox1 to ListBox3 for the sums and sizes of the groups, so the tabulated
    // values have to go first.
    if (merging) {
        for (kit::ListBox* l : {ListBox1, ListBox2, ListBox3, ListBox4})
            l->clear();
        for (kit::ListBox* l : {ListBox1, ListBox2, ListBox3})
            l->Show();
    } else {
        ListBox3->clear();
        ListBox4->clear();
    }

    // Draw the points (or the whole coinciding graph) before their coordinates are rounded.
    IdentIndex = r.identIndex;
    canvas().setPenColor(kPointColour);
    canvas().setPenWidth(4);
    // Needs SameGraph from scanSamples and IdentIndex from just above; tested earlier, it would
    // judge by the previous search.
    if (coincide()) {
        MatchTolerance = 0;
        drawPoints(true);
        if (!merging) results_.count()->setCaption(qs(texts::countOfCoinciding(PlotCount)));
    } else {
        drawPoints(false);
    }
    listPoints(variant);
}

// The result lists emptied and shown, the tabulation's hidden.
void TForm1::showSearchLists(SearchVariant variant) {
    results_.clearLists();
    kit::hideAll({StaticText1, StaticText2, StaticText3, StaticText4, Label8, Label10, Label23});
    if (variant == SearchVariant::Merging) {
        kit::hideAll({ListBox1, ListBox2, ListBox3, ListBox4});
    } else {
        Edit4->Hide();
    }
    StaticText17->Show();
    results_.showAll();
}

// Scans the samples; with the same graph on both sides every sample is listed as a root, and
// with nothing near the lists say so.
SearchResult TForm1::scanSamples(SearchVariant variant) {
    kit::ListBox* points = results_.points();
    kit::ListBox* roots = results_.roots();
    const bool sameFormula = Formula1 == Formula2;
    const int n = std::clamp(N2, 0, graph_common::kMaxSamples);
    // Copied before Candidates is replaced below; a first search passes a default one.
    const graph_common::NearSample previousFirst =
        Candidates.empty() ? graph_common::NearSample{} : Candidates[0];
    SearchResult r =
        searchIntersections(samples(SampleX1, n), samples(SampleF1, n), samples(SampleF2, n),
                            MatchTolerance, sameFormula, variant, previousFirst);
    SameGraph = r.sameGraph;
    if (SameGraph) {
        for (int i = 1; i <= n; ++i) {
            points->writeLine(qs(texts::sameFormulaLine(i, SampleX1[i], SampleF1[i])));
            roots->writeLine(qs(texts::rootLine(i, SampleX1[i])));
        }
    }
    // Only the near samples are moved out of r; search still needs its points and identIndex.
    Candidates = std::move(r.near);
    CandidateCount = static_cast<int>(Candidates.size());
    // The scan may hand back another tolerance than it was given, and listPoints rounds with this
    // one.
    MatchTolerance = r.tolerance;
    if (r.nothingNear) {
        points->writeLine(qs(texts::kNoPoints));
        roots->writeLine(qs(texts::kNoRoots));
    }
    return r;
}

// Each point rounded for the list, with its root and, when merging, its sums and size.
void TForm1::listPoints(SearchVariant variant) {
    SampleStep = 0.001;
    for (int g = 1; g <= GroupCount; ++g) {
        // A reference, so the rounded means replace those in Groups, and later calls of drawPoints
        // use the rounded places.
        graph_common::IntersectionPoint& p = Groups[static_cast<std::size_t>(g - 1)];
        const graph_common::ListedPoint listed =
            graph_common::roundForList(p, SampleStep, MatchTolerance);
        p.meanX = listed.x;
        p.meanY = listed.y;
        results_.points()->writeLine(qs(texts::pointLine(g, p.meanX, p.meanY)));
        results_.roots()->writeLine(qs(texts::rootLine(g, p.meanX)));
        if (variant == SearchVariant::Merging) {
            ListBox1->writeLine(qs(texts::sumLine("sx", g, p.sumX)));
            ListBox2->writeLine(qs(texts::sumLine("sy", g, p.sumY)));
            ListBox3->writeLine(qs(texts::sumLine("n", g, p.size)));
        }
    }
}

void TForm1::StaticText17Click() {
    SpeedButton4->Hide();
    SpeedButton6->Hide();
    // Repeats the same drawing to hit the same dots. The graphs are redrawn afterwards because the
    // wide dots covered parts of them.
    eraseDots(canvas(), [this] { drawPoints(true); });
    Label8->Show();
    redrawBothGraphs();
}

void TForm1::Label8Click() {
    EntryMode = Entry::Tolerance;
    // Cleared so that the keypad starts a new number and doesn't continue the previous entry.
    EntryBuffer.clear();
    Edit4->Show();
    kit::focusEntry(Edit4);
    SpeedButton4->Hide();
    // Brings back the points StaticText17Click erased, before the graphs, so the graph pixels end
    // up on top.
    drawPoints(false);
    redrawBothGraphs();
}

void TForm1::Edit4Change() {
    // Offers the search with the typed tolerance and hides SpeedButton6, which lies at the same
    // place.
    SpeedButton4->Show();
    SpeedButton6->Hide();
    Label10->Hide();
    EntryMode = Entry::Tolerance;
}

} // namespace graph_intersections
