// The x-marker: dragged along the axis, it shows its value and writes it into the limit
// being entered.
#include "figure_area/windows/LimitMarker.h"

#include "figure_area/FigureColors.h"
#include "figure_area/logic/Hatching.h"
#include "figure_area/windows/AreaLook.h"
#include "figure_area/windows/AreaWindow.h"

namespace figure_area {

using namespace kit;
using namespace kit::colors;

void LimitMarker::build() {
    buildControls(&w_, {
                           shape(KIT_NAMED(Shape2), {1080, 36, 1, 433}).FontColor(clRed).Hidden(),
                           shape(KIT_NAMED(Shape1), {826, 264, 10, 10}, ShapeKind::Circle)
                               .Color(clRed)
                               .FontColor(clRed)
                               .Hidden()
                               .Speak("Маркер границы фигуры")
                               .Cursor(Qt::SizeHorCursor)
                               .OnMouseDown(this, &LimitMarker::Shape1MouseDown)
                               .OnMouseMove(this, &LimitMarker::Shape1MouseMove)
                               .OnMouseUp(this, &LimitMarker::Shape1MouseUp),
                           plate(KIT_NAMED(Label13), {584, 128, 10, 20}, "", bold(16), clMaroon,
                                 figure_area::colors::clActiveBorder)
                               .AutoSize()
                               .Hidden(),
                       });
}

// Gives null in every mode but the two limits. The marker can still be dragged then, so both
// callers test the result before writing.
Edit* LimitMarker::limitEntry() const {
    const Entry mode = w_.keypad_.EntryMode;
    if (mode == Entry::LeftLimit) return w_.filling_.left.edit();
    if (mode == Entry::RightLimit) return w_.filling_.right.edit();
    return nullptr;
}

// Remembers where inside the point the press fell and empties both the limit's text and the keypad
// buffer, so that digits typed earlier do not mix with the marker's value.
void LimitMarker::Shape1MouseDown(int x, int /*y*/) {
    Shape2->Hide();
    DragStartX = x;
    w_.MarkerDragging = true;
    w_.keypad_.EntryBuffer.clear();
    if (Edit* limit = limitEntry()) limit->setText("");
    Label13->setCaption(num(MarkerX));
    Label13->Show();
}

void LimitMarker::Shape1MouseMove(int x, int /*y*/) {
    if (!w_.MarkerDragging) return;
    // x is measured from the point itself, so the distance from the press is added to its place.
    // Pressed at 4 with the pointer now at 9, a point at 826 moves to 831, and its line goes to
    // 836, the middle of the ten-pixel circle.
    Shape1->SetLeft(Shape1->Left() + x - DragStartX);
    MarkerX = markerValue(Shape1->Left());
    Shape2->SetLeft(Shape1->Left() + 5);
    Label13->setCaption(num(MarkerX));
}

// Ends the drag and writes the value into the limit. A press released without a move writes the
// earlier MarkerX back, which is 0 before the first drag.
void LimitMarker::Shape1MouseUp() {
    w_.MarkerDragging = false;
    Label13->Hide();
    if (Edit* limit = limitEntry()) limit->setText(num(MarkerX));
    Shape2->Show();
    w_.drawGraphs();
}

} // namespace figure_area
