#!/usr/bin/env bash
# Builds the Debian package of the terminal in Release: installs what is
# missing, configures, builds the two programs and runs cpack. Prints the
# package's path. VIRODI_BUILD_DIR chooses the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build_dir=${VIRODI_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target deb
ls "$build_dir"/virodi32_*.deb
