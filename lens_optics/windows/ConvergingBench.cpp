// Window class TForm7: its controls and the lens-symbol steps.
#include "lens_optics/windows/ConvergingBench.h"

#include "lens_optics/windows/RayEntryKeys.h"

namespace lens_optics {

// Sets up the converging bench and runs its title animation and parallel-ray mode. The constructor
// creates the object controls, the title timer and keyboard ray entry for both lens symbols. Once
// the lens body is built, lensBodyBuilt fits both symbols to it and starts the timer, which types
// the title letter by letter. Image22Click then turns on ParallelRaysOn and swaps Image4 for
// Image5, whose mouse handlers ignore input until that flag is set. Their rays start from the left
// edge of the segment, even though it is the point that sets the pen position.
TForm7::TForm7(LensWindows& windows)
    : LensBench(windows, LensKind::Converging, "Form7", QSize(1016, 704)) {
    setCaption(QString(103, ' ') + "Двояковыпуклая линза");

    // Shape5 is null until its control is built here, so this has to come before the RayEntryKeys
    // objects that receive it.
    createObjects();
    Timer2 = new kit::Timer(this, "Timer2", 150, false);
    kit::wireHandlers(this, {{&Timer2->onTimer, &TForm7::Timer2Timer}});

    // By keyboard the pupil chooses the height of each ray on either symbol.
    new RayEntryKeys(Image4, Shape5, [this](int y) {
        // A key entry replays a mouse press and release, so both input routes share one drawing
        // path.
        Image4MouseDown();
        Image4MouseUp(y);
    });
    new RayEntryKeys(Image5, Shape5, [this](int y) {
        // Both Image5 handlers ignore x, so 0 will do. They return at once while ParallelRaysOn is
        // false.
        Image5MouseDown(0, y);
        Image5MouseUp(0, y);
    });
}

// The object controls of this bench, above the lens construction's controls.
void TForm7::createObjects() {
    using namespace kit;
    // The point, candle and segment helpers supply their own rows. This list attaches the window's
    // handlers and adds Image24 and Shape5.
    buildControls(this,
                  {
                      picture(KIT_NAMED(Image24), {560, 264, 78, 38})
                          .Svg(":/lens_optics/assets/lens-equation.svg")
                          .Transparent()
                          .Hidden()
                          .Speak("Формула тонкой линзы: 1/d + 1/f = 1/F"),
                      point_.stepRow(1).OnClick(this, &TForm7::Image13Click),
                      point_.stepRow(2).OnClick(this, &TForm7::Image14Click),
                      point_.stepRow(3).OnClick(this, &TForm7::Image15Click),
                      point_.stepRow(4).OnClick(this, &TForm7::Image16Click),
                      point_.stepRow(5).OnClick(this, &TForm7::Image17Click),
                      candle_.bodyRow()
                          .OnMouseDown(this, &TForm7::SvechaMouseDown)
                          .OnMouseMove(this, &TForm7::SvechaMouseMove)
                          .OnMouseUp(this, &TForm7::SvechaMouseUp),
                      candle_.realRow(),
                      candle_.virtualRow(),
                      // Either button drags the segment; a press on an image draws a ray to it.
                      segment_.bodyRow()
                          .OnMouseDown(this, &TForm7::OtrezokMouseDown)
                          .OnMouseMove(this, &TForm7::OtrezokMouseMove)
                          .OnMouseUp(this, &TForm7::OtrezokMouseUp)
                          .OnContextPopup(this, &TForm7::OtrezokContextPopup),
                      segment_.realRow()
                          .OnMouseDown(this, &TForm7::OtrezokDMouseDown)
                          .OnMouseUp(this, &TForm7::OtrezokDMouseUp)
                          .OnContextPopup(this, &TForm7::OtrezokDContextPopup),
                      segment_.virtualRow()
                          .OnMouseDown(this, &TForm7::OtrezokMMouseDown)
                          .OnMouseUp(this, &TForm7::OtrezokMMouseUp),
                      candle_.stepRow(1).OnClick(this, &TForm7::Image25Click),
                      candle_.stepRow(2).OnClick(this, &TForm7::Image26Click),
                      segment_.stepRow(1).OnClick(this, &TForm7::Image18Click),
                      segment_.stepRow(2).OnClick(this, &TForm7::Image19Click),
                      point_.bodyRow()
                          .OnMouseDown(this, &TForm7::TochkaMouseDown)
                          .OnMouseMove(this, &TForm7::TochkaMouseMove)
                          .OnMouseUp(this, &TForm7::TochkaMouseUp),
                      point_.realRow(),
                      point_.virtualRow(),
                      // The pointer passes through the marker to the symbol beneath.
                      shape(KIT_NAMED(Shape5), {192, 0, 5, 5}, ShapeKind::Circle)
                          .Color(Qt::red)
                          .FontColor(Qt::red)
                          .PenWidth(1)
                          .Hidden()
                          .ClickThrough(),
                  });
    point_.rowsBuilt();
    candle_.rowsBuilt();
    segment_.rowsBuilt();
}

void TForm7::hideObjects() {
    point_.hide();
    candle_.hide();
    segment_.hide();
}

// Both symbols get the same top and height, so switching from one to the other does not shift the
// y range a ray can start from.
void TForm7::lensBodyBuilt(const std::vector<LensRow>& rows) {
    const int s = lensSymbolHeight(rows);
    for (kit::Picture* symbol : {Image4, Image5})
        symbol->SetBounds(symbol->Left(), lensSymbolTop(s), 9, s);
    TitleText = "Двояковыпуклая линза";
    // Restarting from 0 makes the first tick show an empty caption, so the title is typed from its
    // beginning after each build.
    titleTyped_ = 0;
    Timer2->setEnabled(true);
    Label25->Show();
}

// Shows the first titleTyped_ characters, then advances the count. For the 20-character title,
// tick 1 shows nothing and tick 21 shows it whole. The count stops at 21, and left() returns the
// full text for a length beyond the end.
void TForm7::Timer2Timer() {
    Label25->setCaption(TitleText.left(titleTyped_));
    if (titleTyped_ <= TitleText.size()) ++titleTyped_;
}

void TForm7::Shape1ContextPopup() {
    Shape1->setBrushColor(kit::colors::clWhite);
}

void TForm7::Image22Click() {
    ParallelRaysOn = true;
    setMessage("Делайте щелчки мышкой по любым точкам условного изображения линзы, "
               "представленного отрезком со стрелками.");
    // Image5MouseUp takes the outer end of its incoming ray from the segment's left edge, so this
    // makes those rays reach x = 2.
    segment_.body()->SetLeft(2);
    point_.body()->SetLeft(2);
    Image4->Hide();
    Image5->Show();
    Image12->Show();
    Image22->Hide();
}

void TForm7::penAtPoint() {
    setRayPen(canvas());
    canvas().moveTo(point_.body()->Left(), point_.body()->Top());
}

void TForm7::Image5MouseDown(int, int) {
    if (!ParallelRaysOn) return;
    symbolHeld_ = true;
    penAtPoint();
}

void TForm7::Image5MouseMove(int, int) {
    if (!ParallelRaysOn) return;
    setRayPen(canvas());
    if (symbolHeld_) canvas().lineTo(3, 3);
    canvas().moveTo(point_.body()->Left(), point_.body()->Top());
}

void TForm7::Image5MouseUp(int, int y) {
    if (!ParallelRaysOn) return;
    symbolHeld_ = false;
    setMessage("Лучи, параллельные главной оптической оси, после преломления проходят через "
               "фокус линзы.");
    // y is relative to Image5; adding its top gives the height on the canvas.
    const int atY = Image5->Top() + y;
    const int d = LensX - segment_.body()->Left();
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    // LensX - d is just the segment's left edge. With the segment at 2, the horizontal line runs
    // from the symbol to x = 2.
    overlay.line(Image5->Left(), atY, LensX - d, atY);
    // The refracted part starts at the same height and ends on the axis at the focus, whichever
    // height was clicked.
    overlay.line(Image5->Left(), atY, LensX + int(FocalPx), AxisY);
}

} // namespace lens_optics
