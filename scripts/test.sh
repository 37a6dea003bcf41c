#!/usr/bin/env bash
# Installs what is needed, builds from scratch and runs every test: once in the build the
# program ships as, once more in a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer and Qt's assertions on, where any report or assertion fails the
# run; then the fuzz harnesses' smoke runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

rm -rf build-test
scripts/build.sh build-test -DQUILLORY_WERROR=ON
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

rm -rf build-test-asan
scripts/build.sh build-test-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLORY_SANITIZE=ON \
  -DQUILLORY_WERROR=ON -DQUILLORY_BUILD_BENCH=OFF
# The package and the install layout are the same files as above, not code to check again.
(cd build-test-asan &&
  QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$PWD/../tests/sanitizer/asan.supp" \
    LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/../tests/sanitizer/ubsan.supp" \
    ctest --output-on-failure -j "$jobs" -E '^(debian_package|install_layout)$')

rm -rf build-test-fuzz
tests/fuzz/build.sh build-test-fuzz
(cd build-test-fuzz && ctest --output-on-failure -j "$jobs")
