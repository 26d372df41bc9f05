#pragma once
// An object of a lens bench and what belongs to it: the body the pupil drags, its real and
// virtual images, and the buttons of its guided steps (the finish last). Both benches build
// their point, candle and segment from these parts: a part gives each of its rows, named as the
// lesson names the control and drawn as that bench shows it, and the bench adds its handlers
// and puts the row into its table where the control paints.
#include "lens_optics/logic/LensGeometry.h"
#include "ui_kit/Kit.h"

#include <vector>

namespace lens_optics {

// The objectNames of an object's controls; a bench without a real image of it names none.
struct ObjectNames {
    const char* body;
    const char* real;
    const char* virtualImage;
    std::vector<const char*> steps;
};

template <class Body> class LensObject {
public:
    Body* body() const { return body_; }
    // nullptr where the bench shows no real image of the object.
    Body* real() const { return real_; }
    Body* virtualImage() const { return virtual_; }
    // The step buttons from 1; the last is the finish ("Готово").
    kit::Picture* step(int n) const { return steps_.at(n - 1); }
    kit::Picture* finish() const { return steps_.back(); }

    void hide() {
        hideImages();
        body_->Hide();
    }
    void hideImages() {
        for (Body* image : {real_, virtual_})
            if (image) image->Hide();
    }
    void hideSteps() {
        for (kit::Picture* s : steps_)
            s->Hide();
    }
    // The guided steps from the start: all shown, only the first can be pressed.
    void startSteps() {
        for (kit::Picture* s : steps_) {
            s->Show();
            s->SetEnabled(s == steps_.front());
        }
    }
    // Step n is taken: its button goes and the next one can be pressed.
    void takeStep(int n) {
        step(n)->Hide();
        step(n + 1)->SetEnabled(true);
    }
    // Once the rows are built: the images lie under the body, so an image standing over its
    // object (an object pushed against the lens) never takes the pointer from it, and the
    // later steps wait their turn.
    void rowsBuilt() {
        for (Body* image : {real_, virtual_})
            if (image) image->stackUnder(body_);
        for (kit::Picture* s : steps_)
            s->SetEnabled(s == steps_.front());
    }

protected:
    LensObject(LensKind kind, ObjectNames names)
        : kind_(kind), names_(std::move(names)), steps_(names_.steps.size(), nullptr) {}

    bool converging() const { return kind_ == LensKind::Converging; }
    kit::Named<Body> bodyName() { return kit::named(body_, names_.body); }
    kit::Named<Body> realName() { return kit::named(real_, names_.real); }
    kit::Named<Body> virtualName() { return kit::named(virtual_, names_.virtualImage); }
    kit::Named<kit::Picture> stepName(int n) {
        return kit::named(steps_.at(n - 1), names_.steps.at(n - 1));
    }
    // A step made by another table of the bench.
    void adoptStep(int n, kit::Picture* made) { steps_.at(n - 1) = made; }

private:
    LensKind kind_;
    ObjectNames names_;
    Body* body_ = nullptr;
    Body* real_ = nullptr;
    Body* virtual_ = nullptr;
    std::vector<kit::Picture*> steps_;
};

// The point: a dot, its images dots too; four steps and the finish.
class BenchPoint : public LensObject<kit::Shape> {
public:
    explicit BenchPoint(LensKind kind);
    kit::Row<kit::Shape> bodyRow();
    kit::Row<kit::Shape> realRow();
    kit::Row<kit::Shape> virtualRow();
    kit::Row<kit::Picture> stepRow(int n);
};

// The candle: a picture, its images stretched pictures; one step and the finish. On the
// diverging bench its first step lies in the lens construction's table (`adoptFirstStep`).
class BenchCandle : public LensObject<kit::Picture> {
public:
    explicit BenchCandle(LensKind kind);
    kit::Row<kit::Picture> bodyRow();
    kit::Row<kit::Picture> realRow();
    kit::Row<kit::Picture> virtualRow();
    kit::Row<kit::Picture> stepRow(int n);
    void adoptFirstStep(kit::Picture* step) { adoptStep(1, step); }
};

// The segment: a blue bar, its virtual image a dotted outline; one step and the finish. Only
// the converging bench shows a real image of it.
class BenchSegment : public LensObject<kit::Shape> {
public:
    explicit BenchSegment(LensKind kind);
    kit::Row<kit::Shape> bodyRow();
    kit::Row<kit::Shape> realRow();
    kit::Row<kit::Shape> virtualRow();
    kit::Row<kit::Picture> stepRow(int n);
};

} // namespace lens_optics
