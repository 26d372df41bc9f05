// TForm1 (Form1): limits of the figure, its hatching, the hatching of its parts and the area by
// filling.
#include "figure_area/windows/AreaWindow.h"

#include "figure_area/FigureColors.h"
#include "figure_area/logic/FillArea.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"
#include "runtime/Round.h"

#include <QPainter>
#include <cstdlib>

namespace figure_area {

using namespace kit::colors;
using figure_area::colors::clActiveBorder;

namespace {
bool outsideRange(double v) {
    return v < -5 || v > 5;
}
QColor toColor(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}
} // namespace

QString limitsOutsidePlotError(double argStart, double argEnd) {
    return QString(kLimitsOutsidePlotError)
        .arg(QString::fromStdString(runtime::FloatToStr(argStart)),
             QString::fromStdString(runtime::FloatToStr(argEnd)));
}

double TForm1::leftLimit() const {
    return runtime::StrToFloat(Edit5->text().toStdString());
}
double TForm1::rightLimit() const {
    return runtime::StrToFloat(Edit6->text().toStdString());
}

void TForm1::Label5Click() {
    Edit5->Show();
    Shape1->Show();
    Edit5->setText("");
    EntryBuffer.clear();
    EntryMode = Entry::LeftLimit;
    kit::focusEntry(Edit5);
}

void TForm1::Edit5Change() {
    Label6->Show();
}

void TForm1::Label6Click() {
    if (outsideRange(leftLimit())) {
        kit::showMessage(kLeftLimitError);
        Edit5->setText("");
        EntryBuffer.clear();
        Edit5->Hide();
        Label6->Hide();
        return;
    }
    EntryMode = Entry::RightLimit;
    emptyAndShow(Edit6);
    EntryBuffer.clear();
}

void TForm1::Edit6Change() {
    Button1->Show();
}

void TForm1::computeFillIndices() {
    FillIndexLeft = sampleIndex(leftLimit(), ArgStart, SampleStep);
    FillIndexRight = sampleIndex(rightLimit(), ArgStart, SampleStep);
    FillIndexSpan = std::abs(FillIndexRight - FillIndexLeft);
}

void TForm1::setHatchColour() {
    canvas().setPenColor(toColor(hatchColour(FillIndexLeft, FillIndexRight, FillIndexSpan)));
}

void TForm1::hatch(int first, int last) {
    clipToPicture();
    const IndexRange r = storedRange(first, last, Samples.count);
    kit::Canvas& c = canvas();
    for (int n = r.first; n <= r.last; ++n) {
        c.line(Samples.px1[n], Samples.py1[n], Samples.px2[n], Samples.py2[n]);
        processMessages();
    }
}

void TForm1::Button1Click() {
    if (outsideRange(rightLimit())) {
        kit::showMessage(kRightLimitError);
        Edit6->setText("");
        EntryBuffer.clear();
        Edit6->Hide();
        return;
    }
    auto refuseLimits = [this](const QString& message) {
        kit::showMessage(message);
        Edit5->setText("");
        Edit6->setText("");
        EntryBuffer.clear();
        kit::hideAll({Edit5, Edit6, Label6, Button1});
    };
    if (leftLimit() > rightLimit()) {
        refuseLimits(kLimitOrderError);
        return;
    }
    // Beyond the plotted range there are no samples: the figure and its area would be
    // measured over one part of the limits and scaled to all of them.
    if (leftLimit() < ArgStart || rightLimit() > ArgEnd) {
        refuseLimits(limitsOutsidePlotError(ArgStart, ArgEnd));
        return;
    }
    Label7->Show();
    Label13->Hide();
    runtime::Random::randomize();
    computeFillIndices();
    setHatchColour();
    hatch(FillIndexLeft, FillIndexRight);
    drawGraphs();
}

void TForm1::Button4Click() {
    Button5->Show();
    Button1->Show();
    Button6->Hide();
    Button3->Hide();
    Label19->Hide();
    const auto parts = partRanges(Found.points, leftLimit(), rightLimit(), ArgStart, SampleStep);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        runtime::Random::randomize();
        if (k == 0)
            computeFillIndices();
        else
            kit::pause(600);
        setHatchColour();
        hatch(parts[k].first, parts[k].last);
    }
}

void TForm1::Button5Click() {
    areaByFilling(false);
}
void TForm1::Button11Click() {
    areaByFilling(true);
}

void TForm1::areaByFilling(bool multicoloured) {
    ++FillRun;
    FillArea = RectPixels = FigurePixels = 0;
    Label8->Show();
    Label9->Show();
    ListBox5->clear();
    ListBox5->Show();
    Button7->Show();
    if (!multicoloured) Button11->Show();

    clipToPicture();
    kit::Canvas& c = canvas();
    c.setPenWidth(1);
    const IndexRange range = storedRange(FillIndexLeft, FillIndexRight, Samples.count);
    const int top = Origin.originY - roundPixel(kPixelsPerUnit * Points.rectTop);
    const int bottom = Origin.originY - roundPixel(kPixelsPerUnit * Points.rectBottom);
    if (!multicoloured) c.setPenColor(clAqua);
    for (int n = range.first; n <= range.last; ++n) {
        if (multicoloured) c.setPenColor(toColor(rectangleColumnColour()));
        c.line(Samples.px1[n], bottom, Samples.px2[n], top);
    }
    for (int n = range.first; n <= range.last; ++n) {
        computeFillIndices();
        setHatchColour();
        c.line(Samples.px1[n], Samples.py1[n], Samples.px2[n], Samples.py2[n]);
        processMessages();
    }
    const ColumnSums sums = fillColumns(Samples, range, Points.rectTop, Points.rectBottom);
    RectPixels = sums.rectPixels;
    FigurePixels = sums.figurePixels;
    FillArea = fillArea(sums, Points.rectWidth, Points.rectTop - Points.rectBottom);
    ListBox5->addLine(QString("Sфигуры(%1)=").arg(FillRun) +
                      QString::fromStdString(runtime::FloatToStr(FillArea)));

    if (multicoloured) {
        // Marks of the samples' raw values on the drawing picture, in its ground colour. The
        // picture is hidden here, so it is painted directly: the window's drawing stays.
        QImage& picture = Image3->canvas().image();
        QPainter p(&picture);
        p.setPen(QPen(clActiveBorder, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const int m = std::min(runtime::Round(Samples.count / 2.0), kMaxSamples);
        auto polyline = [&](const std::vector<double>& xs, const std::vector<double>& ys) {
            for (int i = 1; i < m; ++i)
                p.drawLine(roundPixel(xs[i]), roundPixel(ys[i]), roundPixel(xs[i + 1]),
                           roundPixel(ys[i + 1]));
        };
        polyline(Samples.x1, Samples.f1);
        polyline(Samples.x2, Samples.f2);
        p.end();
        Image3->canvas().setPenWidth(1);
        Image3->canvas().setPenColor(clActiveBorder);
        Image3->canvas().setBrushColor(clActiveBorder);
    }
}

} // namespace figure_area
