#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libstb-dev
  libsdl2-dev libasound2-dev fonts-dejavu-core
  locales
)

bash "$(dirname "$0")/apt-install.sh" "${packages[@]}"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
# The stored-file tests run in a locale with a decimal comma, to show numbers are written the same.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
