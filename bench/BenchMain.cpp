/*
 * Prepares before the library reads the command line and selects cases, and releases after its
 * shutdown while the tool still lives; an empty release is skipped and a failed preparation exits
 * with 1.
 */
#include "bench/BenchMain.h"

#include "ui_kit/OffscreenTool.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    bench::Release release;
    try {
        release = bench::prepare();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (release) release();
    return 0;
}
