#!/usr/bin/env bash
# The gain of each way the platform leans on what Qt and the system do not
# promise (docs/contournements.md): the book as it is and the book built
# without one of them, run in turn on a virtual display of their own.
#   bench/mesures/contournements.sh [--ecran N] [--fois N] [--charge DOSSIER] NOM...
# NOM: temoin (the book against a second copy of itself: the noise of a
# pair), leurre, seuilmalloc, polices, bus, bandes, priorite, exposition.
# Each is measured where it is meant to gain: the turns and their memory
# (leurre, bandes, seuilmalloc, priorite), the start-up (polices, bus,
# priorite, exposition), the teacher window's first opening (exposition);
# temoin in every measure, the teacher window's later openings included.
# Each measure starts once the running processes (procs_running) have
# reached the number of processors under --charge (or after two minutes),
# and gives the running processes read during it. Both copies are built here, in
# build-contournements/, from the same sources and options, and read the
# content of build/bin. With --charge, a parallel build of DOSSIER (not
# build/, whose programs the measure runs) with -j8 runs again and again for
# the whole measure.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
. "$racine/bench/mesures/charge.sh"

ecran=""  # none given: Xvfb takes the first free display
fois=5
charge=""
noms=()
while [ $# -gt 0 ]; do
  case "$1" in
    --ecran) ecran="$2"; shift 2 ;;
    --fois) fois="$2"; shift 2 ;;
    --charge) charge="$(cd "$2" && pwd)"; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) noms+=("$1"); shift ;;
  esac
done
[ ${#noms[@]} -gt 0 ] || { echo "name at least one workaround, or temoin" >&2; exit 2; }
outils="$racine/build/bin"
construction="$racine/build-contournements"
# Built from clean, those folders would lose the programs and content measured.
for dossier in "$racine/build" "$construction"; do
  if [ "$charge" = "$dossier" ]; then
    echo "--charge needs a build folder other than $charge" >&2
    exit 2
  fi
done
travail="$(mktemp -d)"
finir() {
  finir_environnement
  rm -rf "$travail"
}
trap finir EXIT

# copie NAME [WORKAROUND]: the program built without WORKAROUND (or whole),
# copied into a folder of its own beside the content of build/bin.
copie() {
  cmake -S "$racine" -B "$construction" -DBUILD_TESTING=OFF -DGENERATE_SOUNDS=OFF \
    -DCONTOURNEMENTS_OTES="${2:-}" >/dev/null
  cmake --build "$construction" -j"$(nproc)" --target rero-bitxols >/dev/null
  mkdir -p "$travail/$1/tmp"
  cp "$construction/bin/rero-bitxols" "$travail/$1/rero-bitxols"
  for dossier in images sons documents outils; do ln -s "$outils/$dossier" "$travail/$1/$dossier"; done
}

copie avec
for nom in "${noms[@]}"; do
  case "$nom" in
    temoin) copie temoin ;;
    leurre | seuilmalloc | polices | bus | bandes | priorite | exposition) copie "sans-$nom" "$nom" ;;
    *) echo "unknown workaround $nom" >&2; exit 2 ;;
  esac
done

if [ -n "$charge" ]; then
  lancer_charge "$charge"
  sleep 20
fi
demarrer_ecran "$travail" "$ecran"
charge_moyenne() { cut -d' ' -f1 /proc/loadavg; }

for nom in "${noms[@]}"; do
  avec="$travail/avec/rero-bitxols"
  if [ "$nom" = temoin ]; then sans="$travail/temoin/rero-bitxols"; else sans="$travail/sans-$nom/rero-bitxols"; fi
  case "$nom" in
    polices | bus) modes=("demarrage $((fois * 4))") ;;
    priorite) modes=("tours $fois" "demarrage $((fois * 4))") ;;
    exposition) modes=("demarrage $((fois * 4))" "ouverture $((fois * 6))") ;;
    temoin) modes=("tours $fois" "demarrage $((fois * 4))" "ouverture $((fois * 6))" "enseignant $fois") ;;
    *) modes=("tours $fois") ;;
  esac
  for m in "${modes[@]}"; do
    [ -n "$charge" ] && attendre_charge "$(nproc)" 120
    echo "== $nom: $m, with (first) and without (second), in turn; load average $(charge_moyenne), procs_running $(en_cours)"
    # shellcheck disable=SC2086
    "$outils/mesure-ecran" $m "$avec" -- "$sans"
  done
done
echo "== load average at the end $(charge_moyenne)"
