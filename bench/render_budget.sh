#!/bin/sh
# Frame times of a scripted level at 1080 x 1920 on Mesa's llvmpipe with two rendering threads, as on a
# weak two-core phone: prints the desktop game's frame report (median and 95th percentile, each frame's
# drawing plus its wait for the GPU), and the same for each stretch between the script's screenshots.
# First it prints the floor the same window sets without the game (tidewatch_fill_floor): clearing and
# showing a frame, and full-screen passes of the cheapest shader. Run it on an otherwise idle machine;
# other load on the two cores shows in the figures.
#   bench/render_budget.sh [SCRIPT] [BUILD_DIR]     (CORES=2-3 picks the two cores)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
script=${1:-$here/tests/e2e/scripts/level4-loss.txt}
build=${2:-$here/build/release}
cores=${CORES:-2-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=offscreen MESA_SHADER_CACHE_DISABLE=true LP_NUM_THREADS=2 \
    taskset -c "$cores" "$build/bench/tidewatch_fill_floor" 1080x1920
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true LP_NUM_THREADS=2 \
    taskset -c "$cores" "$build/apps/desktop/tidewatch" --size 1080x1920 --no-vsync --data-dir "$data" \
    --screenshot-dir "$data" --script "$script" 2>&1 | grep -e "frames at" -e "]: phase "
