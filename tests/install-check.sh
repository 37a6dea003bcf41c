#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop integration files.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/quillory-cli"
test -x "$prefix/lib/quillory/quillory-cli"
for img in detail agenda notes attendees todo minutes document; do
  test -s "$prefix/lib/quillory/html_imgs/$img.gif"
done
desktop-file-validate "$prefix/share/applications/com.tarvelin.Quillory.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.tarvelin.Quillory.metainfo.xml" >/dev/null
test -s "$prefix/share/icons/hicolor/256x256/apps/com.tarvelin.Quillory.png"
"$prefix/bin/quillory-cli" --help >/dev/null
echo "install layout ok"
