#!/usr/bin/env bash
# Configures and builds the book in build/, content included.
#
#   construire.sh [-DOPTION=VALUE ...] [TARGET]
#
# The options go to CMake's configure step and stay in build/ for later
# builds (CMakeLists.txt lists them; the build type is Release unless chosen
# otherwise). With a target name, builds that target only (the program for
# ./run).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
options=()
while [[ $# -gt 0 && $1 == -D* ]]; do
  options+=("$1")
  shift
done
cmake -S "$racine" -B "$racine/build" "${options[@]}" >/dev/null
cmake --build "$racine/build" -j"$(nproc)" ${1:+--target "$1"}
