#!/usr/bin/env bash
# Sets up, builds and runs every test: the g++ release build, the clang++ build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the tests that run code on a second thread (label "threads") under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

# Offscreen rendering and silent audio for the tests that open a window.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=2.0 MESA_SHADER_CACHE_DISABLE=true

jobs=$(nproc)
for preset in release asan; do
  echo "== $preset (${SECONDS} s in) =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# Only the suites holding threaded tests are built under ThreadSanitizer (tests/CMakeLists.txt lists
# which tests carry the label); a suite that gains some joins this list.
echo "== tsan (threads) (${SECONDS} s in) =="
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target tests_engine tests_velora tests_content tests_desktop
ctest --preset tsan -j "$jobs" -L threads

# Every fuzz harness for a short fixed time: a crash, a sanitizer report or a hang fails the run.
echo "== fuzz (${SECONDS} s in) =="
bash tools/fuzz.sh

echo "== clang-format (${SECONDS} s in) =="
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
echo "== all passed in ${SECONDS} s =="
