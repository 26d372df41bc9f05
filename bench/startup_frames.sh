#!/usr/bin/env bash
# Start-up of each program as a whole process on an X server (Xvfb): the time from the start
# of the process to its first painted frame and its peak resident memory, against a process
# that shows one empty window of the same size. Medians of several runs, in one sitting.
# Usage: startup_frames.sh [build directory (default build/release)] [runs (default 7)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-7}
probe="$build/bench/libfirst_frame_probe.so"
empty="$build/bench/bench_empty_window"
[ -f "$probe" ] && [ -x "$empty" ] || { echo "build the targets first_frame_probe and bench_empty_window" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/setup installs it)" >&2; exit 2; }

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# One start: prints "milliseconds peak_kB width height", the time to the first frame, and the
# milliseconds to the application object (the part the program's own code cannot change).
start_once() {
    local out t0
    t0=$(date +%s%N)
    out=$(LD_PRELOAD="$probe" "$@" 2>/dev/null) || true
    awk -v t0="$t0" '/^application/ {app = ($2 - t0) / 1e6}
        /^frame/ {ms = ($2 - t0) / 1e6; w = $4; h = $5} /^peak/ {kb = $2}
        END {if (ms == "" || kb == "") exit 1; printf "%.1f %d %d %d %.1f\n", ms, kb, w, h, app}' <<<"$out"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf "%-20s %9s %9s %6s %9s %9s %6s %8s %8s\n" program "frame ms" "empty ms" ratio \
    "peak MB" "empty MB" ratio "app ms" "empty"
for program in lens_optics figure_area graph_intersections function_roots oscilloscope_sim lesson_suite; do
    binary="$build/$program/$program"
    [ -x "$binary" ] || continue
    start_once "$binary" >/dev/null # warm the file cache
    size=$(start_once "$binary" | awk '{print $3, $4}')
    ours=() refs=()
    # Alternate the two, so that a change in the machine's load hits both alike.
    for ((i = 0; i < runs; ++i)); do
        ours+=("$(start_once "$binary")")
        refs+=("$(start_once "$empty" $size)")
    done
    ms=$(printf "%s\n" "${ours[@]}" | awk '{print $1}' | median)
    kb=$(printf "%s\n" "${ours[@]}" | awk '{print $2}' | median)
    ems=$(printf "%s\n" "${refs[@]}" | awk '{print $1}' | median)
    ekb=$(printf "%s\n" "${refs[@]}" | awk '{print $2}' | median)
    app=$(printf "%s\n" "${ours[@]}" | awk '{print $5}' | median)
    eapp=$(printf "%s\n" "${refs[@]}" | awk '{print $5}' | median)
    awk -v p="$program" -v ms="$ms" -v ems="$ems" -v kb="$kb" -v ekb="$ekb" -v app="$app" \
        -v eapp="$eapp" 'BEGIN {
        printf "%-20s %9.1f %9.1f %6.2f %9.1f %9.1f %6.2f %8.1f %8.1f\n", p, ms, ems, ms / ems,
            kb / 1024, ekb / 1024, kb / ekb, app, eapp}'
done
