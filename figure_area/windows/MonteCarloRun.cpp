// TForm1 (Form1): Monte Carlo area: the range pass, a run with its rectangle, hatching, points and
// result lines, and the enlargement of the points.
#include "figure_area/windows/AreaWindow.h"

#include "runtime/NumberText.h"
#include "runtime/Random.h"

#include <algorithm>

namespace figure_area {

using namespace kit::colors;

namespace {
QString num(double v) {
    return QString::fromStdString(runtime::FloatToStr(v));
}
} // namespace

void TForm1::Label7Click() {
    Label19->Hide();
    Button4->Hide();
    emptyAndShow(Edit7);
    EntryMode = Entry::PointCount;
    EntryBuffer.clear();
    setLimits(Points, leftLimit(), rightLimit());
    rangePass(Points, Samples.count, functionOf(Parser1), functionOf(Parser2));
}

void TForm1::Edit7Change() {
    Button3->Show();
}

void TForm1::Button3Click() {
    ++MonteCarloRun;
    InsideCount = 0;
    Button3->Hide();
    Button4->Show();
    const int n = runtime::StrToInt(Edit7->text().toStdString());
    if (!pointCountAccepted(n)) {
        kit::showMessage(kPointCountError);
        Edit7->setText("");
        EntryBuffer.clear();
        Edit7->Hide();
        Button3->Hide();
        return;
    }
    PointCount = n;
    Points.rectTop = 0;
    kit::showAll(
        {Label14, Label15, Label20, Label8, Label19, ListBox2, ListBox3, ListBox8, ListBox4});
    ListBox1->Hide();
    StaticText1->Hide();
    Label21->Hide();
    setLimits(Points, leftLimit(), rightLimit());
    runPoints(Points, n, functionOf(Parser1), functionOf(Parser2));
    LastRunPoints = n;

    clipToPicture();
    kit::Canvas& c = canvas();
    c.setBrushColor(clAqua);
    c.setBrushStyle(kit::BrushStyle::Solid);
    c.setPenWidth(1);
    c.rectangle(Origin.pixelX(Points.fillLeft), Origin.pixelYWhole(Points.rectBottom),
                Origin.pixelX(Points.fillRight), Origin.pixelYWhole(Points.rectTop));
    runtime::Random::randomize();
    computeFillIndices();
    setHatchColour();
    hatch(FillIndexLeft, FillIndexRight);
    for (int p = 1; p <= n; ++p)
        if (insideRectangle(Points, p))
            c.setPixel(Origin.pixelX(Points.randomX[p]), Origin.pixelY(Points.randomY[p]),
                       clGradientActiveCaption);
    for (int p = 1; p <= n; ++p)
        if (isHit(Points, p)) {
            ++InsideCount;
            c.setPixel(Origin.pixelX(Points.randomX[p]), Origin.pixelY(Points.randomY[p]),
                       clWindow);
        }
    RectArea = rectangleArea(Points.rectWidth, Points.rectTop, Points.rectBottom);
    MonteCarloArea = monteCarloArea(InsideCount, n, RectArea);

    Label19->Show();
    const QString k = QString::number(MonteCarloRun);
    ListBox2->writeLine("M(" + k + ")=" + QString::number(InsideCount));
    ListBox3->writeLine("Sфигур(" + k + ")=" + num(MonteCarloArea));
    ListBox4->writeLine("Sпрям.(" + k + ")=" + num(RectArea));
    ListBox8->writeLine("N(" + k + ")=" + num(n));
}

void TForm1::Label19Click() {
    clipToPicture();
    kit::Canvas& c = canvas();
    c.setPenWidth(std::min(c.penWidth() + 1, 7));
    auto dot = [&](int p) {
        const int x = Origin.pixelX(Points.randomX[p]), y = Origin.pixelY(Points.randomY[p]);
        c.moveTo(x, y);
        c.lineTo(x, y);
    };
    c.setPenColor(clGradientActiveCaption);
    for (int p = 1; p <= LastRunPoints; ++p)
        if (insideRectangle(Points, p)) dot(p);
    c.setPenColor(clWindow);
    for (int p = 1; p <= LastRunPoints; ++p)
        if (isHit(Points, p)) {
            dot(1);
            dot(p);
        }
}

} // namespace figure_area
