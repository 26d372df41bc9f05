// Window class TForm7: its controls and the lens-symbol steps.
#include "lens_optics/windows/ConvergingBench.h"

#include "lens_optics/windows/RayEntryKeys.h"

namespace lens_optics {

TForm7::TForm7(LensWindows& windows)
    : LensBench(windows, LensKind::Converging, "Form7", QSize(1016, 704)) {
    setCaption(QString(103, ' ') + "Двояковыпуклая линза");

    createObjects();
    Timer2 = new kit::Timer(this, "Timer2", 150, false);

    Image5->onMouseDown = [this](kit::MouseButton, int x, int y) { Image5MouseDown(x, y); };
    Image5->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image5MouseMove(x, y); };
    Image5->onMouseUp = [this](kit::MouseButton, int x, int y) { Image5MouseUp(x, y); };
    Shape1->onContextPopup = [this](int, int) { Shape1ContextPopup(); };

    kit::wireHandlers(this, {
                                {&Image22->onClick, &TForm7::Image22Click},
                                {&Timer2->onTimer, &TForm7::Timer2Timer},
                                {&Image7->onClick, &TForm7::Image7Click},
                                {&Image13->onClick, &TForm7::Image13Click},
                                {&Image14->onClick, &TForm7::Image14Click},
                                {&Image15->onClick, &TForm7::Image15Click},
                                {&Image16->onClick, &TForm7::Image16Click},
                                {&Image17->onClick, &TForm7::Image17Click},
                            });
    Tochka->onMouseDown = [this](kit::MouseButton, int x, int y) { TochkaMouseDown(x, y); };
    Tochka->onMouseMove = [this](Qt::MouseButtons, int x, int y) { TochkaMouseMove(x, y); };
    Tochka->onMouseUp = [this](kit::MouseButton, int, int) { TochkaMouseUp(); };
    Image4->onMouseDown = [this](kit::MouseButton, int, int) { Image4MouseDown(); };
    Image4->onMouseMove = [this](Qt::MouseButtons, int, int) { Image4MouseMove(); };
    Image4->onMouseUp = [this](kit::MouseButton, int, int y) { Image4MouseUp(y); };
    // By keyboard the pupil chooses the height of each ray on either symbol.
    new RayEntryKeys(Image4, Shape5, [this](int y) {
        Image4MouseDown();
        Image4MouseUp(y);
    });
    new RayEntryKeys(Image5, Shape5, [this](int y) {
        Image5MouseDown(0, y);
        Image5MouseUp(0, y);
    });
    wireCandleAndSegment();

    // Screen reader: names of the objects the pupil drags and of the lens symbol.
    kit::nameControls(this, {{"Svecha", "Свеча"},
                             {"Otrezok", "Отрезок"},
                             {"OtrezokD", "Действительное изображение отрезка"},
                             {"OtrezokM", "Мнимое изображение отрезка"},
                             {"Tochka", "Точка"},
                             {"Image4", "Линза: направить луч"},
                             {"Image23", "Формула линзы: 1/F = (n − 1)(1/R1 + 1/R2)"},
                             {"Image24", "Формула тонкой линзы: 1/d + 1/f = 1/F"}});
}

