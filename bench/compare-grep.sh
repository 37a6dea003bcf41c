#!/usr/bin/env bash
# The search of every section over the 25,000-meeting corpus beside grep -c -i -r of the
# same text over the same folder, both with a warm page cache.
# usage: bench/compare-grep.sh [BIN_DIR] [TEXT]
set -euo pipefail
bin="${1:-build/bin}"
text="${2:-budget}"
dir="${QUILLORY_BENCH_DIR:-/tmp/quillory-bench}/corpus-25000"
[ -d "$dir" ] || "$bin/quillory-corpus" 25000 "$dir" >/dev/null
grep -c -i -r -- "$text" "$dir" >/dev/null || true
best=""
for _ in 1 2 3; do
    start=$(date +%s%N)
    grep -c -i -r -- "$text" "$dir" >/dev/null || true
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    [ -z "$best" ] || [ "$ms" -lt "$best" ] && best=$ms
done
echo "grep -c -i -r \"$text\" over $(ls "$dir" | wc -l) files: best of 3 ${best} ms"
QUILLORY_BENCH_PATTERN="$text" "$bin/quillory-bench" \
    --benchmark_filter='BM_SearchAllSections/25000' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true
