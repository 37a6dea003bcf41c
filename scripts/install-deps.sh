#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillory need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  nlohmann-json3-dev libical-dev libxlsxwriter-dev libzip-dev libsqlite3-dev
  libharfbuzz-dev libfontconfig-dev fonts-wqy-microhei
  libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  qpdf poppler-utils unzip libxml2-utils cmark
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream
  dpkg-dev file lintian man-db bash-completion
  python3-icalendar python3-openpyxl radicale vdirsyncer curl libsecret-tools
  python3-pil librsvg2-bin tango-icon-theme
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
