#pragma once
// TForm1 (Form1): the program's one window: the equation keypad, the four interval bounds, the
// tables of values, the graphs with their intersection points and roots, and the stored graphs.
#include "expr_parser/ParserCore.h"
#include "graph_common/Intersections.h"
#include "graph_common/PlotTransform.h"
#include "graph_common/windows/Keypad.h"
#include "graph_common/windows/ResultsPanel.h"
#include "graph_intersections/logic/Axes.h"
#include "graph_intersections/logic/GraphStore.h"
#include "graph_intersections/logic/IntersectionSearch.h"
#include "ui_kit/Kit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace graph_intersections {

// Which edit the keypad writes into: the equation, a bound of an interval or the tolerance
// (the lesson's numbers of the modes).
enum class Entry {
    None = 0,
    Equation = 1,
    StartF1 = 3,
    EndF1 = 4,
    Tolerance = 5,
    StartF2 = 6,
    EndF2 = 7
};

class TForm1 : public kit::Form, private graph_common::windows::ResultsPanel::Plot {
    Q_OBJECT
public:
    TForm1();

    // Handlers of the equation entry and the tables.
    void Label7Click();
    void KeyClick(const std::string& appends, bool digitKey);
    void Edit3Change();
    void Label28Click();
    void Label1Click();
    void Edit1Change();
    void Label2Click();
    void Edit2Change();
    void Label21Click();
    void Edit6Change();
    void Label22Click();
    void Edit7Change();
    void SpeedButton2Click();
    void Button3Click();
    // Plotting, searches and tolerance; the point size is the results panel's.
    void SpeedButton1Click();
    // One graph drawn sample by sample over its interval, with an event pass after each.
    void plotGraph(int side);
    void SpeedButton6Click();
    void SpeedButton4Click();
    void StaticText17Click();
    void Label8Click();
    void Edit4Change();
    graph_common::windows::ResultsPanel& results() { return results_; }
    // Stored graphs.
    void RowF1Click(int k);
    void RowF2Click(int k);
    void Button1Click();
    void Button2Click();
    void MarkerMouseDown(int side, int x, int y);
    void MarkerMouseMove(int side, int x, int y);
    void MarkerMouseUp(int side);
    void Shape5ContextPopup();
    void StaticText16Click();

    // Window state the tests and benchmarks read (documented names).
    std::string EntryBuffer;
    int N1 = 0, N2 = 0;
    int EquationNo = 0;
    GraphStore Graphs;
    int PlotCount = 0;
    int GroupCount = 0;

private:
    // The two formula parsers: left side and right side of the equation.
    expr_parser::TParser Parser1;
    expr_parser::TParser Parser2;

    // The rest of the window state (documented names).
    Entry EntryMode = Entry::None;
    std::string EquationText;
    std::string Formula1, Formula2;
    double SampleStep = 0.001;
    std::array<double, GraphStore::kCapacity + 2> ArgStart{}, ArgEnd{};
    double CurX = 0;
    // Samples 1 … 20000 at indexes 1 … 20000 (index 0 unused; one spare for the coincidence test).
    std::vector<double> SampleX1, SampleF1, SampleX2, SampleF2;
    int ProgressPct = 0;
    int OriginX = 0, OriginY = 0;
    double MatchTolerance = 0;
    int CandidateCount = 0;
    std::vector<graph_common::NearSample> Candidates;
    std::vector<graph_common::IntersectionPoint> Groups;
    int IdentIndex = 0;
    bool SameGraph = false; // the last search found the graphs lying on each other
    graph_common::windows::DragState Drag;
    std::array<int, GraphStore::kCapacity + 2> SelRow1{}, SelRow2{};

    // Fixed colours of the drawing.
    static const QColor kColourF1, kColourF2, kPointColour;

    // Controls, named as in the window's documents (created in painting order).
    kit::Picture* Image1;
    kit::ListBox* ListBox5;
    std::array<kit::StaticText*, 5> RowsF1; // StaticText5, 7, 9, 11, 13
    std::array<kit::StaticText*, 5> RowsF2; // StaticText6, 8, 10, 12, 14
    kit::PushButton *Button1, *Button2, *Button3;
    graph_common::windows::Keypad keypad_;
    kit::Panel* Panel1;
    kit::Label *Label7, *Label28, *Label24, *Label29, *Label1, *Label2, *Label5, *Label18;
    kit::Label *Label21, *Label22, *Label10, *Label23, *Label8, *Label12, *Label25, *Label26;
    kit::Edit *Edit3, *Edit1, *Edit2, *Edit6, *Edit7, *Edit4;
    kit::StaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4;
    kit::StaticText *StaticText16, *StaticText17, *StaticText18;
    kit::ListBox *ListBox1, *ListBox2, *ListBox3, *ListBox4;
    kit::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton4, *SpeedButton6;
    graph_common::windows::ResultsPanel results_{*this, *this, Drag};
    kit::Shape *Shape5, *Shape3;

    void buildFormulaRows();
    void buildEquationEntry();
    void buildIntervals();
    void buildTables();
    void buildSearch();
    void buildStoredGraphs();
    void arrangeKeyboard();
    kit::Edit* editOfMode(Entry mode) const;
    // The results panel's part: the points drawn again, and both graphs.
    void drawPoints(bool coincidenceTest) override;
    void redrawGraphs() override { redrawBothGraphs(); }

    void computeOrigin();
    // Limits the window's drawing to the free part of the plot picture, as it is now.
    void clipToPlot();
    graph_common::PlotTransform plot() const { return {OriginX, OriginY}; }
    int readInt(kit::Label* label) const;
    // Tabulation loops of one side (with or without the progress display).
    void tabulateF1(bool progress);
    void tabulateF2(bool progress);
    void showProgress(int pct);
    // The progress box as at the start: hidden, empty, in its place under the tables.
    void idleProgress();
    // The tabulated samples of both sides kept as graph EquationNo (after a tabulation only).
    void storeGraphs();
    // After a failed tabulation: no plotting or search offered, the equation number as before.
    void abandonTabulation(int previousEquationNo);
    bool intervalsTooWide() const;
    int shownPct_ = -1; // the percentage the progress box shows
    // Drawing.
    // The three pixels of a graph sample, in the colour or, without one, erased.
    void drawGraphSample(double x, double y, const std::optional<QColor>& colour);
    void redrawBothGraphs();
    void drawSegments(const std::vector<Segment>& segments);
    void dot(int x, int y);
    // One loop over stored graph k of a side, relative to the side's marker.
    void eraseStored(int side, int k);
    void drawStoredAtMarker(int side, int k);
    kit::Shape* markerOf(int side) const { return side == 1 ? Shape5 : Shape3; }
    int selectedRow(int side) const;
    // The search of both buttons.
    void tabulateNewEquation();
    void showStoredFormulas();
    void search(SearchVariant variant);
    void showSearchLists(SearchVariant variant);
    SearchResult scanSamples(SearchVariant variant);
    void listPoints(SearchVariant variant);
    bool coincide() const;
    bool sameSample(int i) const { return i >= 1 && i < static_cast<int>(SampleF1.size()); }
};

} // namespace graph_intersections
