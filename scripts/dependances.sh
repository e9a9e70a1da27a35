#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the book
# need, when any of them is missing. Works as root or through sudo.
set -euo pipefail

paquets=(
  cmake g++ make pkg-config clang-format
  qt6-base-dev libgl-dev libfontconfig-dev
  libpng-dev zlib1g-dev libjpeg62-turbo-dev
  libsdl2-dev
  libgtest-dev libbenchmark-dev
  festival festival-ca festvox-ca-ona-hts
  fonts-femkeklaver fonts-liberation fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  xvfb xdotool x11-apps libx11-dev libxtst-dev libxdamage-dev
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installing: ${manquants[*]}"
sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "These packages are missing and neither root nor sudo is available: ${manquants[*]}" >&2; exit 1; }
  sudo_si_besoin=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_si_besoin[@]}" apt-get update -qq
"${sudo_si_besoin[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
