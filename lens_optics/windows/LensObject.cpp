// The rows of the benches' objects: where each stands at the start and how each bench draws it.
#include "lens_optics/windows/LensObject.h"

#include "lens_optics/logic/CandleImage.h"
#include "lens_optics/logic/DivergingImages.h"

#include <span>

namespace lens_optics {

namespace {

using kit::Bounds;

// The buttons of an object's steps lie in a row under the bench; the point's four steps and
// its finish in one, the candle's and the segment's step and finish in another.
const Bounds PointSteps[] = {
    {272, 488, 89, 41}, {376, 488, 81, 41}, {472, 488, 81, 41},
    {568, 488, 81, 41}, {664, 488, 73, 41},
};
const Bounds PairSteps[] = {{424, 496, 81, 41}, {520, 496, 81, 41}};

// Step `number` of a row of places; the row's last place is the finish.
kit::Row<kit::Picture> stepButton(kit::Named<kit::Picture> n, std::span<const Bounds> row,
                                  int number) {
    const bool last = number == int(row.size());
    return kit::stepButton(n, row[number - 1],
                           last ? QString("Готово") : "Шаг " + QString::number(number))
        .Hidden();
}

// A filled disc: an outline as wide as the dot itself would leave no room to paint.
kit::Row<kit::Shape> dot(kit::Named<kit::Shape> n, const Bounds& b, const QColor& fill,
                         const QColor& pen) {
    return kit::shape(n, b, kit::ShapeKind::Circle).Color(fill).FontColor(pen).PenWidth(1).Hidden();
}

kit::Row<kit::Shape> bar(kit::Named<kit::Shape> n, int left) {
    return kit::shape(n, {left, 318, 3, 60})
        .Color(kit::colors::clBlue)
        .FontColor(kit::colors::clBlue)
        .Hidden();
}

kit::Row<kit::Picture> candlePicture(kit::Named<kit::Picture> n, const Bounds& b, const char* svg) {
    return kit::picture(n, b).Svg(svg).Stretch().Transparent().Hidden();
}

// Where the converging bench's dots stand at the start.
Bounds convergingDot(int top) {
    return {192, top, 5, 5};
}
const Bounds DivergingDot{DivergingPointLeft, DivergingPointTop, DivergingPointSize,
                          DivergingPointSize};

} // namespace

// ---- the point

BenchPoint::BenchPoint(LensKind kind)
    : LensObject(kind, {"Tochka",
                        "TochkaD",
                        "TochkaM",
                        {"Image13", "Image14", "Image15", "Image16", "Image17"}}) {}

kit::Row<kit::Shape> BenchPoint::bodyRow() {
    return dot(bodyName(), converging() ? convergingDot(327) : DivergingDot, kit::colors::clBlue,
               kit::colors::clBlue)
        .HandCursor()
        .Speak("Точка");
}

kit::Row<kit::Shape> BenchPoint::realRow() {
    if (!converging())
        return dot(realName(), DivergingDot, kit::colors::clBlue, kit::colors::clBlue);
    return dot(realName(), convergingDot(305), kit::colors::clBlue, kit::colors::clBlue)
        .Hint("Изображение точки");
}

kit::Row<kit::Shape> BenchPoint::virtualRow() {
    if (!converging())
        return dot(virtualName(), DivergingDot, kit::colors::clGradientActiveCaption,
                   kit::colors::clInactiveCaption);
    return dot(virtualName(), convergingDot(288), kit::colors::clInactiveCaption,
               kit::colors::clInactiveCaption)
        .Hint("Мнимое изображение точки");
}

kit::Row<kit::Picture> BenchPoint::stepRow(int n) {
    return stepButton(stepName(n), PointSteps, n);
}

// ---- the candle

BenchCandle::BenchCandle(LensKind kind)
    : LensObject(kind, {"Svecha",
                        "svechaD",
                        "svechaM",
                        {kind == LensKind::Converging ? "Image25" : "Image23",
                         kind == LensKind::Converging ? "Image26" : "Image24"}}) {}

// On the converging bench the candle itself keeps its picture's shape when stretched; its
// images, and all three on the diverging bench, keep their proportions.
kit::Row<kit::Picture> BenchCandle::bodyRow() {
    const char* svg = ":/lens_optics/assets/candle.svg";
    if (converging())
        return candlePicture(bodyName(), {CandleStartLeft, 271, 19, 106}, svg)
            .HandCursor()
            .Speak("Свеча");
    return candlePicture(bodyName(), {CandleStartLeft, DivergingCandleTop, 19, 106}, svg)
        .Proportional()
        .HandCursor()
        .Speak("Свеча");
}

kit::Row<kit::Picture> BenchCandle::realRow() {
    return candlePicture(realName(), {256, 272, 19, 106},
                         ":/lens_optics/assets/candle-inverted.svg")
        .Proportional();
}

// The converging bench's virtual candle is drawn pale and upside down: the stretch to a
// negative height turns it upright.
kit::Row<kit::Picture> BenchCandle::virtualRow() {
    return candlePicture(virtualName(), {288, 272, 19, 106},
                         converging() ? ":/lens_optics/assets/candle-pale-inverted.svg"
                                      : ":/lens_optics/assets/candle-pale.svg")
        .Proportional();
}

kit::Row<kit::Picture> BenchCandle::stepRow(int n) {
    return stepButton(stepName(n), PairSteps, n);
}

// ---- the segment

BenchSegment::BenchSegment(LensKind kind)
    : LensObject(kind, {"Otrezok", "OtrezokD", "OtrezokM", {"Image18", "Image19"}}) {}

kit::Row<kit::Shape> BenchSegment::bodyRow() {
    return bar(bodyName(), converging() ? 306 : DivergingSegmentLeft).HandCursor().Speak("Отрезок");
}

// The real image is twice as thick; the pupil presses it to draw a ray to the object.
kit::Row<kit::Shape> BenchSegment::realRow() {
    return bar(realName(), 176)
        .PenWidth(2)
        .HandCursor()
        .Speak("Действительное изображение отрезка");
}

// A dotted outline; on the diverging bench the pointer passes through it.
kit::Row<kit::Shape> BenchSegment::virtualRow() {
    const auto outline = [](kit::Shape* s) {
        s->setBrushStyle(kit::BrushStyle::Clear);
        s->setPenStyle(kit::PenStyle::Dot);
    };
    if (!converging()) return bar(virtualName(), 200).ClickThrough().Then(outline);
    return bar(virtualName(), 168).HandCursor().Speak("Мнимое изображение отрезка").Then(outline);
}

kit::Row<kit::Picture> BenchSegment::stepRow(int n) {
    return stepButton(stepName(n), PairSteps, n);
}

} // namespace lens_optics
