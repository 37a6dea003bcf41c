#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a scratch folder and runs the
# command-line tool from there; then checks the package's files as Debian's tools do.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/out/quillory_*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"

"$root/usr/bin/quillory-cli" --version | grep -q '^quillory-cli [0-9]'
test -x "$root/usr/bin/quillory"
test -s "$root/usr/share/man/man1/quillory-cli.1.gz"
test -s "$root/usr/share/bash-completion/completions/quillory-cli"
test -s "$root/usr/share/doc/quillory/copyright"
test -s "$root/usr/lib/quillory/help/index.html" || test -d "$root/usr/lib/quillory/help"
test -s "$root/usr/share/icons/hicolor/48x48/apps/com.tarvelin.Quillory.png"
desktop-file-validate "$root/usr/share/applications/com.tarvelin.Quillory.desktop"
appstreamcli validate --no-net --pedantic \
  "$root/usr/share/metainfo/com.tarvelin.Quillory.metainfo.xml" >/dev/null

# The manual page renders without warnings.
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/quillory-cli.1.gz" 2>&1 >/dev/null || true)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
  fi
fi

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libical3 qt6-qpa-plugins; do
  grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done

# The completion offers the commands and the export formats.
if [ -r /usr/share/bash-completion/bash_completion ]; then
  out=$(bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_WORDS=(quillory-cli exp); COMP_CWORD=1; COMP_LINE="quillory-cli exp"; COMP_POINT=${#COMP_LINE}
    _quillory_cli quillory-cli exp quillory-cli; echo "${COMPREPLY[*]}"
    COMP_WORDS=(quillory-cli export d); COMP_CWORD=2; COMP_LINE="quillory-cli export d"; COMP_POINT=${#COMP_LINE}
    _quillory_cli quillory-cli d export; echo "${COMPREPLY[*]}"
  ' _ "$root/usr/share/bash-completion/completions/quillory-cli")
  [ "$out" = $'export\ndocx' ] || { echo "completion gave: $out"; exit 1; }
fi

if command -v lintian >/dev/null; then
  # Errors fail; warnings are for a maintainer to read.
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  if grep -q '^E:' "$work/lintian.log"; then
    cat "$work/lintian.log"
    exit 1
  fi
  grep '^W:' "$work/lintian.log" || true
fi
echo "package ok: $(basename "$deb")"
