/*
 * Turns the pupil's typed numbers into laboratory results and into the texts that show them. A
 * measurement goes through the refusal checks first and then updates the series' three running
 * fields: the round and the sums of f and F. Those fields are written only after the last check
 * has passed, so a refused input can be typed again in the same round. The third accepted
 * measurement also carries the averages and sets the fields back to zero.
 */
#include "lens_optics/logic/LabSeries.h"

#include "runtime/NumberText.h"
#include "runtime/Round.h"

#include <initializer_list>

namespace lens_optics::lab {

using runtime::FloatToStr;

std::string measurementErrorText(MeasurementError error) {
    switch (error) {
    case MeasurementError::None:
        return "";
    case MeasurementError::NegativeThickness:
        return "Толщина линзы не может быть отрицательной. Повторите ввод толщины линзы.";
    case MeasurementError::NegativeImageDistance:
        return "Расстояние f не может быть отрицательным: изображение на экране находится за "
               "линзой. Повторите ввод f.";
    case MeasurementError::ZeroDistanceSum:
        return "Сумма d + f равна нулю: фокусное расстояние вычислить нельзя. Проверьте ввод d и "
               "f.";
    case MeasurementError::ZeroFocalLength:
        return "Фокусное расстояние получилось равным нулю: оптическую силу вычислить нельзя. "
               "Проверьте ввод d и f.";
    case MeasurementError::ZeroSeriesAverage:
        return "Среднее значение серии получилось равным нулю: оптическую силу и погрешность "
               "вычислить нельзя. Проверьте ввод d и f.";
    }
    // Reached only by a value outside the enumerators; without it the function would then end
    // without returning a string.
    return "";
}

std::optional<int> computedFocalLength(int d, int f) {
    // Widened to double before adding and multiplying, so large int inputs cannot overflow. For d
    // = 200 and f = 100 the result is 20000 / 300 = 66.67, rounded to 67.
    const double sum = double(d) + f;
    if (sum == 0) return std::nullopt;
    return runtime::Round(double(d) * f / sum);
}

Measurement FocalSeries::measure(const MeasurementInput& input) {
    Measurement m;
    if (input.thickness < 0) {
        m.error = MeasurementError::NegativeThickness;
        return m;
    }
    // f = 0 gets past this check and is refused further down: as ZeroDistanceSum when d is 0 too,
    // otherwise as ZeroFocalLength.
    if (input.f < 0) {
        m.error = MeasurementError::NegativeImageDistance;
        return m;
    }
    const std::optional<int> Fc = computedFocalLength(input.d, input.f);
    if (!Fc) {
        m.error = MeasurementError::ZeroDistanceSum;
        return m;
    }
    if (*Fc == 0) {
        m.error = MeasurementError::ZeroFocalLength;
        return m;
    }
    const int round = round_ + 1;
    const double imageDistanceSum = imageDistanceSum_ + input.f / 1000.0;
    const double focalLengthSum = focalLengthSum_ + *Fc;
    // Tested on the locals, before the fields change. A negative d can give a negative Fc, so
    // values such as 40, 20 and -60 cancel out; the refusal then keeps the first two and only the
    // third is repeated.
    if (round == SeriesLength && (imageDistanceSum == 0 || focalLengthSum == 0)) {
        m.error = MeasurementError::ZeroSeriesAverage;
        return m;
    }

    m.round = round;
    m.focalLength = *Fc;
    m.power = 1000.0 / *Fc;
    m.objectDistance = input.d / 1000.0;
    m.imageDistance = input.f / 1000.0;
    round_ = round;
    imageDistanceSum_ = imageDistanceSum;
    focalLengthSum_ = focalLengthSum;
    if (round < SeriesLength) return m;

    SeriesAverages a;
    // The sum of f is already in metres, while that of F is in millimetres, so 3000 both averages
    // and converts: 201 / 3000 = 0.067 m, a power of about 14.93. Both divisors go with
    // SeriesLength = 3.
    a.imageDistance = imageDistanceSum_ / 3;
    a.focalLength = focalLengthSum_ / 3000;
    a.power = 1 / a.focalLength;
    const double t = input.thickness;
    const double dm = m.objectDistance;
    a.error = dm * (t / 2 * dm) + a.imageDistance * (t / a.imageDistance);
    m.averages = a;
    // The next series starts afresh.
    round_ = 0;
    imageDistanceSum_ = 0;
    focalLengthSum_ = 0;
    // After a third measurement the accessors already read 0, so the averages are found only in
    // the returned value.
    return m;
}

namespace {
// Joins the parts by appending (the operator+ chain trips a false warning of g++ 12).
std::string joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& p : parts)
        text.append(p);
    return text;
}
} // namespace

std::string imageDistanceCaption(int round, double imageDistance) {
    return joined({"f", runtime::IntToStr(round), "=", FloatToStr(imageDistance)});
}

std::array<std::string, 9> errorBandTexts(const SeriesAverages& a) {
    const std::string dash = "—";
    const std::string power = FloatToStr(a.power);
    const std::string error = FloatToStr(a.error);
    return {power, joined({"-", error}), dash, "<", "D", dash, "<", power, joined({"+", error})};
}

} // namespace lens_optics::lab
