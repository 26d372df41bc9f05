// Every handler of the candle and the segment on the converging bench and of the three objects
// on the diverging bench, offscreen with pauses off, on a glass lens of R = 60: the handler
// alone, and the handler with the clears and repaints that follow it.
#include "bench/BenchMain.h"
#include "lens_optics/Program.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "ui_kit/Kit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

namespace {

using namespace lens_optics;

void settle() {
    QCoreApplication::processEvents();
}

// Takes one bench through the whole construction in the order the steps depend on, radius first,
// and leaves it at the images menu, where fromMenu picks it up. Nothing here is timed.
void buildGlassLens(LensBench& bench) {
    bench.show();
    settle();
    bench.findChild<kit::Edit*>("Edit1")->setText("60");
    bench.Image3Click();
    bench.Image8Click();
    bench.Image20Click();
    bench.Image21Click();
    bench.findChild<kit::ComboBox*>("ComboBox1")->setItemIndex(0);
    bench.ComboBox1Change();
    bench.Image6Click();
    // Only the converging form is a TForm7, so the kind is checked before the downcast.
    if (bench.kind() == LensKind::Converging) static_cast<TForm7&>(bench).Image22Click();
    bench.Image12Click();
    settle();
}

// Both lenses are finished in the constructor, before a case is even registered, so the cases
// share them and never pay for the construction. The bench goes in as an argument because the
// global pointer is not set until the constructor has returned.
struct Benches {
    Program program;
    TForm7& c = program.form7();
    TForm3& v = program.form3();
    Benches() {
        buildGlassLens(c);
        buildGlassLens(v);
    }
};
Benches* benches = nullptr;

// Back to the images menu with the objects at their starts, then the steps before the handler.
void fromMenu(LensBench& bench, const std::function<void()>& before) {
    bench.Image12Click();
    // candleAt moves the candle directly with SetLeft, so its place is put back by hand; otherwise
    // a case could start where an earlier one left it. The diverging cases do not place their
    // objects this way.
    if (&bench == &benches->c) benches->c.findChild<kit::Picture*>("Svecha")->SetLeft(224);
    settle();
    // Cases with nullptr as preparation arrive here as an empty function, and calling that would
    // throw.
    if (before) before();
    settle();
}

// Both functions are taken by value, so a handler that counts its calls starts from zero in every
// run and keeps counting through the iterations of that run. The preparation is outside the timing
// and is not repeated between iterations.
void run(benchmark::State& state, LensBench* bench, std::function<void()> before,
         std::function<void()> handler, bool repaint) {
    fromMenu(*bench, before);
    for (auto _ : state) {
        handler();
        if (repaint) settle();
    }
    settle();
}

// One handler to time, with the bench it belongs to. before may be empty; handler may not, as run
// calls it unchecked.
struct Case {
    const char* name;
    bool converging;
    std::function<void()> before;
    std::function<void()> handler;
};

// Needs the global pointer set. The lambdas capture references that are bound to the forms
// themselves, not to locals, so they stay usable after the return for as long as the program
// lives.
std::vector<Case> cases() {
    TForm7& c = benches->c;
    TForm3& v = benches->v;
    // Each move case copies this counter into its own mutable lambda. The calls then send x = 0,
    // 2, 0, 2 and so on, one pixel either side of the press at 1, so the object swings instead of
    // drifting away.
    int wiggle = 0;
    // Left 401 means d = 101, because the image distance noted below is 100 · 101 / (101 - 100) =
    // 10100. So d is 502 minus left: 224 gives 278, beyond the focus, while 403 gives 99 and 442
    // gives 60, both inside it. left is copied, as the parameter is gone when the lambda runs.
    auto candleAt = [&c](int left) {
        return [&c, left] {
            c.Image9Click();
            c.findChild<kit::Picture*>("Svecha")->SetLeft(left);
        };
    };
    // The width of 3 and height of 60 are the same in all the cases, so only the place of the
    // segment differs between them.
    auto segmentAt = [&c](int left, int top) {
        return [&c, left, top] {
            c.Image10Click();
            c.findChild<kit::Shape*>("Otrezok")->SetBounds(left, top, 3, 60);
        };
    };
    return {
        {"Form7/Image9Click", true, nullptr, [&c] { c.Image9Click(); }},
        {"Form7/Image25Click", true, [&c] { c.Image9Click(); }, [&c] { c.Image25Click(); }},
        {"Form7/Image26Click", true,
         [&c] {
             c.Image9Click();
             c.Image25Click();
         },
         [&c] { c.Image26Click(); }},
        {"Form7/SvechaMouseDown", true, candleAt(224), [&c] { c.SvechaMouseDown(1, 1); }},
        {"Form7/SvechaMouseMove", true,
         [&c] {
             // The press belongs to the preparation, so the loop times moves alone, within one
             // unfinished drag.
             c.Image9Click();
             c.SvechaMouseDown(1, 1);
         },
         [&c, wiggle]() mutable { c.SvechaMouseMove(1 + (wiggle++ % 2 ? 1 : -1), 1); }},
        {"Form7/SvechaMouseUp/real", true, candleAt(224), [&c] { c.SvechaMouseUp(); }},
        {"Form7/SvechaMouseUp/virtual", true, candleAt(442), [&c] { c.SvechaMouseUp(); }},
        // One pixel beyond the focus: the image lies far off the bench, d′ = 10100.
        {"Form7/SvechaMouseUp/beyond-focus", true, candleAt(401), [&c] { c.SvechaMouseUp(); }},
        {"Form7/SvechaMouseUp/inside-focus", true, candleAt(403), [&c] { c.SvechaMouseUp(); }},
        {"Form7/Image10Click", true, nullptr, [&c] { c.Image10Click(); }},
        {"Form7/Image18Click", true, [&c] { c.Image10Click(); }, [&c] { c.Image18Click(); }},
        {"Form7/Image19Click", true,
         [&c] {
             c.Image10Click();
             c.Image18Click();
         },
         [&c] { c.Image19Click(); }},
        {"Form7/OtrezokMouseDown", true, segmentAt(307, 318), [&c] { c.OtrezokMouseDown(1, 1); }},
        {"Form7/OtrezokMouseMove", true,
         [&c] {
             c.Image10Click();
             c.OtrezokMouseDown(1, 1);
         },
         [&c, wiggle]() mutable { c.OtrezokMouseMove(1 + (wiggle++ % 2 ? 1 : -1), 1); }},
        {"Form7/OtrezokMouseUp/real", true, segmentAt(307, 318), [&c] { c.OtrezokMouseUp(); }},
        {"Form7/OtrezokMouseUp/virtual", true, segmentAt(451, 316), [&c] { c.OtrezokMouseUp(); }},
        {"Form7/OtrezokContextPopup", true, segmentAt(307, 318),
         [&c] {
             c.OtrezokContextPopup();
             // Cleared inside the timed call, so that each iteration opens the popup with no drag
             // under way.
             c.Dragging = false;
         }},
        {"Form7/OtrezokDMouseUp", true,
         [&c] {
             // The segment is released once beforehand, so the handler of the second shape follows
             // a completed release.
             c.Image10Click();
             c.OtrezokMouseUp();
         },
         [&c] { c.OtrezokDMouseUp(20); }},
        {"Form7/OtrezokDContextPopup", true,
         [&c] {
             c.Image10Click();
             c.OtrezokMouseUp();
         },
         [&c] { c.OtrezokDContextPopup(); }},
        {"Form7/OtrezokMMouseUp", true,
         [&c] {
             c.Image10Click();
             // The same bounds as in the virtual release case; they are set before the release so
             // that it works from this place.
             c.findChild<kit::Shape*>("Otrezok")->SetBounds(451, 316, 3, 60);
             c.OtrezokMouseUp();
         },
         [&c] { c.OtrezokMMouseUp(0); }},

        {"Form3/Image7Click", false, nullptr, [&v] { v.Image7Click(); }},
        {"Form3/Image13Click", false, [&v] { v.Image7Click(); }, [&v] { v.Image13Click(); }},
        {"Form3/Image14Click", false,
         [&v] {
             v.Image7Click();
             v.Image13Click();
         },
         [&v] { v.Image14Click(); }},
        {"Form3/Image15Click", false,
         [&v] {
             // Image14Click to Image17Click are each timed from this same state, after
             // Image13Click, and not one after another.
             v.Image7Click();
             v.Image13Click();
         },
         [&v] { v.Image15Click(); }},
        {"Form3/Image16Click", false,
         [&v] {
             v.Image7Click();
             v.Image13Click();
         },
         [&v] { v.Image16Click(); }},
        {"Form3/Image17Click", false,
         [&v] {
             v.Image7Click();
             v.Image13Click();
         },
         [&v] { v.Image17Click(); }},
        {"Form3/TochkaMouseDown", false, [&v] { v.Image7Click(); },
         [&v] { v.TochkaMouseDown(1, 1); }},
        {"Form3/TochkaMouseMove", false,
         [&v] {
             // As on the other bench, the press is made once, untimed; the move handlers here take
             // x alone.
             v.Image7Click();
             v.TochkaMouseDown(1, 1);
         },
         [&v, wiggle]() mutable { v.TochkaMouseMove(1 + (wiggle++ % 2 ? 1 : -1)); }},
        {"Form3/TochkaMouseUp", false, [&v] { v.Image7Click(); }, [&v] { v.TochkaMouseUp(); }},
        {"Form3/Image9Click", false, nullptr, [&v] { v.Image9Click(); }},
        {"Form3/Image23Click", false, [&v] { v.Image9Click(); }, [&v] { v.Image23Click(); }},
        {"Form3/Image24Click", false,
         [&v] {
             v.Image9Click();
             v.Image23Click();
         },
         [&v] { v.Image24Click(); }},
        {"Form3/SvechaMouseDown", false, [&v] { v.Image9Click(); },
         [&v] { v.SvechaMouseDown(1, 1); }},
        {"Form3/SvechaMouseMove", false,
         [&v] {
             v.Image9Click();
             v.SvechaMouseDown(1, 1);
         },
         [&v, wiggle]() mutable { v.SvechaMouseMove(1 + (wiggle++ % 2 ? 1 : -1)); }},
        {"Form3/SvechaMouseUp", false, [&v] { v.Image9Click(); }, [&v] { v.SvechaMouseUp(); }},
        {"Form3/Image10Click", false, nullptr, [&v] { v.Image10Click(); }},
        {"Form3/Image18Click", false, [&v] { v.Image10Click(); }, [&v] { v.Image18Click(); }},
        {"Form3/Image19Click", false,
         [&v] {
             v.Image10Click();
             v.Image18Click();
         },
         [&v] { v.Image19Click(); }},
        {"Form3/OtrezokMouseDown", false, [&v] { v.Image10Click(); },
         [&v] { v.OtrezokMouseDown(1, 1); }},
        {"Form3/OtrezokMouseMove", false,
         [&v] {
             v.Image10Click();
             v.OtrezokMouseDown(1, 1);
         },
         [&v, wiggle]() mutable { v.OtrezokMouseMove(1 + (wiggle++ % 2 ? 1 : -1)); }},
        {"Form3/OtrezokMouseUp", false, [&v] { v.Image10Click(); }, [&v] { v.OtrezokMouseUp(); }},
    };
}

} // namespace

bench::Release bench::prepare() {
    // Building the object already shows both benches and constructs their lenses. The pointer must
    // be set right after it, since cases reads it.
    auto owned = std::make_shared<Benches>();
    benches = owned.get();
    for (const Case& k : cases()) {
        // The two forms are different types, so one branch is cast to the common base to give the
        // conditional a single type.
        LensBench* bench = k.converging ? static_cast<LensBench*>(&benches->c) : &benches->v;
        for (bool repaint : {false, true}) {
            const std::string name = std::string(k.name) + (repaint ? "/with_repaint" : "");
            // k is copied because the vector returned by cases lives only as long as the loop,
            // while the benchmark runs later from main.
            benchmark::RegisterBenchmark(name.c_str(), [bench, k, repaint](benchmark::State& s) {
                run(s, bench, k.before, k.handler, repaint);
            })->Unit(benchmark::kMicrosecond);
        }
    }
    // The registered cases hold plain pointers and references into the program, so this may run
    // only after the last of them, as main does.
    return [owned]() mutable {
        benches = nullptr;
        owned.reset();
    };
}
