#!/usr/bin/env bash
# Builds SDL2 for the web once, into build/web-sdl2/install, from Debian's own source package (emscripten's
# -sUSE_SDL=2 would download it), after installing emscripten and dpkg-dev if they are missing. A later
# run finds the library and does nothing. tools/web.sh runs it; CI starts it early, beside other work,
# since most of it is configure checks that run one at a time. Needs tools/setup.sh's packages.
set -euo pipefail
cd "$(dirname "$0")/.."

sdl=build/web-sdl2
if [ -f "$sdl/install/lib/libSDL2.a" ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
bash tools/apt-install.sh emscripten dpkg-dev
# emscripten's JavaScript tools find Debian's node modules only through this.
export NODE_PATH=/usr/share/nodejs

echo "== SDL2 for the web (once) =="
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2'; then
  . /etc/os-release
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$VERSION_CODENAME" "$VERSION_CODENAME" | $sudo tee /etc/apt/sources.list.d/tidewatch-deb-src.sources >/dev/null
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
fi
rm -rf "$sdl"
mkdir -p "$sdl"
(cd "$sdl" && apt-get source -q --download-only libsdl2 && dpkg-source -x --no-check ./libsdl2_*.dsc src >/dev/null)
# Built for threads, as the game is: shared memory needs every object to be.
emcmake cmake -S "$sdl/src" -B "$sdl/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF \
  -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON -DCMAKE_C_FLAGS=-pthread \
  -DCMAKE_INSTALL_PREFIX="$PWD/$sdl/install" >"$sdl/configure.log"
cmake --build "$sdl/build" -j "$(nproc)"
cmake --install "$sdl/build" >/dev/null
echo "== SDL2 for the web is in $sdl/install (${SECONDS} s) =="
