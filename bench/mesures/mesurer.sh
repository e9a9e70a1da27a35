#!/usr/bin/env bash
# The screen measures of docs/vitesse.md, in pairs with the bare Qt yardstick
# (the two programs run in turn, run for run, under the same session-bus
# setting), on a virtual display of their own.
#   bench/mesures/mesurer.sh [--ecran N] [--fois N] [--programme DOSSIER]
# DOSSIER holds rero-bitxols and its images/ (default build/bin). The helper
# and the yardstick are taken from build/bin.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
ecran=99
fois=5
programme="$racine/build/bin"
while [ $# -gt 0 ]; do
  case "$1" in
    --ecran) ecran="$2"; shift 2 ;;
    --fois) fois="$2"; shift 2 ;;
    --programme) programme="$(cd "$2" && pwd)"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
outils="$racine/build/bin"
travail="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$travail"' EXIT
Xvfb ":$ecran" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=":$ecran" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=aucun XDG_DATA_HOME="$travail/donnees"
livre="$programme/rero-bitxols"
nue=("$outils/couverture-nue" "$programme/images")
echo "== start-up to the painted cover, $fois pairs"
"$outils/mesure-ecran" demarrage "$fois" "$livre" -- "${nue[@]}"
echo "== start-up, against the bare window that also writes the screen's texts, $fois pairs"
"$outils/mesure-ecran" demarrage "$fois" "$livre" -- "${nue[@]}" --textes
echo "== page turns, $fois runs of the book and of the bare window, in turn"
"$outils/mesure-ecran" tours "$fois" "$livre" -- "${nue[@]}"
echo "== teacher window, after a walk through the book"
"$outils/mesure-ecran" enseignant 10 "$livre"
