#!/usr/bin/env bash
# Reading every meeting file with cat beside LoadAll, both with a warm page cache.
set -euo pipefail
bin="${1:-build/bin}"
dir="${QUILLORY_BENCH_DIR:-/tmp/quillory-bench}/corpus-25000"
[ -d "$dir" ] || "$bin/quillory-corpus" 25000 "$dir" >/dev/null
cd "$dir"
cat ./*.mtg >/dev/null
start=$(date +%s%N); cat ./*.mtg >/dev/null; end=$(date +%s%N)
echo "cat of $(ls | grep -c '\.mtg$') .mtg files: $(( (end - start) / 1000000 )) ms"
cd - >/dev/null
"$bin/quillory-bench" --benchmark_filter='BM_LoadAll/25000|BM_ReadMeetingFilesRaw/25000'
