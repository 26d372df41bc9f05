#pragma once
// The sentence that names the kind of image on the converging bench. The tests are taken in
// order and every one that holds replaces the earlier text, so the last matching row wins.
#include <optional>
#include <string>

namespace lens_optics {

// The message for an object at distance d and height h (above the axis when positive) in front
// of a lens of focal distance F; none when h = 0 (the message is then left as it is).
std::optional<std::string> classifyConvergingImage(int d, int focal, int h);

// The sentence of a real, reduced image below the axis, which the guided steps also show.
extern const char* const RealReducedMessage;
// The fixed sentence for rays that leave the lens parallel (object at the focus).
extern const char* const ParallelRaysMessage;

} // namespace lens_optics
