#!/usr/bin/env bash
# Fails when a C++ file in the repository differs from what the project's
# .clang-format makes of it, and lists the differences. Uses clang-format 14,
# the one Debian 12 ships, so that every machine formats alike.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    format the files in place
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    clang-format-14 -i "${files[@]}"
    exit 0
fi
if ! clang-format-14 --dry-run --Werror "${files[@]}"; then
    echo "Formatting differs from .clang-format; tools/check-format.sh --fix mends it." >&2
    exit 1
fi
