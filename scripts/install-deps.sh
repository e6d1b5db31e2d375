#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the program needs.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev libgif-dev libwmf-dev
  libsimpleini-dev libfmt-dev libzip-dev 7zip unzip
  libsoci-dev libboost-dev libsqlite3-dev libpq-dev postgresql
  libgtest-dev libgmock-dev libbenchmark-dev lld
  clang libclang-rt-14-dev clang-format
  fonts-liberation2 poppler-utils xvfb xauth
  libcurl4-openssl-dev libssl-dev python3 openssl python3-pyftpdlib python3-aiosmtpd
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q < /dev/null
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" < /dev/null
fi
