// Window class TForm7: its controls and the lens-symbol steps.
#include "lens_optics/windows/ConvergingBench.h"

namespace lens_optics {

namespace {

kit::Shape* dot(QWidget* parent, const QString& name, int left, int top, const QColor& color,
                int pen) {
    auto* s = new kit::Shape(parent, name, left, top, 5, 5, kit::ShapeKind::Circle);
    s->setPenColor(color);
    s->setBrushColor(color);
    s->setPenWidth(pen);
    s->Hide();
    return s;
}

kit::Shape* bar(QWidget* parent, const QString& name, int left, int top) {
    auto* s = new kit::Shape(parent, name, left, top, 3, 60, kit::ShapeKind::Rectangle);
    s->setPenColor(kit::colors::clBlue);
    s->setBrushColor(kit::colors::clBlue);
    s->SetHandCursor(true);
    s->Hide();
    return s;
}

kit::Picture* candle(QWidget* parent, const QString& name, int left, int top,
                     const QString& asset) {
    auto* p = new kit::Picture(parent, name, left, top, 19, 106);
    p->setStretch(true);
    p->setTransparent(true);
    p->loadSvg(asset);
    p->Hide();
    return p;
}

} // namespace

TForm7::TForm7(LensWindows& windows)
    : LensBench(windows, LensKind::Converging, "Form7", QSize(1016, 704)) {
    setCaption(QString(103, ' ') + "Двояковыпуклая линза");

    Image24 = new kit::Picture(this, "Image24", 560, 264, 78, 38);
    Image24->setTransparent(true);
    Image24->loadSvg(":/lens_optics/assets/lens-equation.svg");
    Image24->Hide();
    Image13 = stepButton("Image13", 272, 488, 89, 41, "Шаг 1");
    Image14 = stepButton("Image14", 376, 488, 81, 41, "Шаг 2");
    Image15 = stepButton("Image15", 472, 488, 81, 41, "Шаг 3");
    Image16 = stepButton("Image16", 568, 488, 81, 41, "Шаг 4");
    Image17 = stepButton("Image17", 664, 488, 73, 41, "Готово");
    for (kit::Picture* p : {Image14, Image15, Image16, Image17})
        p->SetEnabled(false);

    Svecha = candle(this, "Svecha", 224, 271, ":/lens_optics/assets/candle.svg");
    Svecha->SetHandCursor(true);
    svechaD = candle(this, "svechaD", 256, 272, ":/lens_optics/assets/candle-inverted.svg");
    svechaM = candle(this, "svechaM", 288, 272, ":/lens_optics/assets/candle-pale-inverted.svg");
    Otrezok = bar(this, "Otrezok", 306, 318);
    OtrezokD = bar(this, "OtrezokD", 176, 318);
    OtrezokD->setPenWidth(2);
    OtrezokM = bar(this, "OtrezokM", 168, 318);
    OtrezokM->setBrushStyle(kit::BrushStyle::Clear);
    OtrezokM->setPenStyle(kit::PenStyle::Dot);
    Image25 = stepButton("Image25", 424, 496, 81, 41, "Шаг 1");
    Image26 = stepButton("Image26", 520, 496, 81, 41, "Готово");
    Image18 = stepButton("Image18", 424, 496, 81, 41, "Шаг 1");
    Image19 = stepButton("Image19", 520, 496, 81, 41, "Готово");
    Image26->SetEnabled(false);
    Image19->SetEnabled(false);

    // The dots are filled discs; an outline as wide as the dot itself would paint nothing.
    Tochka = dot(this, "Tochka", 192, 327, kit::colors::clBlue, 1);
    Tochka->SetHandCursor(true);
    TochkaD = dot(this, "TochkaD", 192, 305, kit::colors::clBlue, 1);
    TochkaD->SetHint("Изображение точки");
    TochkaM = dot(this, "TochkaM", 192, 288, kit::colors::clInactiveCaption, 1);
    TochkaM->SetHint("Мнимое изображение точки");

    Timer2 = new kit::Timer(this, "Timer2", 150, false);

    Image22->onClick = [this] { Image22Click(); };
    Image5->onMouseDown = [this](kit::MouseButton, int x, int y) { Image5MouseDown(x, y); };
    Image5->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image5MouseMove(x, y); };
    Image5->onMouseUp = [this](kit::MouseButton, int x, int y) { Image5MouseUp(x, y); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    Shape1->onContextPopup = [this](int, int) { Shape1ContextPopup(); };

    Image7->onClick = [this] { Image7Click(); };
    Image13->onClick = [this] { Image13Click(); };
    Image14->onClick = [this] { Image14Click(); };
    Image15->onClick = [this] { Image15Click(); };
    Image16->onClick = [this] { Image16Click(); };
    Image17->onClick = [this] { Image17Click(); };
    Tochka->onMouseDown = [this](kit::MouseButton, int x, int y) { TochkaMouseDown(x, y); };
    Tochka->onMouseMove = [this](Qt::MouseButtons, int x, int y) { TochkaMouseMove(x, y); };
    Tochka->onMouseUp = [this](kit::MouseButton, int, int) { TochkaMouseUp(); };
    Image4->onMouseDown = [this](kit::MouseButton, int, int) { Image4MouseDown(); };
    Image4->onMouseMove = [this](Qt::MouseButtons, int, int) { Image4MouseMove(); };
    Image4->onMouseUp = [this](kit::MouseButton, int, int y) { Image4MouseUp(y); };
    wireCandleAndSegment();

    // Screen reader: names of the objects the pupil drags and of the lens symbol.
    kit::nameControls(this, {{"Svecha", "Свеча"},
                             {"Otrezok", "Отрезок"},
                             {"OtrezokD", "Действительное изображение отрезка"},
                             {"OtrezokM", "Мнимое изображение отрезка"},
                             {"Tochka", "Точка"},
                             {"Image4", "Линза: направить луч"}});
}

void TForm7::hideObjects() {
    for (kit::Control* c : std::initializer_list<kit::Control*>{
             Tochka, TochkaD, TochkaM, Svecha, svechaD, svechaM, Otrezok, OtrezokD, OtrezokM})
        c->Hide();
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
