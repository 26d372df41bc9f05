// Part of window class TForm1.
// Dragging devices with their parts, and the eraser that repaints along its path.
#include "oscilloscope_sim/windows/BenchWindow.h"

#include <QRect>

namespace oscilloscope_sim {

// The press point is relative to the control and is shared by bodies, generator knobs and eraser
// alike, so one drag can be under way at a time.
void TForm1::BodyMouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    DragActive = true;
}

// Returns null for a body without a rule. The pointer leads into a device's drags, so it holds
// only until that list changes.
const DragRule* TForm1::dragRuleOf(const kit::Control* body) const {
    for (const Device* device : std::initializer_list<const Device*>{&lamp, &knifeSwitch, &rheostat,
                                                                     &diodePanel, &lowVoltageLamp})
        for (const DragRule& rule : device->drags)
            if (rule.body == body) return &rule;
    // The eraser roams freely and carries nothing.
    static const DragRule eraser{nullptr, std::nullopt, {}, false, false};
    return body == tools.Image58 ? &eraser : nullptr;
}

void TForm1::BodyMouseMove(kit::Control* body, int x, int y) {
    if (!DragActive) return;
    const DragRule* rule = dragRuleOf(body);
    if (!rule) return;
    int left = draggedLeft(rule->maxLeft, body->Left(), x, DragStartX);
    // The pointer is measured from the moving body, so the difference is added to its current
    // place: top 92, pressed at 10 and now at 25, gives 107.
    int top = body->Top() + y - DragStartY;
    // A device stays wholly on the bench, right of the tool panel.
    if (rule->keptOnBench) {
        // Unites the proposed boxes of body and parts before anything moves, so one shift can
        // correct them together and the offsets survive.
        QRect outline(left, top, body->Width(), body->Height());
        for (const CarriedPart& p : rule->parts)
            outline |= QRect(left + p.dx, top + p.dy, p.part->Width(), p.part->Height());
        const PixelPoint shift =
            shiftOntoBench({outline.left(), outline.top(), outline.width(), outline.height()});
        left += shift.x;
        top += shift.y;
    }
    body->SetBounds(left, top, body->Width(), body->Height());
    for (const CarriedPart& p : rule->parts)
        p.part->SetBounds(left + p.dx, top + p.dy, p.part->Width(), p.part->Height());
    if (rule->becomesOpaque) lamp.Image2->setTransparent(false);
}

void TForm1::BodyMouseUp() {
    DragActive = false;
}

void ToolPanel::ImagLastikClick() {
    ImagLastik->Hide();
    Image58->SetBounds(264, 64, Image58->Width(), Image58->Height());
    Image58->Show();
}

// Ends the drag and parks the eraser at its place in the panel, swapping it back for the icon.
void TForm1::Image58MouseUp() {
    DragActive = false;
    tools.Image58->SetBounds(20, 56, tools.Image58->Width(), tools.Image58->Height());
    tools.Image58->Hide();
    tools.ImagLastik->Show();
}

} // namespace oscilloscope_sim
