#!/usr/bin/env bash
# Checks that every header compiles on its own: each tracked header is the only include of a
# translation unit that g++ parses without generating code (-fsyntax-only), many at once.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project's warning flags; the SDL back-end's headers need SDL's include folder.
HEADER_FLAGS="-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion \
-Wnon-virtual-dtor -Woverloaded-virtual -Werror -I. -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL \
$(pkg-config --cflags sdl2 2>/dev/null || echo -I/usr/include/SDL2)"
export HEADER_FLAGS

check() {
  # shellcheck disable=SC2086 # the flags are words on purpose
  if ! output=$(printf '#include "%s"\n' "$1" | g++ $HEADER_FLAGS -x c++ - -o /dev/null 2>&1); then
    printf '%s does not compile on its own:\n%s\n' "$1" "$output"
    return 1
  fi
}
export -f check

count=$(git ls-files '*.h' | wc -l)
if ! git ls-files -z '*.h' | xargs -0 -n 1 -P "$(nproc)" bash -c 'check "$1"' _; then
  echo "check-headers: some headers do not compile on their own" >&2
  exit 1
fi
echo "check-headers: all $count headers compile on their own"
