#!/usr/bin/env bash
# Fails when a source file includes a header of a folder above its own. The folders, from the ground up
# (a folder may include itself, engine/ and the folders before it):
order=(engine common data framework rewards sdk combat lines screens flow app)
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
bad=0
for folder in "${order[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    header=${hit#*\"}; header=${header%\"}
    top=${header%%/*}
    [ -n "${rank[$top]+set}" ] || continue
    if [ "${rank[$top]}" -gt "${rank[$folder]}" ]; then
      echo "layers: $file includes $header, a folder above ${folder}/"
      bad=1
    fi
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z0-9_]+/[^"]+"' "$folder" \
             --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.in' || true)
done
if [ "$bad" -ne 0 ]; then exit 1; fi
echo "layers: every folder includes only the folders below it"
