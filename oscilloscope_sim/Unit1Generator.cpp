// The generator experiments: the generator alone on Y1 or X, with a diode or a diode
// bridge, and the half-screen masks. Its handlers are wired here.
#include "oscilloscope_sim/Unit1.h"

namespace oscilloscope_sim {

void TForm1::connectGenerator() {}

} // namespace oscilloscope_sim
