#!/usr/bin/env bash
# Sets up, builds and runs every test: the g++ release build, the clang++ build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the tests that run code on a second thread (label "threads") under
# ThreadSanitizer, the web build in headless Chromium and the fuzz harnesses, after clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

# Offscreen rendering and silent audio for the tests that open a window.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=2.0 MESA_SHADER_CACHE_DISABLE=true

# Formatting first: it takes seconds, and a slip there should not wait for an hour of builds.
echo "== clang-format (${SECONDS} s in) =="
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

jobs=$(nproc)
echo "== release (${SECONDS} s in) =="
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The two longest scripted runs (three levels in a row, four window shapes) play the same code as the
# shorter ones, which do run under the sanitizers; they run in the release build only.
echo "== asan (${SECONDS} s in) =="
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
# CTest starts the tests that took longest last time first; the release run's times stand in for a
# first run here, so the soak does not start last and run alone on one core at the end.
mkdir -p build/asan/Testing/Temporary
cp build/release/Testing/Temporary/CTestCostData.txt build/asan/Testing/Temporary/
ctest --preset asan -j "$jobs" -E 'ScriptedRun\.(LevelsOneToThree|AnyWindowShape)'

# SDL2 for the web is mostly configure checks run one at a time: it is built beside the TSan build,
# which keeps the other cores busy, and waited for before the threaded tests run, so their timing is not
# shared with it.
mkdir -p build
bash tools/web-sdl2.sh >build/web-sdl2.log 2>&1 &
web_sdl2=$!

# Only the suites holding threaded tests are built under ThreadSanitizer (tests/CMakeLists.txt lists
# which tests carry the label); a suite that gains some joins this list.
echo "== tsan (threads) (${SECONDS} s in) =="
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target tests_engine tests_velora tests_content tests_desktop
if ! wait "$web_sdl2"; then
  cat build/web-sdl2.log
  echo "SDL2 for the web failed to build" >&2
  exit 1
fi
cat build/web-sdl2.log
ctest --preset tsan -j "$jobs" -L threads

# The game built for the browser and played there by touch. Run directly rather than through CTest, so a
# missing browser or build fails the run instead of being reported as skipped.
echo "== web (${SECONDS} s in) =="
bash tools/web.sh --no-serve
python3 tests/web/web_game_test.py --site build/web/site --shots build/web/shots

# Every fuzz harness for 10 s (longer runs: tools/fuzz.sh SECONDS): a crash, a sanitizer report or a
# hang fails the run.
echo "== fuzz (${SECONDS} s in) =="
bash tools/fuzz.sh 10

echo "== all passed in ${SECONDS} s =="
