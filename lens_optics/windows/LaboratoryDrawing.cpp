// Part of window class TForm8.
// The laboratory's drawings on the window surface: circles, lens body and focal marks.
#include "lens_optics/logic/LabLens.h"
#include "lens_optics/windows/Laboratory.h"

#include <QMetaObject>
#include <optional>
#include <utility>

namespace lens_optics {

namespace {
const QColor LensBlue{160, 216, 255};
constexpr int LensPenWidth = 6;
} // namespace

void TForm8::drawCirclePoints(const QColor& color) {
    kit::Canvas& c = canvas();
    for (const CirclePair& p : lab::circleWalk(radius_)) {
        c.setPixel(p.left.x, p.left.y, color);
        c.setPixel(p.right.x, p.right.y, color);
    }
}

// Each row as three segments at y, y + 1 and y + 2, from the right-circle point to the left
// one; the segments hidden inside wider ones are left out.
void TForm8::drawLensRows(int penWidth) {
    kit::Canvas& c = canvas();
    c.setPenColor(LensBlue);
    c.setPenWidth(penWidth);
    for (const lab::Stroke& s : lensStrokes_) {
        c.moveTo(s.fromX, s.y);
        c.lineTo(s.toX, s.y);
    }
}

void TForm8::redrawLensBody() {
    drawLensRows(LensPenWidth);
}

void TForm8::redrawLensBodyKeepingPen() {
    drawLensRows(canvas().penWidth());
}

void TForm8::repairLensAfterRepaint() {
    // Moving or showing a control clears the surface over it at the next turn of the event
    // loop, after this handler; drawing the lens once more then keeps it whole under the lamp
    // and the screen. Called last in a handler, so it is queued after those clears. The pen
    // is left as the handler set it.
    // Only the latest of several queued repairs draws: it comes after all their clears.
    const unsigned repair = ++lastRepair_;
    const std::optional<int> marks = std::exchange(marksToRepair_, std::nullopt);
    QMetaObject::invokeMethod(
        this,
        [this, repair, marks] {
            if (repair != lastRepair_) return;
            kit::Canvas& c = canvas();
            const QColor color = c.penColor();
            const int width = c.penWidth();
            const QPoint pos = c.penPos();
            drawLensRows(LensPenWidth);
            if (marks) {
                drawFocalMarks(*marks);
                marksToRepair_.reset();
            }
            c.setPenColor(color);
            c.setPenWidth(width);
            c.moveTo(pos.x(), pos.y());
        },
        Qt::QueuedConnection);
}

void TForm8::drawFocalMarks(int focalLength) {
    kit::Canvas& c = canvas();
    c.setPenColor(kit::colors::clRed);
    c.setPenWidth(2);
    const FocalMarks marks = lab::focalMarks(focalLength);
    for (int x : marks.circleX)
        c.ellipse(x - FocalMarkHalf, lab::AxisY - FocalMarkHalf, x + FocalMarkHalf,
                  lab::AxisY + FocalMarkHalf);
    c.setFont(font());
    for (const FocalLetter& l : marks.letters)
        c.textOut(l.x, lab::FocalLetterY, QString::fromStdString(l.text));
    marksToRepair_ = focalLength;
}

} // namespace lens_optics
