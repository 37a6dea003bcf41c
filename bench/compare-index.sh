#!/usr/bin/env bash
# The index side by side with reading the folder, in one run at 25,000 meetings with a warm
# page cache: the window's first paint against an empty folder; a search of every section, in
# the window (the store kept open) and by quillory-cli, against grep -c -i -r; quillory-cli day
# with and without the index; the index's size against the meeting files' bytes; bringing the
# index up to date after one changed meeting, in the window and as a new process.
# usage: bench/compare-index.sh [BIN_DIR] [TEXT]
set -euo pipefail
bin="$(realpath "${1:-build/bin}")"
text="${2:-budget}"
root="${QUILLORY_BENCH_DIR:-/tmp/quillory-bench}"
dir="$root/corpus-25000"
empty="$root/empty"
[ -d "$dir" ] || "$bin/quillory-corpus" 25000 "$dir" >/dev/null
mkdir -p "$empty"
cache="$(mktemp -d)"
trap 'rm -rf "$cache"' EXIT
export XDG_CACHE_HOME="$cache" QT_QPA_PLATFORM=offscreen

# Best wall time of five runs, in ms.
best() {
    local best="" start end ms
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

cli="$bin/quillory-cli"
"$cli" day 2010-01-01 --dir "$dir" >/dev/null # builds the index
find "$dir" -maxdepth 1 -type f -print0 | xargs -0 cat >/dev/null

day_scan=$(best "$cli" day 2010-06-10 --dir "$dir" --no-index)
day_index=$(best "$cli" day 2010-06-10 --dir "$dir")
echo "quillory-cli day: ${day_index} ms with the index, ${day_scan} ms without: $(ratio "$day_index" "$day_scan")x"

grep_ms=$(best grep -c -i -r -- "$text" "$dir")
for pattern in "$text" "quarterly"; do
    search_index=$(best "$cli" search "$pattern" --dir "$dir")
    search_scan=$(best "$cli" search "$pattern" --dir "$dir" --no-index)
    echo "search \"$pattern\" over every section: ${search_index} ms with the index," \
         "${search_scan} ms without; grep -c -i -r \"$text\" ${grep_ms} ms: $(ratio "$search_index" "$grep_ms")x"
done

files=$(find "$dir" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
index=$(find "$cache/quillory" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "index ${index} bytes, meeting files ${files} bytes: $(ratio "$index" "$files")x"

for pattern in "$text" "quarterly"; do
    "$bin/quillory-bench-index" "$dir" "$(ls "$cache"/quillory/*.sqlite | head -1)" "$pattern" |
        awk -v grep_ms="$grep_ms" '
            /^window search/ { ms = $0; sub(/.*section: /, "", ms); sub(/ ms.*/, "", ms)
                               first = $0; sub(/.*the first /, "", first); sub(/ ms.*/, "", first)
                               printf "%s; against grep: %.2fx, the first %.2fx\n", $0,
                                      ms / grep_ms, first / grep_ms; next }
            { print }'
done

if [ -x "$bin/quillory-bench-paint" ]; then
    for _ in 1 2 3; do "$bin/quillory-bench-paint" "$empty" 2>/dev/null; done | sort -n -k3 | head -1 |
        sed 's/^/empty folder: /'
    for _ in 1 2 3; do "$bin/quillory-bench-paint" "$dir" 2>/dev/null; done | sort -n -k3 | head -1 |
        sed 's/^/25,000 meetings: /'
fi
