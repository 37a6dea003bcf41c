#!/usr/bin/env bash
# Runs every fuzz harness for SECONDS each (default 600), one after the other, keeping what
# they learn in build-fuzz/tests/fuzz/corpus/ between runs. Inputs that crash or hang are
# saved in tests/fuzz/crashes/; the script ends non-zero when any harness found one.
# Usage: tests/fuzz/run-long.sh [SECONDS] [HARNESS...]   (HARNESS e.g. exports, cli)
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-600}"
shift || true
root="$(pwd)"
build="$root/build-fuzz"
crashes="$root/tests/fuzz/crashes"
tests/fuzz/build.sh "$build" >/dev/null || exit 1
mkdir -p "$crashes"

if (($# == 0)); then
  set -- $(cd "$build/bin" && ls fuzz_* | sed 's/^fuzz_//')
fi
failed=()
for name in "$@"; do
  corpus="$build/tests/fuzz/corpus-long/$name"
  mkdir -p "$corpus"
  echo "== $name: ${seconds}s"
  if ! "$build/bin/fuzz_$name" "$corpus" "$build/tests/fuzz/seeds/$name" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/$name-" 2>"$build/tests/fuzz/$name.log"; then
    failed+=("$name")
    grep -E "ERROR|SUMMARY|Test unit written" "$build/tests/fuzz/$name.log" || true
  fi
done
if ((${#failed[@]})); then
  echo "found faults in: ${failed[*]} (inputs in $crashes, logs in $build/tests/fuzz/)"
  exit 1
fi
echo "no faults found"
