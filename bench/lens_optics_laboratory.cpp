// One move of the lamp or of the screen in the focal-length laboratory (the largest lens,
// R = 150, whose body is redrawn on every move), offscreen with pauses off: the handler alone,
// and the handler with the clears, the lens repair and the repaint that follow it.
#include "bench/BenchMain.h"
#include "lens_optics/Program.h"
#include "lens_optics/windows/Laboratory.h"
#include "ui_kit/Kit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using lens_optics::TForm8;

// A laboratory with its lens built, the lamp pressed once (so the screen may move).
struct Laboratory {
    lens_optics::Program program;
    TForm8& lab = program.form8();

    Laboratory() {
        lab.show();
        lab.findChild<kit::Edit*>("Edit1")->setText("150");
        lab.findChild<kit::Edit*>("Edit7")->setText("4");
        lab.Image7Click();
        lab.Image6Click();
        lab.findChild<kit::ComboBox*>("ComboBox1")->setItemIndex(0);
        lab.ComboBox1Change();
        lab.Image12Click();
        lab.svechaMouseDown(kit::MouseButton::Left, 10, 60);
        QCoreApplication::processEvents();
    }
};

// The lamp goes back and forth over 40 pixels close to the lens.
void moveLamp(TForm8& lab, int step) {
    const int dx = (step / 40) % 2 == 0 ? 1 : -1;
    lab.svechaMouseMove(Qt::LeftButton, 10 + dx, 60);
}

void moveScreen(TForm8& lab, int step) {
    const int dx = (step / 40) % 2 == 0 ? 1 : -1;
    lab.ScreenMouseMove(lab.findChild<kit::Picture*>("Image4"), 20 + dx);
}

void BM_LampMoveHandler(benchmark::State& state) {
    Laboratory l;
    l.lab.findChild<kit::Picture*>("svecha")->SetLeft(400);
    int step = 0;
    for (auto _ : state)
        moveLamp(l.lab, step++);
}
BENCHMARK(BM_LampMoveHandler)->Unit(benchmark::kMicrosecond);

void BM_LampMoveWithRepaint(benchmark::State& state) {
    Laboratory l;
    l.lab.findChild<kit::Picture*>("svecha")->SetLeft(400);
    int step = 0;
    for (auto _ : state) {
        moveLamp(l.lab, step++);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LampMoveWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_ScreenMoveHandler(benchmark::State& state) {
    Laboratory l;
    l.lab.svechaMouseUp(kit::MouseButton::Left, 10, 60);
    l.lab.ScreenMouseDown(l.lab.findChild<kit::Picture*>("Image4"), 20);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state)
        moveScreen(l.lab, step++);
}
BENCHMARK(BM_ScreenMoveHandler)->Unit(benchmark::kMicrosecond);

void BM_ScreenMoveWithRepaint(benchmark::State& state) {
    Laboratory l;
    l.lab.svechaMouseUp(kit::MouseButton::Left, 10, 60);
    l.lab.ScreenMouseDown(l.lab.findChild<kit::Picture*>("Image4"), 20);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        moveScreen(l.lab, step++);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ScreenMoveWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

bench::Release bench::prepare() {
    return {};
}
