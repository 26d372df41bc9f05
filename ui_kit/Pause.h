#pragma once
// Blocking waits of the user interface.

namespace kit {

// Shows what has been drawn so far at once, then waits ms × the pause scale; runs no
// events, so no handler and no pending clear can run meanwhile.
void pause(int ms);
// 1 in the programs, 0 in tests (no waiting, same drawing).
void setPauseScale(double scale);
double pauseScale();

} // namespace kit
