#!/usr/bin/env bash
# Runs a test program on a virtual X screen of SIZE (WxH) whose free area is AREA ("x, y, w, h",
# what a desktop panel leaves), without a window manager: on-screen.sh SIZE AREA program args...
set -euo pipefail
size=$1 area=$2
shift 2
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
[ -s "$dir/display" ] || { cat "$dir/log" >&2; exit 1; }
export DISPLAY=":$(cat "$dir/display")"
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
QT_QPA_PLATFORM=xcb "$@"
