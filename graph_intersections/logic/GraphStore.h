#pragma once
// The stored graphs: for every tabulated equation the values of both sides, where their
// samples start and how many there are, and the two formulas. Equations are allocated as
// they arrive; at most 200 are kept.
#include <string>
#include <vector>

namespace graph_intersections {

class GraphStore {
public:
    static constexpr int kCapacity = 200;

    // True when equation number n cannot be stored (n beyond the capacity or below 1).
    static bool outside(int n) { return n < 1 || n > kCapacity; }

    // Sample i (from 1) of side 1 or 2 of equation n; equation n is allocated on first use.
    void setSample(int n, int side, int i, double y);
    // The stored value, 0 where nothing was stored.
    double sample(int n, int side, int i) const;
    // The last tabulation of a side: the argument of its first sample and the sample count.
    void setRun(int n, int side, double start, int count);
    double runStart(int n, int side) const;
    int runCount(int n, int side) const;

    void setFormulas(int n, const std::string& f1, const std::string& f2);
    std::string formula(int n, int side) const;

    // Equations allocated so far (memory grows with them).
    int allocated() const { return static_cast<int>(equations_.size()); }

private:
    struct Side {
        std::vector<double> y;
        double start = 0;
        int count = 0;
        std::string formula;
    };
    struct Equation {
        Side side[2];
    };
    Side* find(int n, int side);
    const Side* find(int n, int side) const;

    std::vector<Equation> equations_;
};

} // namespace graph_intersections
