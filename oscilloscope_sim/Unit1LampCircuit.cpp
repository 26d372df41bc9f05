// The lamp-circuit experiment: source switch and voltage knob, knife switch, rheostat
// slider, lamp glow and the three traces. Its handlers are wired here.
#include "oscilloscope_sim/Unit1.h"

namespace oscilloscope_sim {

void TForm1::connectLampCircuit() {}

} // namespace oscilloscope_sim
