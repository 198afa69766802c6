#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (tests/fuzz, -DGAME_BUILD_FUZZ=ON) in their own tree, seeds each
# target's corpus from the real files under assets/ and the built assets (and from files the game itself
# writes: a save, preferences, a screenshot), then runs each target for a fixed number of inputs over its
# corpus. Any crash or sanitizer report fails the script; the crash input is left in the corpus folder's
# artifacts/ for tests/fuzz/regressions/<target>/.
#
# usage: scripts/fuzz.sh [RUNS] [TARGET...]
#   RUNS     inputs per target (default: $FUZZ_RUNS, else 20000)
#   TARGET   names without the fuzz_ prefix (default: every target)
# environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (build jobs, default 5), FUZZ_SEED_BUILD (a
#              built normal tree for the built assets and the game, default build; else built here),
#              FUZZ_PARALLEL (targets run at once, default 1), FUZZ_SEED_ONLY=1 (build and seed, no runs),
#              FUZZ_MAX_LEN (largest input in bytes, default 1 MiB: deep nesting needs inputs of 100 KB and more),
#              FUZZ_MAX_SECONDS (a target stops after this many seconds even short of RUNS; default 0, no limit)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RUNS=${1:-${FUZZ_RUNS:-20000}}
shift || true
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${FUZZ_JOBS:-5}
PARALLEL=${FUZZ_PARALLEL:-1}
MAX_LEN=${FUZZ_MAX_LEN:-1048576}
MAX_SECONDS=${FUZZ_MAX_SECONDS:-0}

launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DGAME_BUILD_FUZZ=ON -DGAME_WERROR=ON -DGAME_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" > /dev/null
# The built assets and the game that writes seed files come from the normal build tree when it has them.
SEED_BUILD=${FUZZ_SEED_BUILD:-build}
if [ -x "$SEED_BUILD/app/elementlines" ] && [ -f "$SEED_BUILD/built_assets/cfgdata.bytes" ]; then
  cmake --build "$BUILD" -j "$JOBS" --target fuzz_targets
else
  SEED_BUILD=$BUILD
  cmake --build "$BUILD" -j "$JOBS" --target fuzz_targets built_assets game_app
fi

FUZZ_BIN="$BUILD/tests/fuzz"
CORPUS="$BUILD/fuzz-corpus"
BUILT="$SEED_BUILD/built_assets"
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  for source in tests/fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    [ "$name" = FuzzReplayTest ] || TARGETS+=("$name")
  done
fi

