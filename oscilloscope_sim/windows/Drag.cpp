// Part of window class TForm1.
// Dragging devices with their parts, and the eraser that repaints along its path.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

void TForm1::BodyMouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    DragActive = true;
}

void TForm1::BodyMouseMove(kit::Control* body, int x, int y) {
    if (!DragActive) return;
    const DragRule* rule = dragRuleFor(body->widget()->objectName().toStdString());
    if (!rule) return;
    bufferedPainting();
    const int left = draggedLeft(*rule, body->Left(), x, DragStartX);
    const int top = body->Top() + y - DragStartY;
    body->SetBounds(left, top, body->Width(), body->Height());
    for (const CarriedPart& part : rule->parts) {
        kit::Control* c =
            control(QString::fromUtf8(part.name.data(), static_cast<int>(part.name.size())));
        c->SetBounds(left + part.dx, top + part.dy, c->Width(), c->Height());
    }
    if (rule->becomesOpaque) Image2->setTransparent(false);
}

void TForm1::BodyMouseUp() {
    DragActive = false;
}

void TForm1::ImagLastikClick() {
    ImagLastik->Hide();
    Image58->SetBounds(264, 64, Image58->Width(), Image58->Height());
    Image58->Show();
}

void TForm1::Image58MouseUp() {
    DragActive = false;
    Image58->SetBounds(20, 56, Image58->Width(), Image58->Height());
    Image58->Hide();
    ImagLastik->Show();
}

} // namespace oscilloscope_sim
