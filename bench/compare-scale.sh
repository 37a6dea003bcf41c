#!/usr/bin/env bash
# quillory-cli at 25,000 and 100,000 meetings side by side, in one run with a warm page cache:
# `show KEY` and `day` with and without a watcher (`quillory-cli watch`), the peak memory of
# a search of every meeting, and that of the window (quillory-bench-paint, offscreen) until it
# has loaded, beside an empty folder. The corpora and their index are kept under
# $QUILLORY_BENCH_DIR.
# usage: bench/compare-scale.sh [BIN_DIR] [TEXT]
set -euo pipefail
bin="$(realpath "${1:-build/bin}")"
text="${2:-budget}"
root="${QUILLORY_BENCH_DIR:-/tmp/quillory-bench}"
cli="$bin/quillory-cli"
runtime="$(mktemp -d)"
watcher=""
trap '[ -z "$watcher" ] || kill "$watcher" 2>/dev/null; rm -rf "$runtime"' EXIT
mkdir -p "$root/cache"
export XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$runtime"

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
# Peak resident memory of one run, in MB.
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
window() {
    if [ -x "$bin/quillory-bench-paint" ]; then
        QT_QPA_PLATFORM=offscreen peak "$bin/quillory-bench-paint" "$1"
    else
        echo 0
    fi
}
mkdir -p "$runtime/empty"
window_empty=$(window "$runtime/empty")

for count in 25000 100000; do
    dir="$root/corpus-$count"
    [ -d "$dir" ] || "$bin/quillory-corpus" "$count" "$dir" >/dev/null
    "$cli" search zzqqx --dir "$dir" >/dev/null # builds the index
    find "$dir" -maxdepth 1 -type f -print0 | xargs -0 cat >/dev/null
    middle=$("$cli" list --dir "$dir" | sed -n "$((count / 2))p")
    key=$(cut -f1 <<<"$middle")
    day=$(cut -f2 <<<"$middle" | cut -c1-10)

    show=$(best "$cli" show "$key" --dir "$dir")
    days=$(best "$cli" day "$day" --dir "$dir")
    search=$(peak "$cli" search "$text" --dir "$dir")
    window_mb=$(window "$dir")

    "$cli" watch --dir "$dir" &
    watcher=$!
    for _ in $(seq 1200); do
        [ -S "$runtime/quillory/"*.sock ] 2>/dev/null && break
        sleep 0.5
    done
    show_w=$(best "$cli" show "$key" --dir "$dir")
    days_w=$(best "$cli" day "$day" --dir "$dir")
    search_w=$(peak "$cli" search "$text" --dir "$dir")
    kill "$watcher"
    wait "$watcher" || true
    watcher=""

    echo "$count meetings: show KEY ${show_w} ms with a watcher, ${show} ms without: $(ratio "$show_w" "$show")x"
    echo "$count meetings: day ${days_w} ms with a watcher, ${days} ms without: $(ratio "$days_w" "$days")x"
    echo "$count meetings: search \"$text\" peaks at ${search_w} MB with a watcher, ${search} MB without"
    echo "$count meetings: the window peaks at ${window_mb} MB, ${window_empty} MB on an empty folder: $(ratio "$window_mb" "$window_empty")x"
done
