/*
 * Paints the lens bench onto a canvas: circle pairs, focus marks with their letters, the lens
 * body, and lines that grow piece by piece. The coordinates come from geometry helpers such as
 * focalMarks and lensRows, while this code picks pens, brushes and the order of painting. Later
 * strokes cover earlier ones, and pen settings carry over from one step to the next. The animated
 * lines set no pen, so the caller chooses it first, for rays with setRayPen.
 */
#include "lens_optics/windows/BenchDrawing.h"

#include "ui_kit/Fonts.h"
#include "ui_kit/Pause.h"

namespace lens_optics {

namespace {

// The default 8-point sans-serif font of the letters, black on white.
void prepareLetters(kit::Canvas& canvas) {
    canvas.setFont(kit::font("MS Sans Serif", 11));
    canvas.setFontColor(Qt::black);
    canvas.setBrushColor(Qt::white);
    canvas.setBrushStyle(kit::BrushStyle::Solid);
}

void drawFocalCircles(kit::Canvas& canvas, const FocalMarks& marks) {
    canvas.setPenColor(Qt::red);
    canvas.setPenWidth(2);
    canvas.setPenStyle(kit::PenStyle::Solid);
    canvas.setBrushColor(Qt::white);
    canvas.setBrushStyle(kit::BrushStyle::Solid);
    for (int x : marks.circleX)
        canvas.ellipse(x - FocalMarkHalf, AxisY - FocalMarkHalf, x + FocalMarkHalf,
                       AxisY + FocalMarkHalf);
}

void writeLetters(kit::Canvas& canvas, const FocalMarks& marks, int letterY) {
    prepareLetters(canvas);
    for (const FocalLetter& l : marks.letters)
        canvas.textOut(l.x, letterY, QString::fromStdString(l.text));
}

} // namespace

void plotCircles(kit::Canvas& canvas, LensKind kind, int radius, const QColor& color) {
    for (const CirclePair& p : circleWalk(kind, radius)) {
        canvas.setPixel(p.left.x, p.left.y, color);
        canvas.setPixel(p.right.x, p.right.y, color);
    }
}

// The marks are computed once for both steps, and the letters go last so that no circle covers
// them.
void drawFocalMarks(kit::Canvas& canvas, int focalPx, int letterY) {
    const FocalMarks marks = focalMarks(focalPx);
    drawFocalCircles(canvas, marks);
    writeLetters(canvas, marks, letterY);
}

void drawFocalLetters(kit::Canvas& canvas, int focalPx, int letterY) {
    writeLetters(canvas, focalMarks(focalPx), letterY);
}

void repaintLens(kit::Canvas& canvas, LensKind kind, int radius, int focalPx, LensRepaint variant) {
    // Each pass of the loop draws the marks, then its row; the marks of later passes cover the
    // earlier rows, so drawing every row but the last, then the marks once, then the last
    // pass's row gives the same picture without drawing the marks 400 times.
    const FocalMarks marks = focalMarks(focalPx);
    const std::vector<LensRow> rows = lensRows(kind, radius);
    auto drawRow = [&](const LensRow& r) {
        for (int dy = 0; dy < 3; ++dy)
            canvas.line(r.fromX, r.y + dy, r.toX, r.y + dy);
    };
    auto setRowPen = [&] {
        canvas.setPenColor(LensBodyColor);
        canvas.setPenWidth(4);
        canvas.setPenStyle(kit::PenStyle::Solid);
    };
    setRowPen();
    for (const LensRow& r : rows)
        if (r.k < CircleSteps) drawRow(r);
    if (variant == LensRepaint::WithMarks) drawFocalCircles(canvas, marks);
    if (variant != LensRepaint::Bare) writeLetters(canvas, marks, FocalLetterY);
    // The last row is held back only if the walk reached CircleSteps; a shorter one was drawn in
    // full above. The check for empty comes first because back() needs an element.
    if (!rows.empty() && rows.back().k == CircleSteps) {
        // Drawing the circles leaves a red pen of width 2, so the row pen is set again.
        setRowPen();
        drawRow(rows.back());
    }
}

void animateLine(kit::Canvas& canvas, Point from, int stepX, int stepY, int segments, int pauseMs) {
    canvas.moveTo(from.x, from.y);
    // Each end is counted from the start point: from (10, 10) with steps 4 and 2 the line passes
    // (14, 12), then (18, 14).
    for (int i = 1; i <= segments; ++i) {
        canvas.lineTo(from.x + i * stepX, from.y + i * stepY);
        kit::pause(pauseMs);
    }
}

void drawStroke(kit::Canvas& canvas, const Stroke& stroke, int pauseMs) {
    // An empty stroke returns before moveTo and leaves the pen position alone.
    if (stroke.steps.empty()) return;
    canvas.moveTo(stroke.start.x, stroke.start.y);
    for (const Point& p : stroke.steps) {
        canvas.lineTo(p.x, p.y);
        kit::pause(pauseMs);
    }
}

void setRayPen(kit::Canvas& canvas, kit::PenStyle style) {
    canvas.setPenColor(RayColor);
    canvas.setPenWidth(1);
    canvas.setPenStyle(style);
}

} // namespace lens_optics
