#pragma once
// Where two sampled graphs meet: the near samples (values closer than a tolerance), their
// grouping into intersection points, and the rounding of a point's coordinates for lists.
#include <span>
#include <vector>

namespace graph_common {

// A sample at which the two values differ by less than the tolerance, or a crossing placed
// between two samples that are not near.
struct NearSample {
    int index = 0;        // sample number, from 1 (a crossing: the sample left of it)
    double x = 0;         // its argument
    double midY = 0;      // (y1 + y2) / 2
    bool between = false; // a crossing between samples: always a point of its own
};

// Samples i = 1 … n (span element i − 1) with |f1 − f2| < tolerance, strictly; n = f2.size().
std::vector<NearSample> scanNearSamples(std::span<const double> x, std::span<const double> f1,
                                        std::span<const double> f2, double tolerance);

// The near samples and, in argument order among them, the steep crossings no sample falls
// near: where f1 − f2 changes sign between two consecutive samples that are not near, one
// crossing placed by linear interpolation. A sign change across a pole is none: there the
// difference grows towards the change instead of shrinking.
std::vector<NearSample> scanCrossings(std::span<const double> x, std::span<const double> f1,
                                      std::span<const double> f2, double tolerance);

// True when there are samples and every one of them is near: the graphs coincide.
bool everySampleNear(std::span<const double> f1, std::span<const double> f2, double tolerance);

// An intersection point: how many near samples it merges, their sums and means.
struct IntersectionPoint {
    int size = 0;
    double sumX = 0;
    double sumY = 0;
    double meanX = 0;
    double meanY = 0;
};

// Sizes of the runs of near samples with consecutive sample numbers (k, k + 1, …); a sample
// that is not near ends a run, and a crossing between samples is a run of its own.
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
