#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# Exits non-zero when anything fails.
#
# VIRODI_SANITIZE=1 builds everything with AddressSanitizer, UndefinedBehavior-
# Sanitizer and leak checking (in build-sanitize/, without the benchmarks) and
# runs the same tests: any finding fails the test that meets it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

cmake_args=(-DCMAKE_BUILD_TYPE=Release -DVIRODI_WERROR=ON)
default_dir=build
if [ "${VIRODI_SANITIZE:-0}" = 1 ]; then
    cmake_args+=(-DVIRODI_SANITIZE=ON -DVIRODI_BUILD_BENCH=OFF)
    default_dir=build-sanitize
    export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp:print_suppressions=0"
fi
build_dir=${VIRODI_BUILD_DIR:-$default_dir}
cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
cmake --build "$build_dir"

# Tests never touch the real home: settings and runtime files go to fresh folders.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
mkdir -p "$scratch/config" "$scratch/tmp"
export XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config"
export TMPDIR="$scratch/tmp"
export QT_QPA_PLATFORM=offscreen
export QT_ENABLE_HIGHDPI_SCALING=0

ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j "$(nproc)"
