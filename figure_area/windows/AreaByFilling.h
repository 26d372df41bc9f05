#pragma once
// The filling part of the figure area window: the limits of the figure, its hatching, the
// hatching of its parts between the crossings, and its area by filling.
#include "figure_area/windows/PromptedEntry.h"

namespace figure_area {

class TForm1;

class FillingBlock {
public:
    explicit FillingBlock(TForm1& window) : w_(window) {}
    void build();

    void Label5Click();
    void Edit5Change();
    void Label6Click();
    void Edit6Change();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button11Click();

    // Limits as sample indices, read from the two limit edits now.
    void computeFillIndices();
    void setHatchColour();
    // Vertical strokes between the graphs at the stored samples of first … last.
    void hatch(int first, int last);
    double leftLimit() const { return left.value(); }
    double rightLimit() const { return right.value(); }

    PromptedEntry left{Entry::LeftLimit};   // Label5, Edit5
    PromptedEntry right{Entry::RightLimit}; // Label6, Edit6
    kit::PushButton *Button1 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    kit::PushButton* Button11 = nullptr;

    int FillIndexLeft = 0, FillIndexRight = 0, FillIndexSpan = 0;
    double FillArea = 0;
    int FillRun = 0;

private:
    enum class Colours { One, Many };
    void areaByFilling(Colours colours);
    // Marks of the samples' raw values on the drawing picture, in its ground colour.
    void markSamplesOnTheDrawingField();

    TForm1& w_;
};

} // namespace figure_area
