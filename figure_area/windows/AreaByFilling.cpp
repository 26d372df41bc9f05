// The filling part: limits of the figure, its hatching, the hatching of its parts and the area
// by filling.
#include "figure_area/windows/AreaByFilling.h"

#include "figure_area/FigureColors.h"
#include "figure_area/logic/FillArea.h"
#include "figure_area/windows/AreaLook.h"
#include "figure_area/windows/AreaWindow.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"
#include "runtime/Round.h"

#include <QPainter>
#include <cstdlib>

namespace figure_area {

using namespace kit;
using namespace kit::colors;
using figure_area::colors::clActiveBorder;

namespace {
// Both ends belong to the range: -5 and 5 are accepted, 5.1 is refused. Label6Click applies this
// to the left limit, Button1Click to the right one.
bool outsideRange(double v) {
    return v < -5 || v > 5;
}
QColor toColor(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}
} // namespace

QString limitsOutsidePlotError(double argStart, double argEnd) {
    // The two-argument arg() fills both place markers in one pass, so the text put in for the
    // first number is not searched for markers again.
    return QString(kLimitsOutsidePlotError)
        .arg(QString::fromStdString(runtime::FloatToStr(argStart)),
             QString::fromStdString(runtime::FloatToStr(argEnd)));
}

// The limit prompts and the four buttons start hidden. A change in the left edit shows the right
// prompt, a change in the right edit shows Button1, Button4Click shows Button5, and the run
// started by Button5 shows Button11.
void FillingBlock::build() {
    const Qt::Alignment toTheRight = Qt::AlignRight | Qt::AlignVCenter;
    buildControls(&w_,
                  {
                      left.promptRow("Label5", {88, 264, 195, 32},
                                     "Нажать для ввода левого предела заливки", bold(13), clOlive)
                          .Align(toTheRight)
                          .Hidden()
                          .OnClick(this, &FillingBlock::Label5Click),
                      left.entryRow("Edit5", {304, 272, 73, 27}, bold(16, "Arial"), clPurple,
                                    "Левый предел заливки", w_.keypad_)
                          .OnChange(this, &FillingBlock::Edit5Change),
                      right
                          .promptRow("Label6", {80, 312, 209, 41},
                                     "Нажать для ввода правого предела заливки", bold(13), clOlive)
                          .Align(toTheRight)
                          .Hidden()
                          .OnClick(this, &FillingBlock::Label6Click),
                      right
                          .entryRow("Edit6", {304, 320, 73, 28}, bold(16), clNavy,
                                    "Правый предел заливки", w_.keypad_)
                          .OnChange(this, &FillingBlock::Edit6Change),
                      action(KIT_NAMED(Button1), {392, 168, 193, 49},
                             "Выполнить заливку выделенной фигуры", bold(13, "Arial"), clMaroon)
                          .OnClick(this, &FillingBlock::Button1Click),
                      action(KIT_NAMED(Button4), {392, 272, 193, 49},
                             "Залить части фигуры различными цветами")
                          .OnClick(this, &FillingBlock::Button4Click),
                      action(KIT_NAMED(Button5), {392, 328, 193, 49},
                             "Вычислить площадь методом заливки(Mono)")
                          .OnClick(this, &FillingBlock::Button5Click),
                      action(KIT_NAMED(Button11), {392, 376, 193, 49},
                             "Вычислить площадь методом заливки(цвет)")
                          .OnClick(this, &FillingBlock::Button11Click),
                  });
}

void FillingBlock::Label5Click() {
    w_.marker_.Shape1->Show();
    left.open(w_.keypad_);
}

void FillingBlock::Edit5Change() {
    right.prompt()->Show();
}

// The left limit is checked when the pupil moves on to the right one; Edit5Change shows this
// prompt without looking at the value.
void FillingBlock::Label6Click() {
    if (outsideRange(leftLimit())) {
        kit::showMessage(kLeftLimitError);
        // Clear first, hide second: should setText raise Edit5Change, the right prompt shown there
        // is hidden again by hideAll.
        left.edit()->setText("");
        w_.keypad_.EntryBuffer.clear();
        kit::hideAll({left.edit(), right.prompt()});
        return;
    }
    right.open(w_.keypad_);
}

void FillingBlock::Edit6Change() {
    Button1->Show();
}

// The span is never negative: indices 20 and 80 give 60, and so do 80 and 20. The colour and the
// filled range come from these fields, so a limit typed later has no effect on them until this
// runs again.
void FillingBlock::computeFillIndices() {
    FillIndexLeft = sampleIndex(leftLimit(), w_.ArgStart, w_.SampleStep);
    FillIndexRight = sampleIndex(rightLimit(), w_.ArgStart, w_.SampleStep);
    FillIndexSpan = std::abs(FillIndexRight - FillIndexLeft);
}

void FillingBlock::setHatchColour() {
    w_.canvas().setPenColor(toColor(hatchColour(FillIndexLeft, FillIndexRight, FillIndexSpan)));
}

// Both ends are included, so a range of one index draws one stroke, and a range that ends before
// it starts draws none.
void FillingBlock::hatch(int first, int last) {
    w_.clipToPicture();
    const GraphSamples& s = w_.Samples;
    const IndexRange r = storedRange(first, last, s.count);
    kit::Canvas& c = w_.canvas();
    for (int n = r.first; n <= r.last; ++n) {
        c.line(s.px1[n], s.py1[n], s.px2[n], s.py2[n]);
        // Handling messages after each stroke lets the hatching grow in view. Other handlers can
        // run in between, while r keeps the loop's bounds fixed.
        w_.processMessages();
    }
}

void FillingBlock::Button1Click() {
    // Only the right limit is dropped here; the left one stays as typed.
    if (outsideRange(rightLimit())) {
        kit::showMessage(kRightLimitError);
        right.edit()->setText("");
        w_.keypad_.EntryBuffer.clear();
        right.edit()->Hide();
        return;
    }
    // For faults that concern the pair of limits, so both are cleared. Button1 is hidden after the
    // edits are emptied, because Edit6Change shows it on a change.
    auto refuseLimits = [this](const QString& message) {
        kit::showMessage(message);
        left.edit()->setText("");
        right.edit()->setText("");
        w_.keypad_.EntryBuffer.clear();
        kit::hideAll({left.edit(), right.edit(), right.prompt(), Button1});
    };
    // Equal limits pass: 2 and 2 go on, 3 and 1 are refused.
    if (leftLimit() > rightLimit()) {
        refuseLimits(kLimitOrderError);
        return;
    }
    // Beyond the plotted range there are no samples: the figure and its area would be
    // measured over one part of the limits and scaled to all of them.
    if (leftLimit() < w_.ArgStart || rightLimit() > w_.ArgEnd) {
        // With graphs plotted from -3 to 3, the limits -4 and 2 lie within -5 to 5 but stop here,
        // and the message names -3 and 3.
        refuseLimits(limitsOutsidePlotError(w_.ArgStart, w_.ArgEnd));
        return;
    }
    w_.monteCarlo_.count.prompt()->Show();
    w_.marker_.Label13->Hide();
    runtime::Random::randomize();
    // The indices come first because the colour is worked out from them. The graphs are drawn last
    // so that the strokes do not cover the curves.
    computeFillIndices();
    setHatchColour();
    hatch(FillIndexLeft, FillIndexRight);
    w_.drawGraphs();
}

void FillingBlock::Button4Click() {
    Button5->Show();
    Button1->Show();
    kit::hideAll({w_.drawn_.Button6, w_.monteCarlo_.Button3, w_.monteCarlo_.Label19});
    // The crossings divide the stretch between the limits into parts, each a pair of sample
    // indices. With no parts the loop does nothing and the stored indices keep their former
    // values.
    const auto parts =
        partRanges(w_.Found.points, leftLimit(), rightLimit(), w_.ArgStart, w_.SampleStep);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        runtime::Random::randomize();
        // The indices describe the whole figure, so computing them once serves all the parts. The
        // later parts wait before they are hatched; the first starts at once.
        if (k == 0)
            computeFillIndices();
        else
            kit::pause(600);
        setHatchColour();
        hatch(parts[k].first, parts[k].last);
    }
}

