#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; skips what is there.
set -euo pipefail
pkgs=(cmake g++ make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libqt6svg6
      libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-dejavu-core fonts-kaushanscript
      xvfb xauth openbox xdotool imagemagick x11-utils clang-14 libclang-rt-14-dev
      desktop-file-utils appstream dpkg-dev file
      dbus at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-audio-plugins libao4)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
