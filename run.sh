#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the terminal client.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

build_dir=${VIRODI_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target virodi32

exec "$build_dir/bin/virodi32" "$@"
