#pragma once
// The hand-drawn figure of the figure area window: the drawing field, the stroke, its two
// curves, bounding rectangle, hatching and tables, the area estimate and deleting the figure.
#include "figure_area/logic/DrawnFigure.h"
#include "figure_area/logic/Hatching.h"
#include "ui_kit/Kit.h"

#include <QPoint>

namespace figure_area {

class TForm1;

class DrawnFigureBlock {
public:
    explicit DrawnFigureBlock(TForm1& window) : w_(window) {}
    // The drawing field lies on the axes picture, under everything else.
    void buildField();
    void build();

    void Button7Click();
    void Image3MouseDown(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp();
    void Button6Click();
    void Button8Click();

    kit::Picture* Image3 = nullptr;
    kit::PushButton *Button7 = nullptr, *Button6 = nullptr, *Button8 = nullptr;

    Stroke DrawnStroke;
    QPoint StrokeStart;
    int StrokeDrawn = 0; // points recorded between the press and the release
    Extremes StrokeBounds;
    Halves Curves;
    double DrawnArea = 0;
    int DrawnRun = 0;

private:
    void processStroke();
    void drawCurves();
    void hatchDrawnFigure();

    TForm1& w_;
};

} // namespace figure_area
