/*
 * Lays out the result heads and lists and switches them between the computed figure and the
 * hand-drawn one. build must run first: it sets the keypad that the two clickable heads type into,
 * and the other methods work on the controls it creates. The naming methods change only captions,
 * so the same columns can serve as areas or as tables of values.
 */
#include "figure_area/windows/ResultColumns.h"

#include "figure_area/windows/AreaLook.h"

namespace figure_area {

using namespace kit;
using namespace kit::colors;

namespace {
// Heads start hidden and yellow is the default; the drawn figure's two heads pass aqua, which
// tells them apart in the shared places.
Row<Label> columnHead(Named<Label> n, Bounds b, const QString& caption,
                      const QColor& colour = clYellow) {
    return plate(n, b, caption, bold(13), colour, clGradientActiveCaption)
        .Align(Qt::AlignCenter)
        .WordWrap()
        .Hidden();
}
} // namespace

// Label18 and Label17 lie over Label15 and Label9, and ListBox6 and ListBox7 over ListBox3 and
// ListBox5. Only one of each pair should be visible at a time, or one covers the other.
void ResultColumns::build(QWidget* window, KeypadRow& keypad) {
    keypad_ = &keypad;
    buildControls(
        window,
        {
            columnHead(KIT_NAMED(Label20), {8, 528, 105, 49}, "Число точек прямо- угольника"),
            columnHead(KIT_NAMED(Label14), {120, 528, 97, 48}, "Число точек фигуры")
                .HandCursor()
                .Speak("Число точек фигуры, клавиша tg")
                .OnClick(this, &ResultColumns::Label14Click),
            columnHead(KIT_NAMED(Label8), {224, 528, 161, 49}, "Площадь прямоугольника"),
            columnHead(KIT_NAMED(Label15), {392, 528, 161, 48}, kMonteCarloAreaHead)
                .HandCursor()
                .Speak("Площадь фигуры методом Монте-Карло, клавиша ctg")
                .OnClick(this, &ResultColumns::Label15Click),
            columnHead(KIT_NAMED(Label9), {552, 528, 161, 49}, kFillAreaHead),
            columnHead(KIT_NAMED(Label18), {392, 528, 161, 49},
                       "Площадь прямоугольника рисованной фигуры", clAqua),
            columnHead(KIT_NAMED(Label17), {552, 528, 161, 48},
                       "Площадь рисованной фигуры заливкой", clAqua),
            resultList(KIT_NAMED(ListBox8), {8, 576, 105, 153}).LabelledBy(Label20),
            resultList(KIT_NAMED(ListBox2), {120, 576, 97, 153}).LabelledBy(Label14),
            resultList(KIT_NAMED(ListBox4), {224, 576, 161, 153}).LabelledBy(Label8),
            resultList(KIT_NAMED(ListBox3), {392, 576, 161, 153}).LabelledBy(Label15),
            resultList(KIT_NAMED(ListBox5), {552, 576, 161, 153}).LabelledBy(Label9),
            resultList(KIT_NAMED(ListBox6), {392, 576, 161, 153}).LabelledBy(Label18),
            resultList(KIT_NAMED(ListBox7), {552, 576, 161, 153}).LabelledBy(Label17),
        });
}

void ResultColumns::Label14Click() {
    keypad_->typeKey("tan", Entry::Function2);
}

// Cotangent is typed as the reciprocal of the tangent, and like the tangent key it goes to the
// second function.
void ResultColumns::Label15Click() {
    keypad_->typeKey("1/tan", Entry::Function2);
}

void ResultColumns::hideLists() const {
    hideAll({ListBox2, ListBox3, ListBox4, ListBox5, ListBox6, ListBox7, ListBox8});
}

void ResultColumns::hideHeads() const {
    hideAll({Label8, Label9, Label14, Label15, Label17, Label18, Label20});
}

void ResultColumns::nameAreaColumns() {
    Label15->setCaption(kMonteCarloAreaHead);
    Label9->setCaption(kFillAreaHead);
}

// These captions stay until nameAreaColumns puts the area names back, as Label1Click does at the
// start of a new entry.
void ResultColumns::nameCurveColumns() {
    Label15->setCaption("Таблица значений функции 1-ой кривой фигуры");
    Label9->setCaption("Таблица значений функции 2-ой кривой фигуры");
}

} // namespace figure_area
