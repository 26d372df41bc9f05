#pragma once
// Where two sampled graphs meet: the near samples (values closer than a tolerance), their
// grouping into intersection points, and the rounding of a point's coordinates for lists.
#include <span>
#include <vector>

namespace graph_common {

// A sample at which the two values differ by less than the tolerance.
struct NearSample {
    int index = 0;   // sample number, from 1
    double x = 0;    // its argument
    double midY = 0; // (y1 + y2) / 2
};

// Samples i = 1 … n (span element i − 1) with |f1 − f2| < tolerance, strictly; n = f2.size().
std::vector<NearSample> scanNearSamples(std::span<const double> x, std::span<const double> f1,
                                        std::span<const double> f2, double tolerance);

// An intersection point: how many near samples it merges, their sums and means.
struct IntersectionPoint {
    int size = 0;
    double sumX = 0;
    double sumY = 0;
    double meanX = 0;
    double meanY = 0;
};

// Sizes of the runs of near samples with consecutive sample numbers (k, k + 1, …); a sample
// that is not near ends a run.
std::vector<int> runSizes(std::span<const NearSample> near);

// Each run of near samples with consecutive sample numbers is one point: where the graphs
// meet, their values stay near over a few neighbouring samples and nowhere in between.
std::vector<IntersectionPoint> mergeNearSamples(std::span<const NearSample> near);

// Every near sample is a point of its own.
std::vector<IntersectionPoint> pointPerSample(std::span<const NearSample> near);

// Points from consecutive runs of the given sizes: sums and means of x and midY.
std::vector<IntersectionPoint> pointsFromSizes(std::span<const NearSample> near,
                                               std::span<const int> sizes);

// v replaced by its nearest whole number when strictly closer to it than `within`.
double snapToWhole(double v, double within);

// A point's coordinates as listed: x snapped within xWithin, y within yWithin (0 snaps nothing).
struct ListedPoint {
    double x = 0;
    double y = 0;
};
ListedPoint roundForList(const IntersectionPoint& p, double xWithin, double yWithin);

} // namespace graph_common
