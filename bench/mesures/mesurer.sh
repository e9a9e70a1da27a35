#!/usr/bin/env bash
# The screen measures of docs/vitesse.md, in pairs with the bare Qt yardstick
# (the two programs run in turn, run for run, under the same session-bus
# setting), on a virtual display of their own.
#   bench/mesures/mesurer.sh [--ecran N] [--fois N] [--paires MIN:MAX]
#                            [--ouvertures N] [--mesures LISTE] [--programme DOSSIER]
#                            [--autre DOSSIER] [--charge DOSSIER-DE-CONSTRUCTION]
#                            [--cible N]
# DOSSIER holds rero-bitxols and its images/ and sons/ (default build/bin).
# --fois: runs of the turns, of the teacher window's measure and of the
# reading (5); --paires: start-up pairs, at least MIN, then more until two
# halves agree within the aim's margin, at most MAX (20:60); --ouvertures:
# fresh starts for the teacher window's first opening (30); --mesures: which
# measures, among demarrage,textes,tours,ouverture,enseignant,lecture (all).
# The helper and the yardstick are taken from build/bin.
# --autre: a second build of the book, whose teacher window is measured in
# turn with the first one's.
# --charge: the measures run under a parallel build of the project, held for
# the whole run: that build folder (not one measured) is built again from
# clean with -j8, over and over, from before the first measure to the end. The load average is
# written at the start and at the end of each measure.
# Each measure starts once the running processes (procs_running) have
# reached --cible (default: the number of processors), or after two minutes,
# and gives the running processes read during it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
. "$racine/bench/mesures/charge.sh"

ecran=""  # none given: Xvfb takes the first free display
fois=5
paires=20:60
ouvertures=30
mesures=demarrage,textes,tours,ouverture,enseignant,lecture
cible="$(nproc)"
programme="$racine/build/bin"
autre=""
charge=""
while [ $# -gt 0 ]; do
  case "$1" in
    --ecran) ecran="$2"; shift 2 ;;
    --fois) fois="$2"; shift 2 ;;
    --paires) paires="$2"; shift 2 ;;
    --ouvertures) ouvertures="$2"; shift 2 ;;
    --mesures) mesures="$2"; shift 2 ;;
    --cible) cible="$2"; shift 2 ;;
    --programme) programme="$(cd "$2" && pwd)"; shift 2 ;;
    --autre) autre="$(cd "$2" && pwd)"; shift 2 ;;
    --charge) charge="$(cd "$2" && pwd)"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
outils="$racine/build/bin"
travail="$(mktemp -d)"
finir() {
  finir_environnement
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
  lancer_charge "$charge"
  sleep 5
fi
demarrer_ecran "$travail" "$ecran"
livre="$programme/rero-bitxols"
nue=("$outils/couverture-nue" "$programme/images")

moyenne() {
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); procs_running $(en_cours)"
}
# One measure, when --mesures names it: its title, the load around it (the
# build's load awaited first), its figures and the running processes read
# during it (written by mesure-ecran).
mesure() {
  case ",$mesures," in *",$1,"*) ;; *) return 0 ;; esac
  echo "== $2"
  shift 2
  [ -n "$charge" ] && attendre_charge "$cible" 120
  moyenne
  "$@"
  moyenne
}
# The teacher window's measures: the book (and the other build), then the
# bare window of its size opened by the same click.
enseignants=("$livre")
[ -n "$autre" ] && enseignants+=(-- "$autre/rero-bitxols")
enseignants+=(-- "${nue[@]}" --enseignant)

mesure demarrage "start-up to the painted cover, pairs $paires (at least, at most)" \
  "$outils/mesure-ecran" demarrage "$paires" "$livre" -- "${nue[@]}"
mesure textes "start-up, against the bare window that also writes the screen's texts, pairs $paires" \
  "$outils/mesure-ecran" demarrage "$paires" "$livre" -- "${nue[@]}" --textes
mesure tours "page turns, $fois runs of the book and of the bare window, in turn" \
  "$outils/mesure-ecran" tours "$fois" "$livre" -- "${nue[@]}"
mesure ouverture "teacher window, first opening, $ouvertures fresh starts of each, in turn" \
  "$outils/mesure-ecran" ouverture "$ouvertures" "${enseignants[@]}"
mesure enseignant "teacher window: first and later openings, and a reading to the back cover with it open, $fois runs of each, in turn" \
  "$outils/mesure-ecran" enseignant "$fois" "${enseignants[@]}"
# The cues played, on SDL's dummy device (in real time, no sound card): the
# yardstick plays the cover's cue at its first click.
mesure lecture "reading with its cues to the back cover, $fois runs of the book and of the bare window, in turn" \
  env SDL_AUDIODRIVER=dummy "$outils/mesure-ecran" lecture "$fois" "$livre" -- \
  "$outils/couverture-nue-replique" "$programme/images" --replique "$programme/sons/chicks.wav"
