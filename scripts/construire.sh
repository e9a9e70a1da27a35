#!/usr/bin/env bash
# Configures and builds the book in build/ (Release), content included.
# With a target name, builds that target only (the program for ./run).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j"$(nproc)" ${1:+--target "$1"}
