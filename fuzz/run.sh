#!/usr/bin/env bash
# Runs one libFuzzer target for a given number of seconds.
#   fuzz/run.sh <target> [seconds] [extra libFuzzer options...]
# Builds the targets with clang in build-fuzz/ (coverage and sanitizers on);
# new inputs go to build-fuzz/corpus/<target>, crashes to build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: fuzz/run.sh <target> [seconds]}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))

tools/install-deps.sh
build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVIRODI_LIBFUZZER=ON -DVIRODI_BUILD_TESTS=OFF -DVIRODI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target "fuzz_$target"

work="$build_dir/corpus/$target"
artifacts="$build_dir/artifacts/$target/"
mkdir -p "$work" "$artifacts"
export QT_QPA_PLATFORM=offscreen
# Leaks inside system libraries, each named with its reason.
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp:print_suppressions=0"
exec "$build_dir/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -artifact_prefix="$artifacts" -print_final_stats=1 "$@"
