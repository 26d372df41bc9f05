#pragma once
// Diverging lens bench ("Двояковогнутая линза"): the lens construction up to the images menu.
#include "lens_optics/LensBench.h"

namespace lens_optics {

class TForm3 : public LensBench {
    Q_OBJECT
public:
    explicit TForm3(LensWindows& windows);

protected:
    // The images menu hides the objects of this bench's image constructions.
    void hideObjects() override {}
};

} // namespace lens_optics
