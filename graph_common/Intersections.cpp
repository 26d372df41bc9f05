#include "graph_common/Intersections.h"

#include "graph_common/PlotTransform.h"

#include <algorithm>
#include <cmath>

namespace graph_common {

std::vector<NearSample> scanNearSamples(std::span<const double> x, std::span<const double> f1,
                                        std::span<const double> f2, double tolerance) {
    std::vector<NearSample> near;
    const std::size_t n = std::min({x.size(), f1.size(), f2.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(f1[i] - f2[i]) < tolerance)
            near.push_back({static_cast<int>(i) + 1, x[i], (f1[i] + f2[i]) / 2});
    }
    return near;
}

std::vector<int> runSizes(std::span<const NearSample> near) {
    std::vector<int> sizes;
    for (std::size_t k = 0; k < near.size(); ++k) {
        if (k > 0 && near[k].index == near[k - 1].index + 1)
            ++sizes.back();
        else
            sizes.push_back(1);
    }
    return sizes;
}

std::vector<IntersectionPoint> pointsFromSizes(std::span<const NearSample> near,
                                               std::span<const int> sizes) {
    std::vector<IntersectionPoint> points;
    points.reserve(sizes.size());
    std::size_t k = 0;
    for (int size : sizes) {
        IntersectionPoint p;
        p.size = size;
        for (int j = 0; j < size && k < near.size(); ++j, ++k) {
            p.sumX += near[k].x;
            p.sumY += near[k].midY;
        }
        if (p.size != 0) {
            p.meanX = p.sumX / p.size;
            p.meanY = p.sumY / p.size;
        }
        points.push_back(p);
    }
    return points;
}

std::vector<IntersectionPoint> mergeNearSamples(std::span<const NearSample> near) {
    const std::vector<int> sizes = runSizes(near);
    return pointsFromSizes(near, sizes);
}

std::vector<IntersectionPoint> pointPerSample(std::span<const NearSample> near) {
    const std::vector<int> sizes(near.size(), 1);
    return pointsFromSizes(near, sizes);
}

double snapToWhole(double v, double within) {
    const double whole = roundHalfEven(v);
    return std::fabs(v - whole) < within ? whole : v;
}

ListedPoint roundForList(const IntersectionPoint& p, double xWithin, double yWithin) {
    return {snapToWhole(p.meanX, xWithin), snapToWhole(p.meanY, yWithin)};
}

} // namespace graph_common
