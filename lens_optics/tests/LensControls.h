#pragma once
// The lens windows' controls by objectName, of the kind each name says: tests read and press
// what the pupil sees without the windows keeping their controls public.
#include "ui_kit/Kit.h"
#include "ui_kit/testing/KitTest.h"

namespace lens_optics::testing {

template <class T> T* controlIn(QWidget& window, const char* name) {
    T* c = kit::testing::find<T>(&window, name);
    if (!c) qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    return c;
}
inline kit::Picture* pictureIn(QWidget& w, const char* name) {
    return controlIn<kit::Picture>(w, name);
}
inline kit::Label* labelIn(QWidget& w, const char* name) {
    return controlIn<kit::Label>(w, name);
}
inline kit::Edit* editIn(QWidget& w, const char* name) {
    return controlIn<kit::Edit>(w, name);
}
inline kit::Shape* shapeIn(QWidget& w, const char* name) {
    return controlIn<kit::Shape>(w, name);
}
inline kit::ComboBox* comboIn(QWidget& w, const char* name) {
    return controlIn<kit::ComboBox>(w, name);
}
inline kit::PushButton* buttonIn(QWidget& w, const char* name) {
    return controlIn<kit::PushButton>(w, name);
}
inline kit::Timer* timerIn(QWidget& w, const char* name) {
    kit::Timer* t = w.findChild<kit::Timer*>(name);
    if (!t) qFatal("%s has no timer %s", qPrintable(w.objectName()), name);
    return t;
}

} // namespace lens_optics::testing
