#!/usr/bin/env bash
# Installs what is needed, builds and starts Quillory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [ -x build/bin/quillory ]; then
  exec build/bin/quillory "$@"
fi
# Without the window program the command-line tool lists the configured folder.
exec build/bin/quillory-cli list "$@"
