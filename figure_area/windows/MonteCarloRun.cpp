// The Monte Carlo part: the range pass, a run with its rectangle, hatching, points and result
// lines, and the enlargement of the points.
#include "figure_area/windows/MonteCarloRun.h"

#include "figure_area/windows/AreaLook.h"
#include "figure_area/windows/AreaWindow.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"

#include <algorithm>

namespace figure_area {

using namespace kit;
using namespace kit::colors;

void MonteCarloBlock::build() {
    buildControls(
        &w_,
        {
            count
                .promptRow("Label7", {168, 360, 116, 39},
                           "Нажать для ввода числа Монте-Карло не более 20000", bold(11), clNavy)
                .Align(Qt::AlignRight | Qt::AlignVCenter)
                .Hidden()
                .OnClick(this, &MonteCarloBlock::Label7Click),
            count
                .entryRow("Edit7", {304, 368, 73, 33}, bold(16, "Arial"), clNavy,
                          "Число точек Монте-Карло", w_.keypad_)
                .OnChange(this, &MonteCarloBlock::Edit7Change),
            action(KIT_NAMED(Button3), {392, 216, 193, 49}, "Вычислить площадь методом Монте-Карло")
                .OnClick(this, &MonteCarloBlock::Button3Click),
            plate(KIT_NAMED(Label19), {864, 468, 115, 32}, "Увеличить размер точек >", bold(13),
                  clPurple, clCream)
                .Align(Qt::AlignCenter)
                .WordWrap()
                .HandCursor()
                .Hidden()
                .OnClick(this, &MonteCarloBlock::Label19Click),
        });
}

// Opens the entry for the number of points and prepares Points meanwhile: the limits go in first,
// then the range pass over the stored samples with both functions.
void MonteCarloBlock::Label7Click() {
    Label19->Hide();
    w_.filling_.Button4->Hide();
    count.open(w_.keypad_);
    setLimits(Points, w_.filling_.leftLimit(), w_.filling_.rightLimit());
    rangePass(Points, w_.Samples.count, w_.functionOf(w_.Parser1), w_.functionOf(w_.Parser2));
}

void MonteCarloBlock::Edit7Change() {
    Button3->Show();
}

void MonteCarloBlock::Button3Click() {
    ++MonteCarloRun;
    // drawRun adds to this count and never resets it, so each run has to start it from 0.
    InsideCount = 0;
    Button3->Hide();
    w_.filling_.Button4->Show();
    const int n = runtime::StrToInt(count.text());
    if (!pointCountAccepted(n)) {
        kit::showMessage(kPointCountError);
        // The text is cleared before the hiding because a change in this edit leads to
        // Edit7Change, which shows Button3.
        count.edit()->setText("");
        w_.keypad_.EntryBuffer.clear();
        kit::hideAll({count.edit(), Button3});
        return;
    }
    Points.rectTop = 0;
    const ResultColumns& c = w_.columns_;
    kit::showAll({c.Label14, c.Label15, c.Label20, c.Label8, Label19, c.ListBox2, c.ListBox3,
                  c.ListBox8, c.ListBox4});
    kit::hideAll({w_.ListBox1, w_.StaticText1, w_.Label21});
    // Read again, as the limits may have been altered since Label7Click set them.
    setLimits(Points, w_.filling_.leftLimit(), w_.filling_.rightLimit());
    runPoints(Points, n, w_.functionOf(w_.Parser1), w_.functionOf(w_.Parser2));
    LastRunPoints = n;
    // More than drawing: this call also counts the hits, so it must come after runPoints and
    // before monteCarloArea. By the usual ratio, 300 hits of 1000 in a rectangle of 20 stand for
    // an area of 6.
    drawRun(n);
    RectArea = rectangleArea(Points.rectWidth, Points.rectTop, Points.rectBottom);
    MonteCarloArea = monteCarloArea(InsideCount, n, RectArea);
    Label19->Show();
    writeResults(n);
}

// Paints from the bottom up: rectangle, hatching, points within the rectangle, then the hits.
// Another order would cover the points or hide which of them hit.
void MonteCarloBlock::drawRun(int n) {
    w_.clipToPicture();
    const PlotOrigin& o = w_.Origin;
    kit::Canvas& c = w_.canvas();
    c.setBrushColor(clAqua);
    c.setBrushStyle(kit::BrushStyle::Solid);
    c.setPenWidth(1);
    c.rectangle(o.pixelX(Points.fillLeft), o.pixelYWhole(Points.rectBottom),
                o.pixelX(Points.fillRight), o.pixelYWhole(Points.rectTop));
    runtime::Random::randomize();
    FillingBlock& f = w_.filling_;
    // Sets FillIndexLeft and FillIndexRight, which the hatching below takes as its bounds.
    f.computeFillIndices();
    f.setHatchColour();
    f.hatch(f.FillIndexLeft, f.FillIndexRight);
    for (int p = 1; p <= n; ++p)
        if (insideRectangle(Points, p))
            c.setPixel(o.pixelX(Points.randomX[p]), o.pixelY(Points.randomY[p]),
                       clGradientActiveCaption);
    // A second pass, so that hits are painted over the colour the first pass gave them;
    // InsideCount grows here.
    for (int p = 1; p <= n; ++p)
        if (isHit(Points, p)) {
            ++InsideCount;
            c.setPixel(o.pixelX(Points.randomX[p]), o.pixelY(Points.randomY[p]), clWindow);
        }
}

// The run number ties the lines of the four columns together: a second run with 300 hits writes
// M(2)=300, and its areas and point count carry the same 2.
void MonteCarloBlock::writeResults(int n) {
    const ResultColumns& c = w_.columns_;
    const QString k = QString::number(MonteCarloRun);
    c.ListBox2->writeLine("M(" + k + ")=" + QString::number(InsideCount));
    c.ListBox3->writeLine("Sфигур(" + k + ")=" + num(MonteCarloArea));
    c.ListBox4->writeLine("Sпрям.(" + k + ")=" + num(RectArea));
    c.ListBox8->writeLine("N(" + k + ")=" + num(n));
}

// Draws the points of the last run again, larger, from the coordinates still held in Points;
// nothing is thrown anew and the results stay as they are.
void MonteCarloBlock::Label19Click() {
    w_.clipToPicture();
    const PlotOrigin& o = w_.Origin;
    kit::Canvas& c = w_.canvas();
    // Each click widens the canvas's current pen by one, so 3 becomes 4, while 7 stays 7.
    c.setPenWidth(std::min(c.penWidth() + 1, 7));
    auto dot = [&](int p) {
        const int x = o.pixelX(Points.randomX[p]), y = o.pixelY(Points.randomY[p]);
        // A line of no length leaves a spot as wide as the pen, which setPixel could not do.
        c.moveTo(x, y);
        c.lineTo(x, y);
    };
    c.setPenColor(clGradientActiveCaption);
    for (int p = 1; p <= LastRunPoints; ++p)
        if (insideRectangle(Points, p)) dot(p);
    // Hits come second here too, so that a widened neighbour that missed does not cover them.
    c.setPenColor(clWindow);
    for (int p = 1; p <= LastRunPoints; ++p)
        if (isHit(Points, p)) {
            dot(1);
            dot(p);
        }
}

} // namespace figure_area
