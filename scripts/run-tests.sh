#!/usr/bin/env bash
# Configures, builds and runs the test suite. `--sanitize` does it in a second build folder with
# AddressSanitizer and UndefinedBehaviorSanitizer; `--release` in a third, as a Release build (full
# optimisation, no debug information, no debug options page).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-layers.sh
build=build
flags=(-DGAME_WERROR=ON)
case "${1:-}" in
  --sanitize)
    build=build-sanitize
    flags+=(-DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
  --release)
    build=build-release
    flags+=(-DCMAKE_BUILD_TYPE=Release) ;;
  "") ;;
  *) echo "usage: scripts/run-tests.sh [--sanitize | --release]" >&2; exit 2 ;;
esac
if command -v ccache > /dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Units built with a precompiled header are cached only when ccache may ignore its time stamps.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
# One compile job per GiB of memory at most: the largest unit of a clean build measured 0.68 GiB.
mem_gib=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(( mem_gib < $(nproc) ? mem_gib : $(nproc) ))
[ "$jobs" -ge 1 ] || jobs=1
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"
