#pragma once
// The measurement series of the laboratory: each measurement solves the lens formula
// 1/d + 1/f = 1/F for F from the typed d and f; the third closes the series with the
// averages of f, F and the optical power and the error band of the power.
#include <array>
#include <optional>
#include <string>

namespace lens_optics::lab {

inline constexpr int SeriesLength = 3;

// What the pupil typed: d and f in whole millimetres, the lens thickness in metres.
struct MeasurementInput {
    int d = 0;
    int f = 0;
    double thickness = 0;
};

// Measurements that would divide by zero or give a band upside down are refused and leave the
// series as it was.
enum class MeasurementError {
    None,
    NegativeThickness,     // the error band's lower bound would lie above its upper one
    NegativeImageDistance, // the image on the screen of a converging lens lies behind it: f > 0
    ZeroDistanceSum,       // d + f = 0
    ZeroFocalLength,       // the computed F rounds to 0, so the power 1000 / F is undefined
    ZeroSeriesAverage      // the series' average f or F is 0, so its power or error is undefined
};
std::string measurementErrorText(MeasurementError error);

// The averages of a finished series: fср and Fср in metres, Dср in dioptres, ΔF.
struct SeriesAverages {
    double imageDistance = 0;
    double focalLength = 0;
    double power = 0;
    double error = 0;
};

struct Measurement {
    MeasurementError error = MeasurementError::None;
    int round = 0;                          // 1..3 within the series
    int focalLength = 0;                    // Fc, millimetres
    double power = 0;                       // 1000 / Fc, dioptres
    double objectDistance = 0;              // d / 1000, metres
    double imageDistance = 0;               // f / 1000, metres
    std::optional<SeriesAverages> averages; // set by the third measurement
};

// Fc = Round(d·f / (d + f)); none when d + f = 0.
std::optional<int> computedFocalLength(int d, int f);

class FocalSeries {
public:
    Measurement measure(const MeasurementInput& input);

    int roundNumber() const { return round_; }
    double imageDistanceSum() const { return imageDistanceSum_; }
    double focalLengthSum() const { return focalLengthSum_; }

private:
    int round_ = 0;
    double imageDistanceSum_ = 0; // metres
    double focalLengthSum_ = 0;   // millimetres
};

// The caption of measurement n's f in the results table: "f1=0,067".
std::string imageDistanceCaption(int round, double imageDistance);

// The nine labels of the error band, in the order Label32, Label33, Label37, Label35, Label34,
// Label38, Label36, Label29, Label31: Dср, "-ΔF", dash, "<", "D", dash, "<", Dср, "+ΔF" (each
// dash under a "<" makes it "less than or equal").
std::array<std::string, 9> errorBandTexts(const SeriesAverages& averages);

} // namespace lens_optics::lab
