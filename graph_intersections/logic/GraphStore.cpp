/*
 * Keeps samples, runs and formulas for each equation side in a vector that grows on demand.
 * Sample, run and formula access goes through find, which turns 1-based equation and side numbers
 * into a place in the store: the non-const form used by the setters allocates up to n, while the
 * const form used by the getters returns null instead. Setters ignore a null, and getters answer
 * it with 0 or an empty string.
 */
#include "graph_intersections/logic/GraphStore.h"

namespace graph_intersections {

GraphStore::Side* GraphStore::find(int n, int side) {
    if (outside(n) || (side != 1 && side != 2)) return nullptr;
    // Growing may move the equations in memory, so a pointer from an earlier find must not be kept
    // across this call.
    if (static_cast<int>(equations_.size()) < n) equations_.resize(static_cast<std::size_t>(n));
    return &equations_[static_cast<std::size_t>(n - 1)].side[side - 1];
}

const GraphStore::Side* GraphStore::find(int n, int side) const {
    if (outside(n) || (side != 1 && side != 2) || static_cast<int>(equations_.size()) < n)
        return nullptr;
    return &equations_[static_cast<std::size_t>(n - 1)].side[side - 1];
}

void GraphStore::setSample(int n, int side, int i, double y) {
    Side* s = find(n, side);
    if (!s || i < 1) return;
    const auto index = static_cast<std::size_t>(i - 1);
    // Samples may arrive out of order: storing sample 3 first makes three values, the two skipped
    // ones 0.
    if (s->y.size() <= index) s->y.resize(index + 1);
    s->y[index] = y;
}

double GraphStore::sample(int n, int side, int i) const {
    const Side* s = find(n, side);
    if (!s || i < 1 || static_cast<std::size_t>(i) > s->y.size()) return 0;
    return s->y[static_cast<std::size_t>(i - 1)];
}

void GraphStore::setRun(int n, int side, double start, int count) {
    if (Side* s = find(n, side)) {
        s->start = start;
        s->count = count;
    }
}

double GraphStore::runStart(int n, int side) const {
    const Side* s = find(n, side);
    return s ? s->start : 0;
}

int GraphStore::runCount(int n, int side) const {
    const Side* s = find(n, side);
    return s ? s->count : 0;
}

void GraphStore::setFormulas(int n, const std::string& f1, const std::string& f2) {
    if (Side* s = find(n, 1)) s->formula = f1;
    if (Side* s = find(n, 2)) s->formula = f2;
}

std::string GraphStore::formula(int n, int side) const {
    const Side* s = find(n, side);
    return s ? s->formula : std::string();
}

} // namespace graph_intersections
