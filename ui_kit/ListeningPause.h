#pragma once
// A blocking pause that still hears the way out. Like kit::pause it takes no input and lets no
// pending clear happen, but it keeps reading the window system: a close request (the close
// box, a click or the keys on the program's exit control, Ctrl+Q) is carried out at once.
// The pupil's other input waits and runs after the pause, in its order, as it would have
// after a plain blocking pause; once the window has closed it is dropped.
//
// Touches are not held: Qt turns those no control takes into pointer events, which are.

namespace kit {

class Form;

// Waits ms × the pause scale; false when `form` was closed meanwhile, so the caller stops
// what it was drawing. With no wait (tests at pause scale 0) it reads nothing.
bool pauseHearingClose(Form& form, int ms);

} // namespace kit
