#!/usr/bin/env bash
# The screen measures of docs/vitesse.md, in pairs with the bare Qt yardstick
# (the two programs run in turn, run for run, under the same session-bus
# setting), on a virtual display of their own.
#   bench/mesures/mesurer.sh [--ecran N] [--fois N] [--programme DOSSIER]
#                            [--autre DOSSIER] [--charge DOSSIER-DE-CONSTRUCTION]
# DOSSIER holds rero-bitxols and its images/ and sons/ (default build/bin).
# The helper and the yardstick are taken from build/bin.
# --autre: a second build of the book, whose teacher window is measured in
# turn with the first one's.
# --charge: the measures run under a parallel build of the project, held for
# the whole run: that build folder (not one measured) is built again from
# clean with -j8, over and over, from before the first measure to the end. The load average is
# written at the start and at the end of each measure.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
ecran=""  # none given: Xvfb takes the first free display
fois=5
programme="$racine/build/bin"
autre=""
charge=""
while [ $# -gt 0 ]; do
  case "$1" in
    --ecran) ecran="$2"; shift 2 ;;
    --fois) fois="$2"; shift 2 ;;
    --programme) programme="$(cd "$2" && pwd)"; shift 2 ;;
    --autre) autre="$(cd "$2" && pwd)"; shift 2 ;;
    --charge) charge="$(cd "$2" && pwd)"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
outils="$racine/build/bin"
travail="$(mktemp -d)"
xvfb=""
constructions=""
finir() {
  [ -n "$constructions" ] && kill -- "-$constructions" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT
trap 'exit 130' INT TERM
if [ -n "$charge" ]; then
  # Built from clean, that folder loses its programs again and again.
  for dossier in "$racine/build" "$(dirname "$programme")" ${autre:+"$(dirname "$autre")"}; do
    if [ "$charge" = "$dossier" ]; then
      echo "--charge needs a build folder other than those measured ($charge)" >&2
      exit 2
    fi
  done
  # A process group of its own, so that the build and all its compilers end
  # with it.
  setsid bash -c 'while :; do cmake --build "$1" --clean-first -j8 >/dev/null 2>&1 || sleep 1; done' \
    charge "$charge" &
  constructions=$!
  echo "== under load: cmake --build $charge --clean-first -j8, again and again"
  sleep 5
fi
# Xvfb writes its display's number once it takes clients.
Xvfb ${ecran:+":$ecran"} -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$travail/ecran" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/ecran" ] || ! kill -0 "$xvfb" 2>/dev/null && break; sleep 0.1; done
[ -s "$travail/ecran" ] || { echo "Xvfb did not start${ecran:+ on display :$ecran}" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$travail/ecran")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=aucun XDG_DATA_HOME="$travail/donnees"
livre="$programme/rero-bitxols"
nue=("$outils/couverture-nue" "$programme/images")

moyenne() {
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
}
# One measure: its title, the load around it, its figures.
mesure() {
  echo "== $1"
  shift
  moyenne
  "$@"
  moyenne
}

mesure "start-up to the painted cover, $fois pairs" \
  "$outils/mesure-ecran" demarrage "$fois" "$livre" -- "${nue[@]}"
mesure "start-up, against the bare window that also writes the screen's texts, $fois pairs" \
  "$outils/mesure-ecran" demarrage "$fois" "$livre" -- "${nue[@]}" --textes
mesure "page turns, $fois runs of the book and of the bare window, in turn" \
  "$outils/mesure-ecran" tours "$fois" "$livre" -- "${nue[@]}"
if [ -n "$autre" ]; then
  mesure "teacher window, 10 fresh starts of each build, in turn" \
    "$outils/mesure-ecran" enseignant 10 "$livre" -- "$autre/rero-bitxols"
else
  mesure "teacher window, 10 fresh starts" \
    "$outils/mesure-ecran" enseignant 10 "$livre"
fi
# The cues played, on SDL's dummy device (in real time, no sound card): the
# yardstick plays the cover's cue at its first click.
mesure "reading with its cues to the back cover, $fois runs of the book and of the bare window, in turn" \
  env SDL_AUDIODRIVER=dummy "$outils/mesure-ecran" lecture "$fois" "$livre" -- \
  "$outils/couverture-nue-replique" "$programme/images" --replique "$programme/sons/chicks.wav"
