#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: packages already
# present are skipped, so a second run costs one dpkg query.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6openglwidgets6 libgl-dev libglu1-mesa-dev
  libgl1-mesa-dri qt6-qpa-plugins
  nlohmann-json3-dev libcli11-dev
  libmspack-dev libwmf-dev libxlsxwriter-dev
  fonts-liberation fontconfig locales
  xvfb xauth
  python3 python3-ezdxf gnumeric
  clang-format
  clang libclang-rt-dev # make fuzz: libFuzzer with the address and undefined-behaviour sanitizers
  # the SZDD compressor that packs some files of the distribution, and the menu entry checker
  mscompress desktop-file-utils
  # Qt's own dialog and button texts in the program's languages (installer, uninstaller, desktop program)
  qt6-translations-l10n
)
# glTF export of the 3D model; its tests run the Khronos validator on node (a node that brings its own npm is kept)
PACKAGES+=(libtinygltf-dev); command -v npm >/dev/null || PACKAGES+=(nodejs npm)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
