#pragma once
// The region the graphing windows draw in: a picture less the controls shown over it.
#include "ui_kit/Control.h"

#include <QRegion>

#include <initializer_list>

namespace graph_common::windows {

inline QRect boundsOf(const kit::Control* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

// `region` less the bounds of the controls in `over` that are shown.
inline QRegion uncovered(QRegion region, std::initializer_list<const kit::Control*> over) {
    for (const kit::Control* c : over)
        if (!c->widget()->isHidden()) region -= boundsOf(c);
    return region;
}

} // namespace graph_common::windows