# seed TARGET SELECTOR FILE...: each file as one seed, after the selector byte (given as two hex digits;
# "-" for none).
seed() {
  local target=$1 selector=$2
  shift 2
  mkdir -p "$CORPUS/$target"
  local file out
  for file in "$@"; do
    [ -f "$file" ] || continue
    out="$CORPUS/$target/seed-$selector-$(echo "${file#"$GAME_OUT"/}" | tr '/' '_')"
    if [ "$selector" = - ]; then
      cp "$file" "$out"
    else
      { printf "\\x$selector"; cat "$file"; } > "$out"
    fi
  done
}
# seed_text TARGET SELECTOR TEXT...: each text as one seed.
seed_text() {
  local target=$1 selector=$2
  shift 2
  local text i=0 tmp
  tmp=$(mktemp)
  for text in "$@"; do
    printf '%s' "$text" > "$tmp"
    i=$((i + 1))
    mkdir -p "$CORPUS/$target"
    if [ "$selector" = - ]; then cp "$tmp" "$CORPUS/$target/text-$i"; else { printf "\\x$selector"; cat "$tmp"; } > "$CORPUS/$target/text-$selector-$i"; fi
  done
  rm -f "$tmp"
}

# Files the game writes itself: a first launch's save and preferences, and a screenshot.
GAME_OUT=$(mktemp -d)
trap 'rm -rf "$GAME_OUT"' EXIT
"$SEED_BUILD/app/elementlines" --headless --no-audio --data-dir "$GAME_OUT/data" --out "$GAME_OUT/shots" > /dev/null 2>&1 || true
# The level-map bundle unmasked (the mask is a 4-byte XOR from the first byte; framework/Encypt.h).
perl -e 'binmode STDIN; binmode STDOUT; local $/; my @k = (0x3C, 0xA7, 0x5E, 0x91); my $d = <STDIN>; my $i = 0;
  print join("", map { chr(ord($_) ^ $k[$i++ % 4]) } split(//, $d));' \
  < "$BUILT/resources/bundles/levelmap.bytes" > "$GAME_OUT/levelmap-open.bytes"
# Sound headers: the start of each built sound (the readers look at the header and the data size).
for wav in "$BUILT"/resources/audio/*.wav; do head -c 4096 "$wav" > "$GAME_OUT/head-$(basename "$wav")"; done

mapfile -t JSON_FILES < <(find assets -name '*.json' | sort)
mapfile -t SCENES < <(find assets/scenes -name '*.json' | sort)
mapfile -t TEMPLATES < <(find assets/resources assets/bundles -name '*.json' | sort)
mapfile -t TSV < <(find assets/tables -name '*.tsv' | sort)

for t in 00 01; do seed save_store "$t" "$GAME_OUT/data/save.json" "$GAME_OUT/data/prefs.json" "${JSON_FILES[@]:0:4}"; done
for t in 02 03; do seed save_store "$t" "$GAME_OUT/data/save.json" "$GAME_OUT/data/prefs.json"; done
seed asset_bundle 00 "$GAME_OUT/levelmap-open.bytes"
seed asset_bundle 01 "$BUILT/resources/bundles/levelmap.bytes"
seed json_assets 00 "${SCENES[@]}"
seed json_assets 01 "${TEMPLATES[@]}" "$BUILT"/resources/mmo/tables/*.json
seed json_assets 02 assets/resources/config/*.json assets/resources/mmo/config/*.json
seed_text json_assets 03 '{"rect": {"x": 0, "y": 0, "width": 2, "height": 2}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}'
seed json_assets 04 assets/resources/ConfigInfos/*.json
seed media_headers - "$BUILT/resources/audio/Btn_Click.wav" "$GAME_OUT"/head-*.wav "$GAME_OUT"/shots/*.png
seed table_text 00 assets/tables/GameData.tsv
seed table_text 01 assets/tables/Language.tsv
seed table_text 02 assets/tables/Level.tsv
seed text_parsers - "${TSV[@]}"
seed_text text_parsers - "1,2,3,5,8" " 4 , -2 ,x, +7" "2026-12-30 09:45:15" "1999-02-29 23:59:60" "#1A2B3C" "#11223344" \
  "2147483647" "-2147483648" "2147483648" $'\xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80' $'\xed\xa0\x80\xc0\xaf'
seed tables_loader - "$BUILT/cfgdata.bytes"
seed packet_reader 08 "$BUILT/cfgdata.bytes"
# Kept crash inputs join their target's corpus.
for target in "${TARGETS[@]}"; do
  if [ -d "tests/fuzz/regressions/$target" ]; then seed "$target" - tests/fuzz/regressions/"$target"/*; fi
  mkdir -p "$CORPUS/$target" "$CORPUS/artifacts/$target"
done
[ "${FUZZ_SEED_ONLY:-0}" = 1 ] && exit 0

# run TARGET: RUNS inputs over the corpus (new inputs are added to it); the last status line is printed.
run() {
  local target=$1 log="$CORPUS/artifacts/$target.log"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$FUZZ_BIN/fuzz_$target" -runs="$RUNS" -timeout=10 -rss_limit_mb=2048 -max_len="$MAX_LEN" -max_total_time="$MAX_SECONDS" -print_final_stats=1 \
    -artifact_prefix="$CORPUS/artifacts/$target/" "$CORPUS/$target" > "$log" 2>&1; then
    echo "fuzz_$target: $(grep -E '^#[0-9]+' "$log" | tail -1)"
    grep -E 'stat::number_of_executed_units' "$log" || true
  else
    echo "fuzz_$target: FAILED (log: $log)"
    tail -40 "$log"
    return 1
  fi
}

status=0
pids=()
for target in "${TARGETS[@]}"; do
  run "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$PARALLEL" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
