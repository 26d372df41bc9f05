#pragma once
// TForm1 (Form1): the window of the function-roots program: the function and its keypad, the family
// card, the graph of the function and its roots.
#include "expr_parser/ParserCore.h"
#include "function_roots/logic/FamilyTable.h"
#include "function_roots/logic/Keypad.h"
#include "function_roots/logic/RootSearch.h"
#include "graph_common/PlotTransform.h"
#include "graph_common/windows/Keypad.h"
#include "graph_common/windows/ResultsPanel.h"
#include "ui_kit/Kit.h"

#include <string>
#include <vector>

namespace function_roots {

class TForm1 : public kit::Form, private graph_common::windows::ResultsPanel::Plot {
    Q_OBJECT
public:
    TForm1();

    expr_parser::TParser Parser1, Parser2;

    // Handlers.
    void KeyClick(const graph_common::KeypadEntry& key);
    // A keypad key typed into the function or the tolerance edit.
    void typeKey(kit::Edit* e, const std::string& appends);
    void Image2Click();
    void Edit3Change();
    void Label28Click();
    void SpeedButton1Click();
    void StaticText16Click();
    void Button3Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void StaticText17Click();
    void Label8Click();
    void Edit4Change();
    void SpeedButton25Click();
    // The count, the lists and the point size.
    graph_common::windows::ResultsPanel& results() { return results_; }

    // Window state the tests and benchmarks read (documented names).
    Entry EntryMode = Entry::Function;
    std::string EntryBuffer;
    double XStart = -4.8;
    int N1 = 0, N2 = 0;
    int PlotCount = 0;
    int CandidateCount = 0;
    std::vector<graph_common::IntersectionPoint> Points; // GroupCount = size

    int GroupCount() const { return static_cast<int>(Points.size()); }
    int PointSize() const { return results_.pointSize(); }

private:
    // The rest of the window state (documented names).
    std::string Formula;
    double XEnd = 4.8, SampleStep = 0.001, CurX = 0;
    std::vector<double> SampleX1, SampleF1, SampleF2; // sample i at element i − 1
    int OriginX = 0, OriginY = 0;
    double MatchTolerance = 0;
    int IdentIndex = 2;
    graph_common::windows::DragState Drag;

    // Function entry and the family card.
    kit::Label* Label32;
    kit::Edit* Edit3;
    graph_common::windows::Keypad keypad_;
    kit::Panel* Panel1;
    kit::Label* Label28;
    kit::SpeedButton* SpeedButton1;
    kit::StaticText* StaticText16;
    kit::Label* Label1;
    kit::Picture *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10,
        *Image11;
    kit::Picture* Image1;
    kit::ListBox* ListBox6;
    kit::PushButton* Button3;

    // Roots and the tolerance.
    kit::SpeedButton *SpeedButton6, *SpeedButton4, *SpeedButton2;
    kit::StaticText* StaticText17;
    kit::Label* Label8;
    kit::Edit* Edit4;
    kit::SpeedButton* SpeedButton25;
    graph_common::windows::ResultsPanel results_{*this, *this, Drag};

    void buildEntryButtons();
    void buildCards();
    void arrangeKeyboard();
    void computeOrigin();
    // Limits the window's drawing to the free part of the plot picture, as it is now.
    void clipToPlot();
    void showFamily();
    void tabulate();
    void plotGraph();
    void drawGraphSample(double x, double y);
    void drawDot(int x, int y);
    // Draws the points of the last search; with the test, a coincidence paints the whole axis.
    void drawPoints(bool coincidenceTest) override;
    void redrawGraphs() override { plotGraph(); }
    void runSearch(SearchKind kind);
    // The roots heading, whole: a smaller font or more lines for a long function.
    void setRootsHeading(const std::string& heading);
    QList<kit::Picture*> cards() const;
    kit::Picture* card(Card c) const;

    graph_common::PlotTransform plot_;
};

} // namespace function_roots
