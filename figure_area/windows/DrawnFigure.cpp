// TForm1 (Form1): the figure drawn with the mouse: recording the stroke, its two curves, bounding
// rectangle, hatching and tables, the area estimate and deleting the figure.
#include "figure_area/windows/AreaWindow.h"

#include "figure_area/FigureColors.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"

#include <algorithm>
#include <cmath>

namespace figure_area {

using namespace kit::colors;

namespace {
// The drawing picture's left edge: its pixels shifted onto the window.
constexpr int kPictureLeft = 582;
QString num(double v) {
    return QString::fromStdString(runtime::FloatToStr(v));
}
int px(double v) {
    return roundPixel(v);
}
} // namespace

void TForm1::Button7Click() {
    forceRepaint();
    Label21->Hide();
    ListBox8->clear();
    Image1->Hide();
    Image3->Show();
    kit::hideAll({Button2,  Button1,  Button7,  Button4,  Button5,  Button11, Shape1,   Shape2,
                  Edit1,    Edit2,    Edit3,    Edit4,    Edit5,    Edit6,    Edit7,    StaticText1,
                  Label2,   Label3,   Label4,   Label5,   Label6,   Label7,   Label8,   Label9,
                  Label14,  Label15,  Label17,  Label18,  Label19,  Label20,  ListBox1, ListBox2,
                  ListBox3, ListBox4, ListBox5, ListBox6, ListBox7, ListBox8});
}

void TForm1::Image3MouseDown(int x, int y) {
    MarkerDragging = true;
    DrawnStroke.clear();
    StrokeStart = QPoint(x, y);
    StrokeDrawn = 0;
    Samples.count = 0; // the sample arrays now serve the stroke
    Image3->canvas().moveTo(x, y);
    kit::hideAll({ListBox2, ListBox3, ListBox4, ListBox5, Label8, Label9, Label14, Label15, Button2,
                  Button3, Button5});
    ListBox4->clear();
    ListBox5->clear();
}

void TForm1::Image3MouseMove(int x, int y) {
    // A stroke that leaves the picture runs along its edge: the figure stays on the axes.
    x = std::clamp(x, 0, Image3->Width() - 1);
    y = std::clamp(y, 0, Image3->Height() - 1);
    kit::Canvas& c = Image3->canvas();
    c.setPenColor(clRed);
    c.setPenWidth(3);
    if (MarkerDragging) c.lineTo(x, y);
    DrawnStroke.add(x, y);
}

void TForm1::Image3MouseUp() {
    MarkerDragging = false;
    StrokeDrawn = DrawnStroke.count;
    Label13->Hide();
    kit::showAll({ListBox3, ListBox5, Label15, Label9, Button6, Button8});
    Button5->Hide();
    Button2->Hide();
    processStroke();
    if (!strokeEnclosesArea(DrawnStroke, StrokeBounds)) {
        Button6->Hide();
        kit::showMessage(kStrokeTooSmall);
    }
}

void TForm1::processStroke() {
    StrokeBounds = strokeExtremes(DrawnStroke);
    Label15->setCaption("Таблица значений функции 1-ой кривой фигуры");
    Label9->setCaption("Таблица значений функции 2-ой кривой фигуры");
    ListBox3->clear();
    ListBox5->clear();
    Curves = splitStroke(DrawnStroke);
    QStringList first, second;
    for (int i = 1; i <= Curves.h; ++i)
        first << "y1(" + QString::number(i) + ")=" + num(Curves.curve1Y[i]);
    for (int i = 1; i <= Curves.secondCount; ++i)
        second << "y2(" + QString::number(i) + ")=" + num(Curves.curve2Y[i]);
    for (const QString& line : first)
        ListBox3->addLine(line);
    for (const QString& line : second)
        ListBox5->addLine(line);
    drawCurves();
    kit::pause(2000);
    kit::Canvas& c = canvas();
    c.setPenColor(clRed);
    c.setPenWidth(1);
    c.setBrushColor(clSkyBlue);
    c.setBrushStyle(kit::BrushStyle::Solid);
    c.rectangle(kPictureLeft + px(StrokeBounds.minPX) - 3, px(StrokeBounds.minPY) - 2,
                kPictureLeft + px(StrokeBounds.maxPX) + 4, px(StrokeBounds.maxPY) + 5);
    hatchDrawnFigure();
    const DrawnSums sums = drawnSums(Curves, StrokeBounds);
    RectPixels = sums.rectPixels;
    FigurePixels = sums.figurePixels;
}

void TForm1::drawCurves() {
    clipToPicture();
    kit::Canvas& c = canvas();
    const int h = Curves.h;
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

void TForm1::hatchDrawnFigure() {
    kit::Canvas& c = canvas();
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

void TForm1::Button6Click() {
    if (!strokeEnclosesArea(DrawnStroke, StrokeBounds)) {
        kit::showMessage(kStrokeTooSmall);
        return;
    }
    ++DrawnRun;
    Button6->Hide();
    const double width = StrokeBounds.maxX - StrokeBounds.minX;
    const double height = StrokeBounds.maxY - StrokeBounds.minY;
    kit::showAll({ListBox6, ListBox7, Label17, Label18, Button7});
    DrawnArea = drawnArea({RectPixels, FigurePixels}, width, height);
    const QString k = QString::number(DrawnRun);
    ListBox6->writeLine("Sпрямоуг.(" + k + ") = " + num(width * height));
    ListBox7->writeLine("Sфигуры(" + k + ") = " + num(DrawnArea));
}

void TForm1::Button8Click() {
    forceRepaint();
    Image3->Hide();
    Image1->Show();
    Button8->Hide();
    Button7->Show();
    // The red line erased, along every point drawn from the press to the release (points
    // recorded after the release drew nothing); the picture's own pixels come back.
    kit::Canvas& c = Image3->canvas();
    c.setPenWidth(3);
    c.setErasePen();
    c.moveTo(StrokeStart.x(), StrokeStart.y());
    for (int i = 1; i <= StrokeDrawn; ++i)
        c.lineTo(DrawnStroke.px[i], DrawnStroke.py[i]);
}

} // namespace figure_area
