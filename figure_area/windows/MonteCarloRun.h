#pragma once
// The Monte Carlo part of the figure area window: the number of points, the run that throws
// them into the figure's rectangle and counts the hits, and the enlargement of the points.
#include "figure_area/logic/MonteCarlo.h"
#include "figure_area/windows/PromptedEntry.h"

namespace figure_area {

class TForm1;

class MonteCarloBlock {
public:
    explicit MonteCarloBlock(TForm1& window) : w_(window) {}
    void build();

    void Label7Click();
    void Edit7Change();
    void Button3Click();
    void Label19Click();

    PromptedEntry count{Entry::PointCount}; // Label7, Edit7
    kit::PushButton* Button3 = nullptr;
    kit::Label* Label19 = nullptr;

    MonteCarlo Points;
    int InsideCount = 0, MonteCarloRun = 0, LastRunPoints = 0;
    double RectArea = 0, MonteCarloArea = 0;

private:
    // The rectangle, the hatching and the points of a run of n points.
    void drawRun(int n);
    void writeResults(int n);

    TForm1& w_;
};

} // namespace figure_area
