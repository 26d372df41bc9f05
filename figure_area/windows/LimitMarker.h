#pragma once
// The x-marker of the figure area window: a red point dragged along the axis with its
// vertical line and its value tag; released, it writes its value into the limit being
// entered.
#include "ui_kit/Kit.h"

namespace figure_area {

class TForm1;

class LimitMarker {
public:
    explicit LimitMarker(TForm1& window) : w_(window) {}
    void build();

    void Shape1MouseDown(int x, int y);
    void Shape1MouseMove(int x, int y);
    void Shape1MouseUp();

    kit::Shape *Shape1 = nullptr, *Shape2 = nullptr; // the point and its line
    kit::Label* Label13 = nullptr;                   // the value tag
    double MarkerX = 0;
    int DragStartX = 0;

private:
    // The edit of the limit being entered, if one is.
    kit::Edit* limitEntry() const;

    TForm1& w_;
};

} // namespace figure_area
