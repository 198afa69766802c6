#!/usr/bin/env bash
# Builds and starts the game. Arguments are passed to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)" --target game_app
exec ./build/app/elementlines "$@"
