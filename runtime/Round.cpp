#include "runtime/Round.h"

#include "runtime/Exception.h"

#include <climits>
#include <cmath>

namespace runtime {

int Round(double x) {
    if (std::isnan(x)) throw InvalidFloatOperation();
    const double r = std::nearbyint(x); // default rounding mode: halves to even
    if (r < static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX))
        throw InvalidFloatOperation();
    return static_cast<int>(r);
}

int Div(int a, int b) {
    if (b == 0) throw IntDivideByZero();
    if (a == INT_MIN && b == -1) return INT_MIN; // wraps as the hardware would
    return a / b;
}

int Mod(int a, int b) {
    if (b == 0) throw IntDivideByZero();
    if (b == -1) return 0;
    return a % b;
}

} // namespace runtime
