#!/usr/bin/env bash
# Configures and builds the fuzz harnesses with clang into the given folder (default:
# build-fuzz). Only the core and the command-line tool are built beside them.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir="${1:-build-fuzz}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUILLORY_FUZZ=ON \
  -DQUILLORY_BUILD_UI=OFF -DQUILLORY_BUILD_TESTS=OFF -DQUILLORY_BUILD_BENCH=OFF
cmake --build "$dir" -j "$(nproc)"