void FillingBlock::Button5Click() {
    areaByFilling(Colours::One);
}
void FillingBlock::Button11Click() {
    areaByFilling(Colours::Many);
}

// Paints the enclosing rectangle, hatches the figure over it, then works out the area from the
// samples, not from the painted picture. The rectangle comes from the Monte Carlo points and the
// range from the stored fill indices, so both must be set before a run.
void FillingBlock::areaByFilling(Colours colours) {
    const bool multicoloured = colours == Colours::Many;
    ++FillRun;
    FillArea = w_.RectPixels = w_.FigurePixels = 0;
    const ResultColumns& columns = w_.columns_;
    kit::showAll({columns.Label8, columns.Label9});
    columns.ListBox5->clear();
    kit::showAll({columns.ListBox5, w_.drawn_.Button7});
    if (!multicoloured) Button11->Show();

    w_.clipToPicture();
    kit::Canvas& c = w_.canvas();
    c.setPenWidth(1);
    const GraphSamples& s = w_.Samples;
    const MonteCarlo& points = w_.monteCarlo_.Points;
    const IndexRange range = storedRange(FillIndexLeft, FillIndexRight, s.count);
    // Picture rows grow downwards, so heights are subtracted from the origin. With an origin at
    // 250 and a scale of 50, a rectTop of 2 would give row 150 and a rectBottom of -1 row 300.
    const int top = w_.Origin.originY - roundPixel(kPixelsPerUnit * points.rectTop);
    const int bottom = w_.Origin.originY - roundPixel(kPixelsPerUnit * points.rectBottom);
    if (!multicoloured) c.setPenColor(clAqua);
    for (int n = range.first; n <= range.last; ++n) {
        if (multicoloured) c.setPenColor(toColor(rectangleColumnColour()));
        c.line(s.px1[n], bottom, s.px2[n], top);
    }
    // A second pass, so that the figure's strokes lie over the finished rectangle. The colour is
    // set anew for each stroke, and range stays as it was even if the indices change.
    for (int n = range.first; n <= range.last; ++n) {
        computeFillIndices();
        setHatchColour();
        c.line(s.px1[n], s.py1[n], s.px2[n], s.py2[n]);
        w_.processMessages();
    }
    const ColumnSums sums = fillColumns(s, range, points.rectTop, points.rectBottom);
    w_.RectPixels = sums.rectPixels;
    w_.FigurePixels = sums.figurePixels;
    // The height is a difference of signed values: 3 and -1 give 4.
    FillArea = fillArea(sums, points.rectWidth, points.rectTop - points.rectBottom);
    // The list was emptied above, so it holds one line while the number in brackets keeps
    // counting: the third run writes "Sфигуры(3)=".
    columns.ListBox5->addLine(QString("Sфигуры(%1)=").arg(FillRun) +
                              QString::fromStdString(runtime::FloatToStr(FillArea)));
    if (multicoloured) markSamplesOnTheDrawingField();
}

// The drawing picture is hidden here, so it is painted directly: the window's drawing stays.
void FillingBlock::markSamplesOnTheDrawingField() {
    const GraphSamples& s = w_.Samples;
    kit::Picture* field = w_.drawn_.Image3;
    QPainter p(&field->canvas().image());
    p.setPen(QPen(clActiveBorder, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Half of the samples are joined, up to kMaxSamples. A count of 100 gives m = 50: i runs from
    // 1 to 49, and the last segment ends at sample 50.
    const int m = std::min(runtime::Round(s.count / 2.0), kMaxSamples);
    auto polyline = [&](const ZeroedVector<double>& xs, const ZeroedVector<double>& ys) {
        for (int i = 1; i < m; ++i)
            p.drawLine(roundPixel(xs[i]), roundPixel(ys[i]), roundPixel(xs[i + 1]),
                       roundPixel(ys[i + 1]));
    };
    polyline(s.x1, s.f1);
    polyline(s.x2, s.f2);
    // The painter must let go of the image before the canvas paints on it again, as Qt allows one
    // active painter per image.
    p.end();
    field->canvas().setPenWidth(1);
    field->canvas().setPenColor(clActiveBorder);
    field->canvas().setBrushColor(clActiveBorder);
}

} // namespace figure_area
