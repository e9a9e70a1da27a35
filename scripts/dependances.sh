#!/usr/bin/env bash
# Installs the Debian packages that the book needs, when any of them is
# missing. Works as root or through sudo.
#
#   dependances.sh run    what building and running the book needs (./run)
#   dependances.sh test   that, and what the tests, the benchmarks and the
#                         checks of CI need (./test, .ci/run)
set -euo pipefail

# Building the program and its content: the compiler, Qt 6, the picture and
# sound libraries, Festival with its Catalan voice (the cues are spoken at build
# time) and the fonts the book's families map to.
pour_lancer=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  libpng-dev zlib1g-dev libjpeg62-turbo-dev
  libsdl2-dev
  festival festival-ca festvox-ca-ona-hts
  fonts-femkeklaver fonts-liberation fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  fonts-dejavu-extra
)
# GoogleTest, Google Benchmark, the format check, and what the real-window
# tests and the screen measures use (a virtual display, X input, X headers).
pour_tester=(
  clang-format
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-apps libx11-dev libxtst-dev libxdamage-dev
)

case "${1:-}" in
  run) paquets=("${pour_lancer[@]}") ;;
  test) paquets=("${pour_lancer[@]}" "${pour_tester[@]}") ;;
  *) echo "usage: dependances.sh run|test" >&2; exit 2 ;;
esac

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
