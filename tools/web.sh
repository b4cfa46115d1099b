#!/usr/bin/env bash
# Builds the game as a web page into build/web/site and serves it on 127.0.0.1 (the port is printed).
# Installs what it needs from Debian (chromium for the browser test; tools/web-sdl2.sh installs emscripten
# and builds SDL2 for the web once, into build/web-sdl2, kept there for later runs).
#   bash tools/web.sh [--no-serve] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port="$2"; shift ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

bash tools/setup.sh
bash tools/web-sdl2.sh
bash tools/apt-install.sh chromium python3
# emscripten's JavaScript tools find Debian's node modules only through this.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

echo "== the game for the web (${SECONDS} s in) =="
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

site=build/web/site
total=0
total_gzip=0
for f in index.html index.js index.worker.js index.wasm index.data icon.svg; do
  [ -f "$site/$f" ] || continue
  total=$((total + $(stat -c %s "$site/$f")))
  total_gzip=$((total_gzip + $(gzip -9 -c "$site/$f" | wc -c)))
done
echo "The page is in $site: $((total / 1024)) KiB to download, $((total_gzip / 1024)) KiB gzip-compressed (${SECONDS} s)"

if [ "$serve" -eq 1 ]; then
  exec python3 tools/web_server.py "$site" --port "$port"
fi
