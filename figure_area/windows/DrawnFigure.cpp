// The figure drawn with the mouse: recording the stroke, its two curves, bounding rectangle,
// hatching and tables, the area estimate and deleting the figure.
#include "figure_area/windows/DrawnFigure.h"

#include "figure_area/FigureColors.h"
#include "figure_area/windows/AreaLook.h"
#include "figure_area/windows/AreaWindow.h"

#include <algorithm>
#include <cmath>

namespace figure_area {

using namespace kit;
using namespace kit::colors;

namespace {
// The drawing picture's left edge: its pixels shifted onto the window.
constexpr int kPictureLeft = 582;
// Stroke coordinates are kept as doubles; rounding them in one place keeps curves, rectangle and
// hatching on the same pixels.
int px(double v) {
    return roundPixel(v);
}
} // namespace

void DrawnFigureBlock::build() {
    buildControls(&w_, {
                           action(KIT_NAMED(Button7), {392, 424, 193, 49},
                                  "Нажать для рисования фигуры мышкой")
                               .OnClick(this, &DrawnFigureBlock::Button7Click),
                           action(KIT_NAMED(Button6), {192, 416, 177, 65},
                                  "Вычислить площадь рисованной фигуры заливкой")
                               .OnClick(this, &DrawnFigureBlock::Button6Click),
                           action(KIT_NAMED(Button8), {424, 472, 137, 49}, "Удалить фигуру")
                               .OnClick(this, &DrawnFigureBlock::Button8Click),
                       });
}

// TrackPointer makes Image3MouseMove run while no button is down as well, so that handler has to
// tell a drawing move from a plain one by MarkerDragging.
void DrawnFigureBlock::buildField() {
    buildControls(&w_, {picture(KIT_NAMED(Image3), {582, 3, 500, 500})
                            .Svg(":/figure_area/assets/axes.svg")
                            .Hidden()
                            .Speak("Поле для рисования фигуры")
                            .TrackPointer() // unpressed too
                            .OnMouseDown(this, &DrawnFigureBlock::Image3MouseDown)
                            .OnMouseMove(this, &DrawnFigureBlock::Image3MouseMove)
                            .OnMouseUp(this, &DrawnFigureBlock::Image3MouseUp)});
}

// Switches the window from the function graphs to the drawing field: Image1 gives way to Image3,
// and the entries, prompts, result columns and limit marker are put away. The stroke data is left
// as it is here; the next press on the field resets it.
void DrawnFigureBlock::Button7Click() {
    w_.forceRepaint();
    w_.Label21->Hide();
    const ResultColumns& c = w_.columns_;
    c.ListBox8->clear();
    w_.Image1->Hide();
    Image3->Show();
    const FillingBlock& f = w_.filling_;
    kit::hideAll({w_.Button2, f.Button1, Button7, f.Button4, f.Button5, f.Button11,
                  w_.marker_.Shape1, w_.marker_.Shape2});
    w_.hideEntries();
    w_.StaticText1->Hide();
    w_.hideLaterPrompts();
    kit::hideAll({c.Label8, c.Label9, c.Label14, c.Label15, c.Label17, c.Label18,
                  w_.monteCarlo_.Label19, c.Label20, w_.ListBox1});
    c.hideLists();
}

// Starts a new stroke. The pressed point goes into StrokeStart and is not added to DrawnStroke,
// whose first point comes from the first move after it. With StrokeDrawn back at 0, Button8Click
// has no line to erase until a release has set it again.
void DrawnFigureBlock::Image3MouseDown(int x, int y) {
    w_.MarkerDragging = true;
    DrawnStroke.clear();
    StrokeStart = QPoint(x, y);
    StrokeDrawn = 0;
    w_.Samples.count = 0; // the sample arrays now serve the stroke
    // Puts the pen at the pressed point, so the first lineTo in Image3MouseMove joins on there
    // instead of at the end of the previous line.
    Image3->canvas().moveTo(x, y);
    const ResultColumns& c = w_.columns_;
    kit::hideAll({c.ListBox2, c.ListBox3, c.ListBox4, c.ListBox5, c.Label8, c.Label9, c.Label14,
                  c.Label15, w_.Button2, w_.monteCarlo_.Button3, w_.filling_.Button5});
    c.ListBox4->clear();
    c.ListBox5->clear();
}

void DrawnFigureBlock::Image3MouseMove(int x, int y) {
    // A stroke that leaves the picture runs along its edge: the figure stays on the axes.
    x = std::clamp(x, 0, Image3->Width() - 1);
    // With the field at 500 by 500 pixels, a pointer at (-12, 530) is drawn and recorded as (0,
    // 499).
    y = std::clamp(y, 0, Image3->Height() - 1);
    kit::Canvas& c = Image3->canvas();
    c.setPenColor(clRed);
    c.setPenWidth(3);
    if (w_.MarkerDragging) c.lineTo(x, y);
    // The point is recorded whether or not the button is down, while the line above is drawn just
    // during a press. DrawnStroke.count can therefore grow after the release, which is why
    // Image3MouseUp keeps its own copy of the count.
    DrawnStroke.add(x, y);
}

void DrawnFigureBlock::Image3MouseUp() {
    w_.MarkerDragging = false;
    // Taken first, before any later move can add points: this is the number of points the red line
    // really runs through, and Button8Click erases exactly that many.
    StrokeDrawn = DrawnStroke.count;
    w_.marker_.Label13->Hide();
    const ResultColumns& c = w_.columns_;
    kit::showAll({c.ListBox3, c.ListBox5, c.Label15, c.Label9, Button6, Button8});
    kit::hideAll({w_.filling_.Button5, w_.Button2});
    // Has to run before the check below, because it fills StrokeBounds, which strokeEnclosesArea
    // reads. If the stroke encloses nothing, Button6 is hidden again, but Button8 stays so that
    // the line can still be deleted.
    processStroke();
    if (!strokeEnclosesArea(DrawnStroke, StrokeBounds)) {
        Button6->Hide();
        kit::showMessage(kStrokeTooSmall);
    }
}

// Turns the stroke into everything shown about it: bounds first, then the split into two curves,
// their tables, the drawing, and last the pixel sums. The sums go into the window's RectPixels and
// FigurePixels, from which Button6Click takes them later, so this must have run before an area is
// asked for.
void DrawnFigureBlock::processStroke() {
    StrokeBounds = strokeExtremes(DrawnStroke);
    const ResultColumns& columns = w_.columns_;
    w_.columns_.nameCurveColumns();
    columns.ListBox3->clear();
    columns.ListBox5->clear();
    Curves = splitStroke(DrawnStroke);
    QStringList first, second;
    // The curve arrays are read from index 1, and the two curves have separate lengths: h for the
    // first, secondCount for the second.
    for (int i = 1; i <= Curves.h; ++i)
        first << "y1(" + QString::number(i) + ")=" + num(Curves.curve1Y[i]);
    for (int i = 1; i <= Curves.secondCount; ++i)
        second << "y2(" + QString::number(i) + ")=" + num(Curves.curve2Y[i]);
    for (const QString& line : first)
        columns.ListBox3->addLine(line);
    for (const QString& line : second)
        columns.ListBox5->addLine(line);
    drawCurves();
    // Leaves the two curves in view for a while, since the solid rectangle drawn next paints over
    // them and the hatching then goes on top of it.
    kit::pause(2000);
    kit::Canvas& c = w_.canvas();
    c.setPenColor(clRed);
    c.setPenWidth(1);
    c.setBrushColor(clSkyBlue);
    c.setBrushStyle(kit::BrushStyle::Solid);
    // The rectangle is a few pixels larger than the figure. For bounds of 100 to 200 across and 50
    // to 150 down, it runs from 582 + 100 - 3 = 679 to 582 + 200 + 4 = 786 and from 48 to 155.
    c.rectangle(kPictureLeft + px(StrokeBounds.minPX) - 3, px(StrokeBounds.minPY) - 2,
                kPictureLeft + px(StrokeBounds.maxPX) + 4, px(StrokeBounds.maxPY) + 5);
    hatchDrawnFigure();
    const DrawnSums sums = drawnSums(Curves, StrokeBounds);
    w_.RectPixels = sums.rectPixels;
    w_.FigurePixels = sums.figurePixels;
}

void DrawnFigureBlock::drawCurves() {
    w_.clipToPicture();
    kit::Canvas& c = w_.canvas();
    const int h = Curves.h;
    // Point 1 of each curve is read before its loop starts, so a stroke that gave no first curve
    // has to leave here.
    if (h < 1) return;
    c.setPenWidth(3);
    c.setPenColor(clBlue);
    c.moveTo(kPictureLeft + px(Curves.x1[1]), px(Curves.f1[1]) + 1);
    for (int i = 1; i <= h; ++i) {
        c.lineTo(kPictureLeft + px(Curves.x1[i]), px(Curves.f1[i]) + 1);
        kit::pause(10);
    }
    c.setPenColor(clMaroon);
    c.moveTo(kPictureLeft + px(Curves.x2[1]), px(Curves.f2[1]) + 3);
    for (int k = h - 1; k >= 1; --k) {
        c.lineTo(kPictureLeft + px(Curves.x2[k]), px(Curves.f2[k]) + 3);
        kit::pause(10);
    }
}

// Joins the two curves with vertical strokes, one for each pair of points, starting near index q:
// the first loop goes down from q - 1 to 1, the second goes up from q to h. With q = 3 and h = 5
// the order is 2, 1, 3, 4, 5, so no pair is drawn twice.
void DrawnFigureBlock::hatchDrawnFigure() {
    kit::Canvas& c = w_.canvas();
    c.setPenWidth(4);
    const int right = px(StrokeBounds.maxPX), bottom = px(StrokeBounds.maxPY);
    auto stroke = [&](double x, double y1, double y2) {
        const Rgb col = hatchColour(right, bottom, std::abs(bottom - right));
        c.setPenColor(QColor(col.red, col.green, col.blue));
        c.line(kPictureLeft + px(x), px(y1), kPictureLeft + px(x), px(y2));
        kit::pause(5);
    };
    for (int i = 1; i <= Curves.q; ++i) {
        const int k = Curves.q - i;
        // In the last pass k is 0, which is below the first used index; that pass keeps its pause
        // but draws nothing.
        if (k >= 1)
            stroke(Curves.x1[k], Curves.f1[k], Curves.f2[k]);
        else
            kit::pause(5);
    }
    // Each pair is hatched at its first-curve point: strokes at the second curve's points
    // would fall on the part the first loop has hatched and leave the rest of the figure bare.
    for (int i = std::max(Curves.q, 1); i <= Curves.h; ++i)
        stroke(Curves.x1[i], Curves.f1[i], Curves.f2[i]);
}

// Writes the area of the current figure from the sums that processStroke left. The run number
// rises after the check, so a refused stroke does not use one up. Button6 is then hidden and comes
// back with the next release on the field.
void DrawnFigureBlock::Button6Click() {
    if (!strokeEnclosesArea(DrawnStroke, StrokeBounds)) {
        kit::showMessage(kStrokeTooSmall);
        return;
    }
    ++DrawnRun;
    Button6->Hide();
    // These sides come from minX to maxY, not from the pixel bounds minPX to maxPY, so the pixel
    // sums are turned into an area on the scale of the axes. Sides of 4 and 2.5 give a rectangle
    // of 10.
    const double width = StrokeBounds.maxX - StrokeBounds.minX;
    const double height = StrokeBounds.maxY - StrokeBounds.minY;
    const ResultColumns& c = w_.columns_;
    kit::showAll({c.ListBox6, c.ListBox7, c.Label17, c.Label18, Button7});
    DrawnArea = drawnArea({w_.RectPixels, w_.FigurePixels}, width, height);
    const QString k = QString::number(DrawnRun);
    c.ListBox6->writeLine("Sпрямоуг.(" + k + ") = " + num(width * height));
    c.ListBox7->writeLine("Sфигуры(" + k + ") = " + num(DrawnArea));
}

void DrawnFigureBlock::Button8Click() {
    w_.forceRepaint();
    Image3->Hide();
    w_.Image1->Show();
    Button8->Hide();
    Button7->Show();
    // The red line erased, along every point drawn from the press to the release (points
    // recorded after the release drew nothing); the picture's own pixels come back.
    kit::Canvas& c = Image3->canvas();
    // The same width as in Image3MouseMove; a thinner erasing pen would leave red edges behind.
    c.setPenWidth(3);
    c.setErasePen();
    // The press is not among the recorded points, so the erasing has to start from StrokeStart or
    // the first piece of the line would remain.
    c.moveTo(StrokeStart.x(), StrokeStart.y());
    for (int i = 1; i <= StrokeDrawn; ++i)
        c.lineTo(DrawnStroke.px[i], DrawnStroke.py[i]);
}

} // namespace figure_area
