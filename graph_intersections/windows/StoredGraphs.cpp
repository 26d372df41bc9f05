// TForm1 (Form1): stored graphs: picking one by its formula row, deleting it, moving it by its
// marker, and clearing the whole window.
#include "graph_intersections/windows/EquationWindow.h"

#include "runtime/NumberText.h"
#include "runtime/Round.h"

namespace graph_intersections {

using namespace kit::colors;

namespace {

double readFloat(const kit::Edit* e) {
    return runtime::StrToFloat(e->text().toStdString());
}
// Only the half size is rounded, then added to the whole start: start 100 and size 10 give 105.
int centreOf(int start, int size) {
    return start + runtime::Round(size / 2.0);
}

} // namespace

// Rows count from 1 while RowsF1 counts from 0, so row k is element k - 1. The pick is stored
// under EquationNo only when that number is inside the store's range. The first row also hides the
// other side's marker and writes the equation number to Label12, from which selectedRow reads it
// back.
void TForm1::RowF1Click(int k) {
    Shape5->Show();
    if (!GraphStore::outside(EquationNo)) SelRow1[EquationNo] = k;
    RowsF1[k - 1]->setColor(clSkyBlue);
    Button1->SetTop(RowsF1[k - 1]->Top());
    Button1->Show();
    if (k == 1) {
        Shape3->Hide();
        Label12->setCaption(QString::number(EquationNo));
    }
}

void TForm1::RowF2Click(int k) {
    Shape3->Show();
    if (!GraphStore::outside(EquationNo)) SelRow2[EquationNo] = k;
    RowsF2[k - 1]->setColor(clRed);
    Button2->SetTop(RowsF2[k - 1]->Top());
    Button2->Show();
    if (k == 1) {
        Shape5->Hide();
        Label12->setCaption(QString::number(EquationNo));
    }
}

// The equation comes from Label12, not from EquationNo. Callers take 0 as "no row" and return, so
// past that check the label's number is known to lie inside the store's range.
int TForm1::selectedRow(int side) const {
    const int n = readInt(Label12);
    if (GraphStore::outside(n)) return 0;
    return side == 1 ? SelRow1[n] : SelRow2[n];
}

// Graph k of a side erased: its three pixels at the origin and the two at its marker.
void TForm1::eraseStored(int side, int k) {
    kit::Shape* m = markerOf(side);
    kit::Canvas& c = canvas();
    // CurX is a member, set to the run's start and advanced once per sample, so sample i lies at
    // start + (i - 1) * SampleStep.
    CurX = Graphs.runStart(k, side);
    for (int i = 1; i <= Graphs.runCount(k, side); ++i) {
        const double y = Graphs.sample(k, side, i);
        drawGraphSample(CurX, y, std::nullopt);
        // The marker's centre is read again for each sample because processMessages below can run
        // a handler that moves the marker.
        const graph_common::PlotTransform at{centreOf(m->Left(), m->Width()),
                                             centreOf(m->Top(), m->Height())};
        // These two positions must match those in drawStoredAtMarker, or erasing would leave
        // pixels of a moved graph behind.
        c.erasePixel(at.pixelXApart(CurX), at.pixelY(y));
        c.erasePixel(at.pixelXApart(CurX), at.pixelY(y, 1));
        CurX = CurX + SampleStep;
        processMessages();
    }
}

// Graph k of a side in its colour with its origin at the marker's centre.
void TForm1::drawStoredAtMarker(int side, int k) {
    clipToPlot();
    kit::Shape* m = markerOf(side);
    const QColor colour = side == 1 ? kColourF1 : kColourF2;
    kit::Canvas& c = canvas();
    CurX = Graphs.runStart(k, side);
    // Samples count from 1 up to and including runCount; an empty run draws nothing.
    for (int i = 1; i <= Graphs.runCount(k, side); ++i) {
        const double y = Graphs.sample(k, side, i);
        const graph_common::PlotTransform at{centreOf(m->Left(), m->Width()),
                                             centreOf(m->Top(), m->Height())};
        c.setPixel(at.pixelXApart(CurX), at.pixelY(y), colour);
        c.setPixel(at.pixelXApart(CurX), at.pixelY(y, 1), colour);
        CurX = CurX + SampleStep;
        processMessages();
    }
}

void TForm1::Button1Click() {
    const int n = readInt(Label12);
    const int k = selectedRow(1);
    if (k == 0) return; // no row picked: no graph named
    Label25->setCaption(QString::number(n));
    // Runs before the axes are rebuilt from OriginX and OriginY. They are drawn last because
    // erasing the graph also wipes axis pixels it crossed.
    computeOrigin();
    eraseStored(1, k);
    Button1->Hide();
    drawSegments(axesAfterDelete(OriginX, OriginY));
}

void TForm1::Button2Click() {
    const int n = readInt(Label12);
    const int k = selectedRow(2);
    if (k == 0) return;
    Label26->setCaption(QString::number(n));
    computeOrigin();
    // Indexing by n is allowed here because a nonzero k means selectedRow found the number in
    // range.
    ArgStart[n] = readFloat(Edit6);
    ArgEnd[n] = readFloat(Edit7);
    eraseStored(2, k);
    Button2->Hide();
    drawSegments(axesAfterDelete(OriginX, OriginY));
}

void TForm1::MarkerMouseDown(int side, int x, int y) {
    const int k = selectedRow(side);
    if (k == 0) return;
    markerOf(side == 1 ? 2 : 1)->Hide();
    Drag.DragStartX = x;
    Drag.DragStartY = y;
    // Set before eraseStored, which processes messages, so that moves arriving while the graph is
    // being erased already shift the marker.
    Drag.Dragging = true;
    computeOrigin();
    if (side == 2) {
        const int n = readInt(Label12);
        ArgStart[n] = -5;
        ArgEnd[n] = 5;
    }
    eraseStored(side, k);
}

// Adds the pointer's offset from the press point, plus a fixed 5, to the marker's place: Left 100,
// press at 10 and x = 14 give 100 + 14 - 10 + 5 = 109.
void TForm1::MarkerMouseMove(int side, int x, int y) {
    if (!Drag.Dragging || selectedRow(side) == 0) return;
    kit::Shape* m = markerOf(side);
    m->SetBounds(m->Left() + x - Drag.DragStartX + 5, m->Top() + y - Drag.DragStartY + 5,
                 m->Width(), m->Height());
}

void TForm1::MarkerMouseUp(int side) {
    const int k = selectedRow(side);
    if (k == 0) return;
    // Cleared before drawing, since drawStoredAtMarker processes messages and a late move would
    // otherwise shift the marker halfway through the graph.
    Drag.Dragging = false;
    Label12->Show();
    // Only the row colours are reset; the stored selection stays, so the same graph can be dragged
    // again.
    for (kit::StaticText* row : side == 1 ? RowsF1 : RowsF2)
        row->setColor(clMoneyGreen);
    drawStoredAtMarker(side, k);
    if (side == 1) drawSegments(axesWithTicks(OriginX, OriginY));
}

// Starts a drag without a press: with the start at 0, a move to x = 3 puts a marker from Left 100
// to 108.
void TForm1::Shape5ContextPopup() {
    ListBox1->clear();
    Drag.DragStartX = 0;
    Drag.DragStartY = 0;
    Drag.Dragging = true;
    forceRepaint();
}

void TForm1::drawSegments(const std::vector<Segment>& segments) {
    clipToPlot();
    kit::Canvas& c = canvas();
    c.setPenColor(clBlack);
    for (const Segment& s : segments) {
        c.setPenWidth(s.penWidth);
        c.moveTo(s.x1, s.y1);
        c.lineTo(s.x2, s.y2);
    }
}

void TForm1::StaticText16Click() {
    drawSegments(axesWithTicks(OriginX, OriginY));
    EquationNo = 0;
    StaticText16->Hide();
    Panel1->Show();
    forceRepaint();
    ArgStart[1] = ArgEnd[1] = ArgStart[2] = ArgEnd[2] = 0;
    // Emptied as well as hidden, so old input does not return when the fields are shown again.
    for (kit::Edit* e : {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7})
        e->setText("");
    for (kit::Edit* e : {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7})
        e->Hide();
    for (kit::Label* l : {Label1, Label2, Label5, Label8, Label18, Label21, Label22, Label23,
                          Label24, Label28, Label29, Label10})
        l->Hide();
    for (kit::StaticText* t : {StaticText1, StaticText2, StaticText3, StaticText4})
        t->Hide();
    SpeedButton2->Hide();
    for (int k = 0; k < 5; ++k) {
        RowsF1[k]->Hide();
        RowsF2[k]->Hide();
    }
    results_.hideLists();
    results_.hideSizeControls();
    kit::hideAll({StaticText17, StaticText18, SpeedButton6, SpeedButton4, SpeedButton1});
    for (kit::ListBox* l : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        l->clear();
        l->Hide();
    }
    kit::hideAll({Shape3, Shape5});
    // Nothing is selected any more: no delete button until a row is picked again.
    Button1->Hide();
    Button2->Hide();
}

} // namespace graph_intersections
