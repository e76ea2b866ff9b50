#!/usr/bin/env bash
# Installs every Debian package the project needs. Quick when all is present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  liblua5.1-0-dev zlib1g-dev libminizip-dev liblzf-dev libcurl4-openssl-dev nettle-dev
  libsdl2-dev libx11-dev libxfixes-dev xvfb xauth
  libxtst6  # the X test extension the real-client checks click and type through (opened at run time)
  libopenal-dev libalut-dev libvorbis-dev libasound2-dev
  libfreetype-dev fonts-dejavu-core fonts-noto-cjk
  libturbojpeg0-dev  # the screenshot writer
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev  # the logo clip
  openssl  # the local HTTPS server of the HTTP client test
  binutils  # nm, for the check that each program links only its own side of the characters
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