// The object controls of this bench, above the lens construction's controls.
void TForm7::createObjects() {
    using namespace kit;
    // The dots are filled discs; an outline as wide as the dot itself would paint nothing.
    const auto dot = [](Shape*& slot, const char* name, int top, const QColor& color) {
        return kit::shape(slot, name, {192, top, 5, 5}, ShapeKind::Circle)
            .Color(color)
            .FontColor(color)
            .PenWidth(1)
            .Flags(Hidden);
    };
    const auto bar = [](Shape*& slot, const char* name, int left) {
        return kit::shape(slot, name, {left, 318, 3, 60})
            .Color(colors::clBlue)
            .FontColor(colors::clBlue)
            .Flags(HandCursor | Hidden);
    };
    const auto candle = [](Picture*& slot, const char* name, Bounds b, const char* svg) {
        return kit::picture(slot, name, b).Svg(svg).Flags(Stretch | Transparent | Hidden);
    };
    const auto step = [](Picture*& slot, const char* name, Bounds b, const QString& caption) {
        return kit::stepButton(slot, name, b, caption).Flags(Hidden);
    };

    kit::buildControls(
        this, {
                  kit::picture(Image24, "Image24", {560, 264, 78, 38})
                      .Svg(":/lens_optics/assets/lens-equation.svg")
                      .Flags(Transparent | Hidden),
                  step(Image13, "Image13", {272, 488, 89, 41}, "Шаг 1"),
                  step(Image14, "Image14", {376, 488, 81, 41}, "Шаг 2"),
                  step(Image15, "Image15", {472, 488, 81, 41}, "Шаг 3"),
                  step(Image16, "Image16", {568, 488, 81, 41}, "Шаг 4"),
                  step(Image17, "Image17", {664, 488, 73, 41}, "Готово"),
                  candle(Svecha, "Svecha", {224, 271, 19, 106}, ":/lens_optics/assets/candle.svg")
                      .Flags(HandCursor),
                  candle(svechaD, "svechaD", {256, 272, 19, 106},
                         ":/lens_optics/assets/candle-inverted.svg")
                      .Flags(Proportional),
                  candle(svechaM, "svechaM", {288, 272, 19, 106},
                         ":/lens_optics/assets/candle-pale-inverted.svg")
                      .Flags(Proportional),
                  bar(Otrezok, "Otrezok", 306),
                  bar(OtrezokD, "OtrezokD", 176).PenWidth(2),
                  bar(OtrezokM, "OtrezokM", 168),
                  step(Image25, "Image25", {424, 496, 81, 41}, "Шаг 1"),
                  step(Image26, "Image26", {520, 496, 81, 41}, "Готово"),
                  step(Image18, "Image18", {424, 496, 81, 41}, "Шаг 1"),
                  step(Image19, "Image19", {520, 496, 81, 41}, "Готово"),
                  dot(Tochka, "Tochka", 327, colors::clBlue).Flags(HandCursor),
                  dot(TochkaD, "TochkaD", 305, colors::clBlue).Hint("Изображение точки"),
                  dot(TochkaM, "TochkaM", 288, colors::clInactiveCaption)
                      .Hint("Мнимое изображение точки"),
                  dot(Shape5, "Shape5", 0, Qt::red),
              });
    Shape5->setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnder(Svecha, {svechaD, svechaM});
    stackUnder(Tochka, {TochkaD, TochkaM});
    stackUnder(Otrezok, {OtrezokD, OtrezokM});
    // The virtual image of the segment is a dotted outline.
    OtrezokM->setBrushStyle(BrushStyle::Clear);
    OtrezokM->setPenStyle(PenStyle::Dot);
    for (Picture* p : {Image14, Image15, Image16, Image17, Image26, Image19})
        p->SetEnabled(false);
}

void TForm7::hideObjects() {
    kit::hideAll({Tochka, TochkaD, TochkaM, Svecha, svechaD, svechaM, Otrezok, OtrezokD, OtrezokM});
}

void TForm7::lensBodyBuilt(const std::vector<LensRow>& rows) {
    const int s = lensSymbolHeight(rows);
    for (kit::Picture* symbol : {Image4, Image5})
        symbol->SetBounds(symbol->Left(), lensSymbolTop(s), 9, s);
    TitleText = "Двояковыпуклая линза";
    titleTyped_ = 0;
    Timer2->setEnabled(true);
    Label25->Show();
}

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
    Otrezok->SetLeft(2);
    Tochka->SetLeft(2);
    Image4->Hide();
    Image5->Show();
    Image12->Show();
    Image22->Hide();
}

void TForm7::penAtPoint() {
    setRayPen(canvas());
    canvas().moveTo(Tochka->Left(), Tochka->Top());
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
    canvas().moveTo(Tochka->Left(), Tochka->Top());
}

void TForm7::Image5MouseUp(int, int y) {
    if (!ParallelRaysOn) return;
    symbolHeld_ = false;
    setMessage("Лучи, параллельные главной оптической оси, после преломления проходят через "
               "фокус линзы.");
    const int atY = Image5->Top() + y;
    const int d = LensX - Otrezok->Left();
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    overlay.line(Image5->Left(), atY, LensX - d, atY);
    overlay.line(Image5->Left(), atY, LensX + int(FocalPx), AxisY);
}

} // namespace lens_optics
