/*
 * Picks the sentence for an image by running the object and focal distances through a table of
 * conditions. Each row holds two texts, and the sign of h selects one: real images lie on the
 * opposite side of the axis from the object, virtual ones on the same side. The scan does not stop
 * at the first match, so the order of the rows is part of the logic.
 */
#include "lens_optics/logic/ImageClassification.h"

#include <functional>
#include <vector>

namespace lens_optics {

const char* const RealReducedMessage =
    "Изображение действительное, уменьшенное и находится под главной оптической осью.";
const char* const ParallelRaysMessage = "Преломнённые лучи параллельны и изображение отсутствует.";

namespace {

struct Row {
    std::function<bool(int d, int f)> holds;
    const char* above; // h > 0
    const char* below; // h < 0
};

const std::vector<Row>& rows() {
    // Built on the first call and reused afterwards. The last row overlaps the enlarged real one
    // and must stay after it: with f = 100, d = 120 matches both and gets the off-screen text,
    // while d = 140 keeps the plain one.
    static const std::vector<Row> table = {
        {[](int d, int f) { return d > 2 * f; }, RealReducedMessage,
         "Изображение действительное, уменьшенное и находится над главной оптической осью."},
        {[](int d, int f) { return d == 2 * f; },
         "Изображение действительное, равное величине предмета и находится под главной "
         "оптической осью.",
         "Изображение действительное, равное величине предмета и находится над главной "
         "оптической осью."},
        {[](int d, int f) { return d > f && d < 2 * f; },
         "Изображение действительное, увеличенное и находится под главной оптической осью.",
         "Изображение действительное, увеличенное и находится над главной оптической осью."},
        {[](int d, int f) { return d == f; }, ParallelRaysMessage, ParallelRaysMessage},
        {[](int d, int f) { return d > 0 && d < f; },
         "Изображение мнимое, увеличенное и находится над главной оптической осью.",
         "Изображение мнимое, увеличенное и находится под главной оптической осью."},
        {[](int d, int f) { return d > f && d < 1.3 * f; },
         "Изображение действительное, увеличенное и находится под главной оптической осью, "
         "находится за пределами экрана.",
         "Изображение действительное, увеличенное и находится над главной оптической осью, "
         "находится за пределами экрана."},
    };
    return table;
}

} // namespace

std::optional<std::string> classifyConvergingImage(int d, int focal, int h) {
    if (h == 0) return std::nullopt;
    // Stays empty when no row holds, as with d <= 0 and a positive focal distance.
    std::optional<std::string> message;
    for (const Row& r : rows())
        if (r.holds(d, focal)) message = h > 0 ? r.above : r.below;
    return message;
}

} // namespace lens_optics
