// The lens construction of both benches and the image of a point on the converging bench,
// offscreen with pauses off, glass R = 60 (F = 100): each handler alone, and each handler with
// the clears and repaints that follow it (what the pupil waits for).
#include "bench/BenchMain.h"
#include "lens_optics/Program.h"
#include "lens_optics/logic/LensGeometry.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "ui_kit/Kit.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <QCoreApplication>
#include <functional>

namespace {

using namespace lens_optics;

// A repaint that a widget asks for through update is only posted by Qt, so it is painted in this
// pass and not inside the handler. That is what separates the /with_repaint cases from the
// /handler ones.
void settle() {
    QCoreApplication::processEvents();
}

// The program has to stay the first member: members are initialised in declaration order, and both
// references are taken from it.
struct Benches {
    Program program;
    TForm7& c = program.form7();
    TForm3& v = program.form3();
};
// Borrowed pointer, set by prepare before registerAll and cleared by the release. constructionCase
// and pointAt reach the forms through it.
Benches* benches = nullptr;

// The construction's steps in order; a case runs the steps before its own once, then its own.
using Step = std::function<void(LensBench&)>;
// Positions in this list matter: registerAll leaves out 6 and 7 on the diverging bench by number,
// so a step inserted before them must shift those numbers too. The names become part of the
// benchmark names.
std::vector<std::pair<const char*, Step>> constructionSteps() {
    return {
        {"Image3Click_circles", [](LensBench& b) { b.Image3Click(); }},
        {"Image8Click_lens_body", [](LensBench& b) { b.Image8Click(); }},
        {"Image20Click_optical_axis", [](LensBench& b) { b.Image20Click(); }},
        {"Image21Click_symmetry_axis", [](LensBench& b) { b.Image21Click(); }},
        {"ComboBox1Change_material",
         [](LensBench& b) {
             b.findChild<kit::ComboBox*>("ComboBox1")->setItemIndex(0);
             b.ComboBox1Change();
         }},
        {"Image6Click_focal_marks", [](LensBench& b) { b.Image6Click(); }},
        {"Image22Click_parallel_rays",
         [](LensBench& b) {
             // The downcast holds only for the converging kind. On the diverging bench the step
             // does nothing, yet it is still called there on the way to step 8.
             if (b.kind() == LensKind::Converging) static_cast<TForm7&>(b).Image22Click();
         }},
        {"Image5MouseUp_parallel_ray",
         [](LensBench& b) {
             if (b.kind() == LensKind::Converging) static_cast<TForm7&>(b).Image5MouseUp(4, 30);
         }},
        {"Image12Click_images_menu_repaint", [](LensBench& b) { b.Image12Click(); }},
    };
}

void openAtRadiusEntry(LensBench& b) {
    b.show();
    settle();
    b.findChild<kit::Edit*>("Edit1")->setText("60");
    settle();
}

// Steps 0 to index - 1 run once, untimed and each settled; the loop then times step index alone.
// Index 4, for example, draws the circles, the body and both axes first and times the choice of
// material. The step repeats on the same bench with no reset between iterations.
void constructionCase(benchmark::State& state, bool converging, int index, bool repaint) {
    LensBench& b = converging ? static_cast<LensBench&>(benches->c) : benches->v;
    const auto steps = constructionSteps();
    openAtRadiusEntry(b);
    for (int i = 0; i < index; ++i) {
        steps[i].second(b);
        settle();
    }
    for (auto _ : state) {
        steps[index].second(b);
        if (repaint) settle();
    }
    // Without repaint the events posted by the handler wait through the whole loop; they are
    // drained here, outside the timing.
    settle();
    b.hide();
}

// The converging bench at its images menu with the point placed at (left, h), pressed once.
void pointAt(int left, int h) {
    TForm7& c = benches->c;
    c.show();
    settle();
    c.Image12Click();
    settle();
    c.Image7Click();
    settle();
    c.TochkaMouseDown(2, 2);
    settle();
    kit::Shape* point = c.findChild<kit::Shape*>("Tochka");
    // Screen y grows downwards, so a larger h puts the point higher. For h = 60 the top is AxisY -
    // 62, and the row 2 pixels below it lies 60 above the axis.
    point->SetBounds(left, AxisY - h - 2, point->Width(), point->Height());
}

// The preparation runs once per run, not per iteration, so from the second iteration on the
// handler works on the state it left itself.
void pointCase(benchmark::State& state, const std::function<void()>& before,
               const std::function<void()>& handler, bool repaint) {
    before();
    settle();
    for (auto _ : state) {
        handler();
        if (repaint) settle();
    }
    settle();
}

void registerAll() {
    const auto steps = constructionSteps();
    for (bool converging : {true, false}) {
        for (int i = 0; i < int(steps.size()); ++i) {
            // These are the two steps that do nothing on a diverging lens; timing them would only
            // measure an empty call.
            if (!converging && (i == 6 || i == 7)) continue;
            for (bool repaint : {false, true}) {
                const std::string name = std::string(converging ? "converging/" : "diverging/") +
                                         steps[i].first + (repaint ? "/with_repaint" : "/handler");
                // Captured by value, because the case runs long after this function and its loop
                // variables are gone.
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
                    constructionCase(s, converging, i, repaint);
                })->Unit(benchmark::kMillisecond);
            }
        }
    }
    TForm7* c = &benches->c;
    struct PointCase {
        const char* name;
        std::function<void()> before;
        std::function<void()> handler;
    };
    // The d in the release names is 511 minus left: 211 gives 300, 410 gives 101 and 451 gives 60.
    // Left 411 gives 100, the focal length itself, so 410 and 411 stand on either side of the
    // change to the focus case.
    const std::vector<PointCase> points = {
        {"Image7Click_start_point",
         [c] {
             pointAt(220, 50);
             c->TochkaMouseUp();
         },
         [c] { c->Image7Click(); }},
        {"Image13Click_step1",
         [c] {
             pointAt(220, 50);
             c->Image7Click();
         },
         [c] { c->Image13Click(); }},
        {"Image14Click_step2",
         [c] {
             pointAt(220, 50);
             c->Image7Click();
             c->Image13Click();
         },
         [c] { c->Image14Click(); }},
        {"Image17Click_done",
         [c] {
             pointAt(220, 50);
             c->Image7Click();
             c->Image13Click();
         },
         [c] { c->Image17Click(); }},
        {"TochkaMouseDown_press_repaint",
         [c] {
             pointAt(211, 60);
             c->TochkaMouseUp();
         },
         [c] { c->TochkaMouseDown(2, 2); }},
        {"TochkaMouseMove_drag", [c] { pointAt(211, 60); },
         [c] {
             // The press was at x = 2, so the two moves go one pixel to each side of it and one
             // iteration holds both directions.
             c->TochkaMouseMove(3, 2);
             c->TochkaMouseMove(1, 2);
         }},
        {"TochkaMouseUp_release_d300", [c] { pointAt(211, 60); }, [c] { c->TochkaMouseUp(); }},
        {"TochkaMouseUp_release_d200", [c] { pointAt(311, 60); }, [c] { c->TochkaMouseUp(); }},
        {"TochkaMouseUp_release_d120_far", [c] { pointAt(391, 60); }, [c] { c->TochkaMouseUp(); }},
        {"TochkaMouseUp_release_d101_longest", [c] { pointAt(410, 60); },
         [c] { c->TochkaMouseUp(); }},
        {"TochkaMouseUp_release_d60_virtual", [c] { pointAt(451, 60); },
         [c] { c->TochkaMouseUp(); }},
        {"TochkaMouseUp_release_at_focus", [c] { pointAt(411, 60); }, [c] { c->TochkaMouseUp(); }},
        {"Image4MouseUp_free_ray",
         [c] {
             pointAt(211, 60);
             c->TochkaMouseUp();
         },
         [c] {
             c->Image4MouseDown();
             c->Image4MouseUp(20);
         }},
    };
    for (const PointCase& pc : points)
        for (bool repaint : {false, true}) {
            const std::string name =
                std::string("point/") + pc.name + (repaint ? "/with_repaint" : "/handler");
            // pc is copied into the case, since the points vector ends with this function.
            benchmark::RegisterBenchmark(name.c_str(), [pc, repaint](benchmark::State& s) {
                pointCase(s, pc.before, pc.handler, repaint);
            })->Unit(benchmark::kMillisecond);
        }
}

} // namespace

bench::Release bench::prepare() {
    auto owned = std::make_shared<Benches>();
    benches = owned.get();
    // One full build of each bench first, so the later cases start from a lens in the background.
    registerAll();
    // The closure keeps the last owner of the program, shared because std::function needs a
    // copyable target. main calls it while the application still exists, which the windows need
    // when they are destroyed.
    return [owned]() mutable {
        benches = nullptr;
        owned.reset();
    };
}
